#include "cloud/porte/ControleurCodeMFA.h"

#include "cloud/porte/ReglesPorte.h"
#include "cloud/porte/ServicesPorte.h"

void ControleurCodeMFA::setServices(ServicesPorte *s)
{
    if (s == m_services)
        return;
    if (m_services)
        disconnect(&m_services->compte(), nullptr, this, nullptr);
    m_services = s;
    if (s)
        connect(&s->compte(), &ComptePorte::change, this, &ControleurCodeMFA::change);
    emit change();
}

void ControleurCodeMFA::setCode(const QString &c)
{
    if (c == m_code)
        return;
    m_code = c;
    emit change();
}

QString ControleurCodeMFA::connecteEnTantQue() const
{
    const auto adresse = m_services ? m_services->compte().emailCourant() : std::nullopt;
    if (!adresse || adresse->isEmpty())
        return {};
    return tr("Connecté en tant que %1.").arg(*adresse);
}

void ControleurCodeMFA::valider()
{
    if (!m_services || m_enCours)
        return;
    m_erreur.clear();
    m_enCours = true;
    emit change();
    QPointer<ControleurCodeMFA> moi(this);
    // The account cleans the code (spaces and hyphens) and refuses anything but six digits.
    m_services->compte().verifierCodeMFA(m_code, [moi](Resultat<Rien> r) {
        if (!moi)
            return;
        if (r.ok())
            moi->m_code.clear();
        else
            moi->m_erreur = reglesporte::messageEchec(r);
        moi->m_enCours = false;
        emit moi->change();
    });
}

void ControleurCodeMFA::deconnecter()
{
    if (!m_services || m_enCours)
        return;
    m_services->compte().deconnecter([] {});
}
