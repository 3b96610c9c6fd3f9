#pragma once

// One salesperson's follow-up figures over a period, as the rules engine
// computes them for a sales team's steering page (one entry per salesperson).

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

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
