#include "cloud/porte/ControleurMotDePasse.h"

#include "cloud/porte/ReglesPorte.h"
#include "cloud/porte/ServicesPorte.h"
#include "toasts/Toasts.h"

void ControleurMotDePasse::setServices(ServicesPorte *s)
{
    if (s == m_services)
        return;
    if (m_services)
        disconnect(&m_services->compte(), nullptr, this, nullptr);
    m_services = s;
    if (s)
        connect(&s->compte(), &ComptePorte::change, this, &ControleurMotDePasse::change);
    emit change();
}

void ControleurMotDePasse::setMotDePasse(const QString &t)
{
    if (t == m_motDePasse)
        return;
    m_motDePasse = t;
    emit change();
}

void ControleurMotDePasse::setConfirmation(const QString &t)
{
    if (t == m_confirmation)
        return;
    m_confirmation = t;
    emit change();
}

QString ControleurMotDePasse::explication() const
{
    const auto infos = m_services ? m_services->compte().infos() : std::nullopt;
    if (infos && infos->organisation && !infos->organisation->nom.isEmpty())
        return tr("Bienvenue dans l'équipe %1. Ce mot de passe vous connecte sur ce Mac et sur les autres.")
            .arg(infos->organisation->nom);
    return tr("Il vous connecte sur ce Mac et sur les autres. 8 caractères au moins.");
}

void ControleurMotDePasse::enregistrer()
{
    // While the password is being saved, Return in the confirmation does not send it again.
    if (!m_services || m_enCours)
        return;
    if (reglesporte::motDePasseTropCourt(m_motDePasse)) {
        m_erreur = tr("Mot de passe trop faible : 8 caractères au moins.");
        emit change();
        return;
    }
    if (m_motDePasse != m_confirmation) {
        m_erreur = tr("Les deux mots de passe ne sont pas identiques.");
        emit change();
        return;
    }
    m_erreur.clear();
    m_enCours = true;
    emit change();
    QPointer<ControleurMotDePasse> moi(this);
    QPointer<ServicesPorte> services(m_services);
    m_services->compte().choisirMotDePasse(m_motDePasse, [moi, services](Resultat<Rien> r) {
        if (r.ok() && services) {
            services->marquerDejaConnecte();
            services->toasts().afficher(tr("Mot de passe enregistré."), Toasts::Ok);
        }
        if (!moi)
            return;
        if (!r.ok())
            moi->m_erreur = reglesporte::messageEchec(r);
        moi->m_enCours = false;
        emit moi->change();
    });
}

void ControleurMotDePasse::plusTard()
{
    if (m_services)
        m_services->compte().passerMotDePasse();
}
