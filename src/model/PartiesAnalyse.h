#pragma once

// The parts of a post-call analysis (`Analyse`): scored dimensions, objections
// heard, key moments, questions that worked, next steps, the follow-up e-mail,
// coaching, the updates proposed for the contact, score caps and the proposed
// deal outcome. The AI model writes them and the rules engine finalises them,
// so every reader takes a partial or loosely typed answer.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "ground/JSONValeur.h"

#include <QStringList>

#include <optional>

/// The score of one dimension, with a sentence of the call as evidence.
struct ScoreDimension
{
    qint64 score = 0; ///< out of 100, not bounded on reading
    QString commentaire;
    QString preuve;

    static std::optional<ScoreDimension> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ScoreDimension &) const = default;
};

/// An objection heard and how it was handled.
struct ObjectionAnalyse
{
    QString libelle;
    QString categorie = QStringLiteral("autre");
    std::optional<qint64> tMs;
    QString traitement = QStringLiteral("non"); ///< "oui", "partiel" or "non"
    QString reponseDonnee;
    QString meilleureReponse;
    std::optional<QString> etapeId; ///< framework step during which it was raised

    static std::optional<ObjectionAnalyse> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ObjectionAnalyse &) const = default;
};

/// A key moment of the call.
struct Moment
{
    qint64 tMs = 0;
    /// "signal_achat", "objection", "risque", "engagement" or "question_cle";
    /// any other text is shown as a plain moment.
    QString type;
    QString texte;

    static std::optional<Moment> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Moment &) const = default;
};

/// A question that made the prospect talk.
struct QuestionQuiMarche
{
    QString question; ///< trimmed on reading
    QString etapeId;
    QString categorie = QStringLiteral("autre"); ///< "douleur", "budget", "decideur", "delai"…
    QString info;
    std::optional<qint64> tMs;

    /// The label of `categorie`, "Info utile" for a category without its own.
    QString libelleCategorie() const;

    static std::optional<QuestionQuiMarche> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const QuestionQuiMarche &) const = default;
};

/// A next step agreed or proposed.
struct ProchaineEtape
{
    QString action;
    QString responsable = QStringLiteral("vous"); ///< "vous" is the salesperson
    QString echeance;

    static std::optional<ProchaineEtape> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ProchaineEtape &) const = default;
};

/// The follow-up e-mail proposed.
struct EmailSuivi
{
    QString objet;
    QString corps;

    static std::optional<EmailSuivi> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const EmailSuivi &) const = default;
};

/// Advice for the salesperson.
struct Coaching
{
    QString pointFort;
    QString aTravailler;
    QString conseil;

    static std::optional<Coaching> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Coaching &) const = default;
};

/// A cap on a score: on one dimension, or on the overall score ("global").
struct Plafond
{
    QString dimension;
    qint64 max = 0;
    QString raison;

    static std::optional<Plafond> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Plafond &) const = default;
};

/// The deal outcome proposed by the analysis.
struct IssueAnalyse
{
    QString proposee = QStringLiteral("aucune"); ///< "gagne", "perdu" or "aucune"
    QString raison;
    QString preuve;

    static std::optional<IssueAnalyse> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const IssueAnalyse &) const = default;
};
