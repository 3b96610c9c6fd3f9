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

/// The date of a call: its start, else its creation; none when neither reads.
std::optional<QDateTime> dateAppel(const Appel &appel);

/// The calls the retention purge removes: finished calls dated strictly
/// before `mois` months before `maintenant`, in stored order.
QList<Appel> appelsAPurger(const Etat &etat, int mois, const QDateTime &maintenant);

/// Removes those calls with the history entries logged for them, then what
/// `nettoyerApresSuppressionAppels` removes.
void supprimerAppels(Etat &etat, const QSet<QString> &ids);

/// After calls left the state: their assistant conversations, and the agenda
/// briefs of their contacts prepared on or after the call (or undated).
void nettoyerApresSuppressionAppels(Etat &etat, const QList<Appel> &supprimes);

/// Removes a contact with its history entries, its agenda briefs and the
/// given calls (with what depends on them).
void retirerContact(Etat &etat, const QString &id, const QSet<QString> &appels);

} // namespace operationsEtat
