#pragma once

// Small helpers the checks of the self-test share: reading a canned answer of
// the "questions" task, transcripts made from JSON lines or demo turns, and
// predicates and filters over the records the checks inspect. None calls the
// script; none fails.

#include "ground/JSONValeur.h"
#include "model/Appel.h"
#include "model/Brief.h"
#include "model/MethodeAnalyse.h"
#include "model/PartiesAnalyse.h"
#include "model/ResultatsAide.h"
#include "model/ScenarioDemo.h"
#include "model/SequenceRelance.h"
#include "model/method/BriefQualification.h"
#include "model/method/EtapeFramework.h"
#include "model/method/QualificationContact.h"

#include <QList>
#include <QStringList>

#include <optional>

/// A JSON value read as the result of the task "questions"; throws the
/// `ErreurMoteur::decodage` of a value that is not an object.
ResultatQuestions appelerResultatQuestions(const JSONValeur &valeur);

/// A transcript from JSON lines: ids "q0", "q1"..., each line 6 s long and
/// 8 s after the previous one's start.
QList<Segment> segmentsDepuisJSON(const QList<JSONValeur> &lignes);

/// The transcript lines sent to the script for demo turns, 8 s apart from
/// `compteurMs`, which advances by 8 s per turn.
QList<JSONValeur> transcriptDepuisTours(const QList<TourDemo> &tours, qint64 &compteurMs);

bool etapesRenseignees(const QList<EtapeFramework> &etapes);
bool briefsEtapesComplets(const QList<BriefEtape> &briefs);
bool qualificationDepuisAnalyse(const QList<QualificationContact> &qualification, const QString &appelId);
bool toutesParEmail(const QList<EtapeRelance> &etapes);
bool toutesAVenir(const QList<EtapeRelance> &etapes);
bool questionsRattachees(const QList<QuestionQuiMarche> &questions, const QStringList &etapes);
bool objectionsRattachees(const QList<ObjectionAnalyse> &objections, const QStringList &etapes);
bool etapesSansCouverture(const QList<EtapeMethode> &etapes);
bool etapesApresAppel(const QList<EtapeRelance> &etapes, const SequenceRelance &sequence);
/// The value at the path of keys under `racine`; none when a step is missing
/// or not an object.
std::optional<JSONValeur> chemin(const std::optional<JSONValeur> &racine, const QStringList &cles);
/// The number of elements of an array; -1 when the value is not one.
qsizetype tailleTableau(const std::optional<JSONValeur> &v);
/// The value written as compact JSON, for messages.
QString texteDe(const JSONValeur &v);

/// True when a text of the list contains `texte` (an empty text is in none).
bool unTexteContient(const QStringList &textes, const QString &texte);

QStringList textesNonVides(const QStringList &textes);
QList<BriefQualification> qualificationsManquantes(const QList<BriefQualification> &lignes);
QList<EtapeMethode> etapesNonCouvertes(const QList<EtapeMethode> &etapes);
std::optional<qsizetype> indexAppel(const QList<Appel> &appels, const QString &id);
