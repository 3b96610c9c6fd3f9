#pragma once

// One salesperson's follow-up figures over a period, as the rules engine
// computes them for a sales team's steering page (one entry per salesperson).

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QMap>
#include <QString>

#include <optional>

struct StatsRelances
{
    qint64 envoyees = 0;
    qint64 enRetard = 0;
    qint64 sequences = 0;
    qint64 reponses = 0;
    std::optional<qint64> tauxReponse; ///< reply rate in percent

    static std::optional<StatsRelances> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const StatsRelances &) const = default;
};

class JSONValeur;

/// The answer of the rules engine's steering figures, account id to figures;
/// members that do not read are left out.
QMap<QString, StatsRelances> lireStatsRelances(const JSONValeur &reponse);
