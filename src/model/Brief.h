#pragma once

// The pre-call brief of one call or meeting: what to keep in mind about the
// prospect, the objective and the first sentence, the call flow step by step,
// the key questions, the qualification lines and the likely objections. Held
// by a call and by the brief saved for a calendar meeting.

#include "model/method/BriefQualification.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>
#include <QStringList>

#include <optional>

/// One key question to ask, with what it aims at.
struct QuestionCle
{
    QString question;
    QString tag;
    QString itemId; ///< qualification grid item aimed at; empty when none
    QString etapeId; ///< framework step it belongs to; empty when none
    QString motsCles;

    static std::optional<QuestionCle> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const QuestionCle &) const = default;
};

/// The brief's content for one framework step.
struct BriefEtape
{
    QString etapeId;
    QString objectif;
    QStringList questions; ///< in order; the first is shown in the brief's outline
    QString transition;
    bool questionsALaMain = false; ///< the user changed this step's questions

    static std::optional<BriefEtape> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const BriefEtape &) const = default;
};

/// An objection the prospect is likely to raise, with the answer to give.
struct ObjectionProbable
{
    QString objection;
    QString parade;

    static std::optional<ObjectionProbable> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ObjectionProbable &) const = default;
};

struct Brief
{
    QStringList pointsCles;
    QList<ObjectionProbable> objectionsProbables;
    QStringList questions;
    QString objectifMesurable;
    QString ouverture;
    QList<BriefEtape> briefEtapes;
    QList<BriefQualification> qualification; ///< one line per qualification grid item
    QList<QuestionCle> questionsCles; ///< most useful first
    bool questionsClesALaMain = false;
    bool premierContact = false; ///< nothing is known yet about the prospect

    /// The first step of the call flow with this framework step id (exact,
    /// case-sensitive; canonically equivalent Unicode texts match).
    std::optional<BriefEtape> briefEtape(const QString &etapeId) const;

    static std::optional<Brief> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Brief &) const = default;
};
