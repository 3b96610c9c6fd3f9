#pragma once

// The post-call analysis of one call, held in `Appel.analyse`: overall score
// and verdict, summary, scored dimensions, how the call followed the sales
// method, objections, key moments, questions, qualification heard, next steps,
// follow-up e-mail, coaching, CRM updates, score caps, proposed outcome and
// follow-up sequence, score breakdown, buyer lever, what a prospecting call
// revealed, and free metadata of the rules engine.
//
// The AI model writes it and the rules engine finalises it, so the reader
// never fails inside the object: a part it cannot read takes its default or
// becomes absent, a list keeps what it can read.

#include "model/method/ItemEntendu.h"
#include "model/method/ProfilAcheteur.h"
#include "model/method/SuiviAppel.h"
#include "model/CRMAnalyse.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "ground/JSONValeur.h"
#include "model/MethodeAnalyse.h"
#include "model/SequenceRelance.h"
#include "model/PartiesAnalyse.h"
#include "model/demarchage/DemarchageEntendu.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

struct Analyse
{
    qint64 score = 0; ///< overall score, out of 100
    QString verdict;
    double sentiment = 0;
    QString resume;
    QMap<QString, ScoreDimension> dimensions; ///< keyed by dimension identifier
    MethodeAnalyse methode;
    QList<ObjectionAnalyse> objections;
    QList<Moment> moments;
    QStringList questionsOubliees;
    QList<QuestionQuiMarche> questionsQuiMarchent;
    std::optional<QList<ItemEntendu>> qualification; ///< grid items heard, to merge into the contact
    QList<ProchaineEtape> prochainesEtapes;
    EmailSuivi email;
    Coaching coaching;
    CRMAnalyse crm;
    std::optional<QList<Plafond>> plafonds;
    std::optional<IssueAnalyse> issue;
    std::optional<SequenceRelance> relances; ///< follow-up sequence proposed after the call
    std::optional<ScoreDetail> scoreDetail; ///< split of the score between skills and method
    std::optional<ProfilAcheteurDetecte> profilAcheteur; ///< never with an empty lever
    std::optional<ProspectionEntendue> prospection;
    std::optional<ProspectionEntendue> identite; ///< identity details heard
    std::optional<bool> ficheProposee; ///< a contact sheet drawn from this call was proposed
    std::optional<JSONValeur> meta; ///< kept and written back unchanged

    /// Every field at its empty value, every optional part absent.
    static Analyse vide() { return Analyse(); }

    static std::optional<Analyse> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Analyse &) const = default;
};
