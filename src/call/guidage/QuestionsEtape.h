#pragma once

// The small rules the in-call prompts and the step guide share: which
// questions of a step are still open, which question of an earlier step was
// forgotten, the open question that hands the floor to the prospect, the
// question that fits a missing qualification item, the sentence proposing the
// next meeting, the reminder of what was agreed last time, the merging of
// question lists and the comparison form of a question. They read only their
// arguments (and, where said, the calendar and the interface language).
//
// A question's key is its step's id, "#" and its position in the step's list
// from 0: "decouverte#2" is the third question of the step "decouverte".

#include "model/Appel.h"
#include "model/call/NotificationsAppel.h"
#include "model/method/EtapeFramework.h"
#include "model/method/GrilleQualification.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSet>

#include <optional>

namespace questionsEtape {

/// "decouverte#2".
QString cleQuestion(const QString &etapeId, qsizetype rang);

/// The step's questions, trimmed, that are not blank and not asked yet, with
/// their rank.
QList<QPair<qsizetype, QString>> listerQuestionsRestantes(const EtapeFramework &etape, const QSet<QString> &posees);

/// The first open question of a step before the furthest step reached (the
/// AI's current step, the step chosen by hand or a completed one); completed
/// steps and refused questions are never reported.
std::optional<QuestionOubliee> trouverQuestionOubliee(const QList<EtapeFramework> &etapes,
                                                     const QSet<QString> &etapesCompletes,
                                                     const std::optional<QString> &etapeIA,
                                                     const std::optional<QString> &etapeChoisie,
                                                     const QSet<QString> &posees, const QSet<QString> &refusees);

/// The second open question of the step, else its only one, else the
/// all-purpose open question.
QString choisirQuestionOuverte(const std::optional<EtapeFramework> &etape, const QSet<QString> &posees);

/// The item's own first question, else a question chosen from its field or
/// name.
QString questionSuggeree(const ItemQualification &item);

/// "On se cale un point demain à 10 h ?": the next working day after
/// `maintenant`, at the next whole hour when it falls in office hours (else 10).
/// `joursOuvres` are the calendar's working days.
QString proposerCreneau(const QDateTime &maintenant, const QList<Qt::DayOfWeek> &joursOuvres, bool anglais);
/// The same with the working days of the interface locale and its language.
QString proposerCreneau(const QDateTime &maintenant);

/// "yyyy-MM-dd" of the date in local time.
QString formaterDateJour(const QDateTime &date);

/// The next step agreed in a stored call: the analysis's first next step, else
/// the call's own next step; none when both are blank.
std::optional<QString> prochaineEtapeConvenue(const Appel &appel);

/// "La dernière fois, on avait convenu : … Où en est-on ?".
QString texteRappelDernierAppel(const QString &etapeConvenue, bool anglais);

/// The first `nombre` existing questions, then the new ones (kept as given)
/// that are not blank and not among those kept.
QStringList fusionnerSansDoublons(const QStringList &existantes, const QStringList &nouvelles, qsizetype nombre);

/// Folded for case and accents, every character that is neither a letter nor
/// a digit a space, words joined by single spaces.
QString normaliserQuestion(const QString &texte);

/// First letter lowered, unless the second one is upper case too (an acronym).
QString baisserInitiale(const QString &texte);

} // namespace questionsEtape
