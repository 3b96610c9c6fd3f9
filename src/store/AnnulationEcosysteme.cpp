#include "store/AnnulationEcosysteme.h"

#include "store/Store.h"
#include "toasts/Toasts.h"

#include <QCoreApplication>

AnnulationEcosysteme::AnnulationEcosysteme(Store &store, Toasts &toasts, std::function<void()> rechargerArgumentaire)
    : m_store(&store)
    , m_toasts(&toasts)
    , m_rechargerArgumentaire(std::move(rechargerArgumentaire))
{
}

InstantaneEcosysteme AnnulationEcosysteme::capturer() const
{
    return InstantaneEcosysteme::capturer(m_store->etat(), m_store->offreCourante());
}

bool AnnulationEcosysteme::enregistrerAvecAnnulation(const InstantaneEcosysteme &avant, const QString &message,
                                                     const std::optional<QString> &messageSansChangement)
{
    const InstantaneEcosysteme maintenant = InstantaneEcosysteme::capturer(m_store->etat(), avant.offre);
    if (maintenant.memeContenu(avant)) {
        if (messageSansChangement)
            m_toasts->afficher(*messageSansChangement, Toasts::Ok, std::nullopt, std::nullopt, false, dureeConfirmation);
        return false;
    }
    // The action owns its copy of the snapshot for as long as its toast lives.
    AnnulationEcosysteme service = *this;
    Toasts::Bouton annuler{QCoreApplication::translate("AnnulationEcosysteme", "Annuler"),
                           [service, avant]() mutable { service.annulerModifications(avant); }};
    m_toasts->afficher(message, Toasts::Ok, annuler, std::nullopt, true, dureeAnnulable);
    return true;
}

void AnnulationEcosysteme::annulerModifications(const InstantaneEcosysteme &instantane)
{
    if (!m_store || !m_toasts)
        return;
    m_store->restaurerInstantane(instantane);
    if (m_rechargerArgumentaire)
        m_rechargerArgumentaire();
    m_toasts->afficher(QCoreApplication::translate("AnnulationEcosysteme", "C'est annulé : tout est revenu comme avant."),
                       Toasts::Info, std::nullopt, std::nullopt, false, dureeConfirmation);
}
