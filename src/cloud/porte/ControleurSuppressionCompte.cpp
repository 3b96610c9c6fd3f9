#include "cloud/porte/ControleurSuppressionCompte.h"

#include "cloud/porte/ServicesPorte.h"
#include "ground/LangueApp.h"
#include "toasts/Toasts.h"

void ControleurSuppressionCompte::setServices(ServicesPorte *s)
{
    if (s == m_services)
        return;
    if (m_services)
        disconnect(&m_services->compte(), nullptr, this, nullptr);
    m_services = s;
    if (s) {
        connect(&s->compte(), &ComptePorte::change, this, &ControleurSuppressionCompte::change);
        chargerApercu();
    }
    emit change();
}

QString ControleurSuppressionCompte::etat() const
{
    if (!m_apercu)
        return m_erreurApercu ? QStringLiteral("erreurApercu") : QStringLiteral("chargement");
    return m_apercu->possible ? QStringLiteral("formulaire") : QStringLiteral("refus");
}

void ControleurSuppressionCompte::setSaisie(const QString &t)
{
    if (t == m_saisie)
        return;
    m_saisie = t;
    emit change();
}

QString ControleurSuppressionCompte::motConfirmation()
{
    static const QString mot = LangueApp::code() == QLatin1String("en") ? QStringLiteral("DELETE")
                                                                         : QStringLiteral("SUPPRIMER");
    return mot;
}

bool ControleurSuppressionCompte::saisieValide() const
{
    return m_saisie.trimmed().toUpper() == motConfirmation();
}

QString ControleurSuppressionCompte::invite() const
{
    return tr("Pour confirmer, tapez %1 ci-dessous.").arg(motConfirmation());
}

QStringList ControleurSuppressionCompte::elements() const
{
    if (!m_apercu)
        return {};
    QStringList liste;
    const auto adresse = m_services ? m_services->compte().emailCourant() : std::nullopt;
    liste << (adresse ? tr("Votre compte (%1)").arg(*adresse) : tr("Votre compte"));
    liste << (m_apercu->appels >= 1
                  ? tr("Vos %1 appels : transcripts, aides de Zivel, analyses et notes").arg(m_apercu->appels)
                  : tr("Vos appels : transcripts, aides de Zivel, analyses et notes"));
    if (m_apercu->organisationSupprimee) {
        liste << tr("Votre Pipeline : contacts, profils clients, objections et votre entreprise");
        liste << tr("Vos process de vente");
    }
    liste << tr("Ce que Zivel retient de vous et vos conversations avec lui");
    return liste;
}

QString ControleurSuppressionCompte::ligneEnregistrements() const
{
    if (!m_services)
        return {};
    return ServicesPorte::decrireEnregistrementsSupprimes(m_services->compterEnregistrements()).value_or(QString());
}

QString ControleurSuppressionCompte::messageRefus() const
{
    if (!m_apercu || m_apercu->possible)
        return {};
    if (m_apercu->message && !m_apercu->message->isEmpty())
        return *m_apercu->message;
    return tr("Votre compte ne peut pas être supprimé pour le moment. Contactez Korvalis.");
}

bool ControleurSuppressionCompte::gererEquipePropose() const
{
    return m_apercu && !m_apercu->possible && m_apercu->type == QLatin1String("proprietaire_avec_membres");
}

void ControleurSuppressionCompte::chargerApercu()
{
    if (!m_services)
        return;
    m_erreurApercu.reset();
    m_apercu.reset();
    const int numero = ++m_chargement;
    emit change();
    QPointer<ControleurSuppressionCompte> moi(this);
    m_services->compte().apercuSuppression([moi, numero](Resultat<ApercuSuppression> r) {
        // Only the answer of the last load counts.
        if (!moi || numero != moi->m_chargement)
            return;
        if (r.ok()) {
            moi->m_apercu = r.valeur();
        } else {
            const ErreurCloud *e = r.erreur();
            moi->m_erreurApercu = e && !e->message.isEmpty()
                                      ? e->message
                                      : tr("Impossible de vérifier votre compte. Réessayez dans un instant.");
        }
        emit moi->change();
    });
}

void ControleurSuppressionCompte::supprimer()
{
    if (!m_services || !saisieValide() || m_enCours || !m_apercu || !m_apercu->possible)
        return;
    m_enCours = true;
    m_erreur.clear();
    emit change();
    QPointer<ControleurSuppressionCompte> moi(this);
    QPointer<ServicesPorte> services(m_services);
    // The typed word is checked here only: the request carries the French word in every language.
    m_services->compte().supprimerCompte(QStringLiteral("SUPPRIMER"), [moi, services](Resultat<Rien> r) {
        if (r.ok()) {
            if (moi) {
                moi->m_enCours = false;
                emit moi->change();
                emit moi->fermer();
            }
            if (services)
                services->toasts().afficher(tr("Votre compte a été supprimé. Merci d'avoir essayé Korvalis."),
                                            Toasts::Ok);
            return;
        }
        if (!moi)
            return;
        const ErreurCloud *e = r.erreur();
        moi->m_enCours = false;
        moi->m_erreur = e && !e->message.isEmpty() ? e->message
                                                   : tr("La suppression a échoué. Réessayez dans un instant.");
        emit moi->change();
    });
}

void ControleurSuppressionCompte::gererEquipe()
{
    emit fermer();
    if (m_services && m_services->voisins().gererEquipe)
        m_services->voisins().gererEquipe();
}
