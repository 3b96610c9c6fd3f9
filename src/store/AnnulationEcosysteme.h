#pragma once

// How every page that edits an offer's ecosystem saves: it takes a snapshot
// before the edit, applies the edit through the store, then hands the snapshot
// here. When the ecosystem changed, a toast says so and offers "Annuler"
// (also on Command-Z), which puts the whole ecosystem of that offer back.

#include "store/InstantaneEcosysteme.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Store;
class Toasts;

class AnnulationEcosysteme
{
public:
    /// `rechargerArgumentaire` makes an open playbook builder re-read the
    /// saved path after an undo; absent: nothing to reload.
    AnnulationEcosysteme(Store &store, Toasts &toasts, std::function<void()> rechargerArgumentaire = {});

    static constexpr double dureeAnnulable = 10;
    static constexpr double dureeConfirmation = 3.5;

    /// The ecosystem of the offer being configured: the displayed offer, else
    /// (all displayed) the usable offer being configured, else the default one.
    InstantaneEcosysteme capturer() const;
    /// Compares the snapshot's offer now with the snapshot and tells the user;
    /// true when something changed. Saves nothing itself.
    bool enregistrerAvecAnnulation(const InstantaneEcosysteme &avant, const QString &message,
                                   const std::optional<QString> &messageSansChangement = std::nullopt);
    /// Puts the snapshot back and says it is undone.
    void annulerModifications(const InstantaneEcosysteme &instantane);

private:
    QPointer<Store> m_store;
    QPointer<Toasts> m_toasts;
    std::function<void()> m_rechargerArgumentaire;
};
