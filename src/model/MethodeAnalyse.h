#pragma once

// How a call followed the user's sales method, step by step, as the post-call
// analysis judged it. The call sheet shows each step covered or not, the method
// score cards of the call sheet and the dashboards compute the method score
// from it with `scoreDepuisPreuves`.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>

#include <optional>

/// An exit criterion of a step and whether the call met it.
struct CritereEtape
{
    QString texte;
    bool rempli = false;

    static std::optional<CritereEtape> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const CritereEtape &) const = default;
};

/// A question of a step and whether it was asked.
struct QuestionEtapeAnalyse
{
    QString texte;
    bool posee = false;

    static std::optional<QuestionEtapeAnalyse> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const QuestionEtapeAnalyse &) const = default;
};

/// One step of the method as judged in the call.
struct EtapeMethode
{
    QString id;  ///< identifier of the framework step
    QString nom;
    /// "solide", "partiel", "faible" or "non_couvert"; any other text is kept.
    QString statut = QStringLiteral("non_couvert");
    std::optional<qint64> score; ///< 0…100 once read
    QString commentaire;
    std::optional<double> poids; ///< weight in the method score
    std::optional<bool> couverte; ///< set by hand; overrides `statut`
    QString preuve;
    QList<CritereEtape> criteres;
    std::optional<bool> corrigee; ///< the step was corrected by hand
    QList<QuestionEtapeAnalyse> questions;

    /// Covered when set so by hand, else when the evidence is above "non_couvert".
    bool estCouverte() const;

    static std::optional<EtapeMethode> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const EtapeMethode &) const = default;
};

struct MethodeAnalyse
{
    QString nom;
    std::optional<qint64> score; ///< 0…100 once read; absent: computed from the steps
    std::optional<QString> frameworkId;
    QList<EtapeMethode> etapes;

    static std::optional<MethodeAnalyse> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const MethodeAnalyse &) const = default;
};

/// The method score of an analysis: the given score when there is one, else
/// the mean of the steps' values (their score, or a value for their evidence
/// level), weighted when some weight is positive; absent without steps.
std::optional<qint64> scoreDepuisPreuves(std::optional<qint64> scoreDonne,
                                         const QList<EtapeMethode> &etapes);
