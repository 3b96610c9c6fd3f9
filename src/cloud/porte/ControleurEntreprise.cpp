#include "cloud/porte/ControleurEntreprise.h"

#include "cloud/porte/ReglesPorte.h"
#include "cloud/porte/ServicesPorte.h"

void ControleurEntreprise::setServices(ServicesPorte *s)
{
    if (s == m_services)
        return;
    m_services = s;
    emit change();
}

void ControleurEntreprise::setEntreprise(const QString &t)
{
    if (t == m_entreprise)
        return;
    m_entreprise = t;
    emit change();
}

bool ControleurEntreprise::validable() const
{
    return !m_enCours && !reglesporte::couperEspaces(m_entreprise).isEmpty();
}

void ControleurEntreprise::valider()
{
    const QString nom = reglesporte::couperEspaces(m_entreprise);
    // While a name is being sent, Return does not send it a second time.
    if (!m_services || nom.isEmpty() || m_enCours)
        return;
    m_erreur.clear();
    m_enCours = true;
    emit change();
    QPointer<ControleurEntreprise> moi(this);
    QPointer<ServicesPorte> services(m_services);
    m_services->compte().completerInscription(nom, [moi, services](Resultat<Rien> r) {
        if (r.ok() && services)
            services->compte().passerEntreprise();
        if (!moi)
            return;
        if (!r.ok())
            moi->m_erreur = reglesporte::messageEchec(r);
        moi->m_enCours = false;
        emit moi->change();
    });
}

void ControleurEntreprise::passer()
{
    if (m_services)
        m_services->compte().passerEntreprise();
}
