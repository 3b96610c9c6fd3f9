#pragma once

// The follow-up hooks the store uses when none is handed to it: they ask the
// rules engine itself. A failing engine leaves the contacts as they were.

#include "model/Appel.h"
#include "model/Contact.h"
#include "store/ReglesContact.h"

class Moteur;

namespace relancesParDefaut {

/// A running sequence told of an event by the engine's "relanceEvenement".
EvenementRelance evenement(Moteur &moteur);

/// A stored call wakes its dormant contact ("reveilApresAppel") and, when it
/// is not the call the contact's running sequence comes from, tells that
/// sequence about it; `contacts` changes in place.
void signalerAppel(Moteur &moteur, const Appel &appel, QList<Contact> &contacts, const QString &horodatage);

} // namespace relancesParDefaut
