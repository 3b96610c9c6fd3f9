#pragma once

// Changes of a whole state value that several callers apply (the store, the
// synchronisation, the agenda, the removal of a contact): each works on the
// `Etat` it is given, and the caller makes it one change of the store's state
// and saves.

#include "model/Etat.h"

#include <QDateTime>
#include <QSet>
#include <QString>

namespace operationsEtat {

/// Empties the local sales data before the synchronisation reloads them:
/// contacts, calls, method data, offers and company; keeps the settings, the
/// favourite questions, the assistant's workspace memory, the objectives and
/// the meeting tasks.
void viderDonneesLocales(Etat &etat);

/// Records a meeting choice in place of the meeting's previous one, dropping
/// the choices of meetings that started before `limite`; a choice with neither
/// type nor purpose only clears the meeting's.
void fusionnerChoixRendezVous(Etat &etat, const ChoixRendezVous &choix, const QDateTime &limite);

/// The ids of the briefs dated more than 7 days before `moment`: the meeting's
/// start for an event brief, the creation otherwise; an unreadable date counts.
QSet<QString> briefsAPurger(const QList<BriefAgenda> &briefs, const QDateTime &moment);

} // namespace operationsEtat
