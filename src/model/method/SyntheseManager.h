#pragma once

// The synthesis of a call written for the sales manager of a team: up to
// three points to coach (each with its moment and the exact quote), the risk
// on the deal and why, the next step, how the call followed the team's
// process, and what the manager can do. It travels beside the analysis and
// never inside it.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>
#include <QString>

#include <optional>

struct PointACoacher
{
    QString point;
    qint64 tMs = 0;
    QString citation;

    static std::optional<PointACoacher> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const PointACoacher &) const = default;
};

struct SyntheseManager
{
    QList<PointACoacher> aCoacher;
    QString risque = QStringLiteral("moyen"); ///< "faible", "moyen" or "eleve"
    QString raisonRisque;
    QString prochaineEtape;
    QString framework = QStringLiteral("partiel"); ///< "suivi", "partiel" or "sans"
    QString commentaireFramework;
    QString actionManager;

    static std::optional<SyntheseManager> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const SyntheseManager &) const = default;
};
