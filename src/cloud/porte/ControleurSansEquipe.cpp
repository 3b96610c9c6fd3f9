#include "cloud/porte/ControleurSansEquipe.h"

#include "cloud/porte/ServicesPorte.h"

void ControleurSansEquipe::setServices(ServicesPorte *s)
{
    if (s == m_services)
        return;
    if (m_services)
        disconnect(&m_services->compte(), nullptr, this, nullptr);
    m_services = s;
    if (s)
        connect(&s->compte(), &ComptePorte::change, this, &ControleurSansEquipe::change);
    emit change();
}

QString ControleurSansEquipe::connecteAvec() const
{
    const auto adresse = m_services ? m_services->compte().emailCourant() : std::nullopt;
    if (!adresse || adresse->isEmpty())
        return {};
    return tr("Connecté avec %1").arg(*adresse);
}

void ControleurSansEquipe::actualiser()
{
    if (!m_services)
        return;
    // A second press starts a second refresh; the indicator goes with the first that ends.
    m_actualisation = 1;
    emit change();
    QPointer<ControleurSansEquipe> moi(this);
    m_services->compte().rafraichirMonCompte([moi] {
        if (!moi)
            return;
        moi->m_actualisation = 0;
        emit moi->change();
    });
}

void ControleurSansEquipe::demanderDeconnexion()
{
    if (!m_services)
        return;
    const auto notice = ServicesPorte::decrireEnregistrementsGardes(m_services->compterEnregistrements());
    if (!notice) {
        deconnecter();
        return;
    }
    m_texteEnregistrements = *notice;
    m_confirmerDeconnexion = true;
    emit change();
}

void ControleurSansEquipe::deconnecter()
{
    m_confirmerDeconnexion = false;
    emit change();
    if (m_services)
        m_services->compte().deconnecter([] {});
}

void ControleurSansEquipe::annulerDeconnexion()
{
    m_confirmerDeconnexion = false;
    emit change();
}
