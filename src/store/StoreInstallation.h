#pragma once

// The undo offered after a sales method was installed or changed as a whole
// (a method adopted, a template's steps applied, a grid put on it): a toast
// whose "Annuler" puts the method back through the store.

#include "model/method/FrameworkVente.h"

#include <QString>

#include <optional>

class Store;
class Toasts;

namespace installationStore {

/// How long the change can be undone, and how long the confirmation stays.
inline constexpr double dureeAnnulable = 10;
inline constexpr double dureeConfirmation = 3.5;

/// Posts `message` with "Annuler" for 10 seconds. Pressing it runs
/// `Store::restaurerFramework` with `avant` (the method as it was, none when
/// the change created one) and `cree` (the id of the created method), then
/// says "C'est annulé.". The toast holds both values for as long as it lives.
/// Once the store has moved to another workspace, the undo changes nothing
/// there and says so.
void proposerAnnulationFramework(Toasts &toasts, const QString &message, const std::optional<FrameworkVente> &avant,
                                 const std::optional<QString> &cree, Store &store);

} // namespace installationStore
