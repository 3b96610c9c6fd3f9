#pragma once

// Changes of a whole state value that several callers apply (the store, the
// synchronisation, the removal of a contact): each works on the `Etat` it is
// given, and the caller makes it one change of the store's state and saves.

#include "model/Etat.h"

#include <QSet>
#include <QString>

namespace operationsEtat {

/// Empties the local sales data before the synchronisation reloads them:
/// contacts, calls, method data, offers and company; keeps the settings, the
/// favourite questions, the assistant's workspace memory, the objectives and
/// the meeting tasks.
void viderDonneesLocales(Etat &etat);

} // namespace operationsEtat
