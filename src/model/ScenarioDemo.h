#pragma once

// The script of the simulated demo call that the rules engine returns
// ("scenarioDemo") and the live-call engine plays turn by turn.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>

#include <optional>

/// One turn of the simulated dialogue.
struct TourDemo
{
    QString locuteur = QStringLiteral("prospect"); ///< "prospect" for the prospect
    QString texte;
    qint64 pauseMs = 800; ///< pause that goes with the turn in the replay; 0 or less kept as read

    static std::optional<TourDemo> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const TourDemo &) const = default;
};

struct ScenarioDemo
{
    QString contactId; ///< the demo contact called
    QString type = QStringLiteral("decouverte");
    QString objectif;
    QString methode = QStringLiteral("aucune");
    QList<TourDemo> tours;

    static std::optional<ScenarioDemo> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ScenarioDemo &) const = default;
};
