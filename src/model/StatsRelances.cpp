#include "model/StatsRelances.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsStatsRelances{
    champ<&StatsRelances::envoyees>("envoyees"),
    champ<&StatsRelances::enRetard>("enRetard"),
    champ<&StatsRelances::sequences>("sequences"),
    champ<&StatsRelances::reponses>("reponses"),
    champ<&StatsRelances::tauxReponse>("tauxReponse"),
};
} // namespace

std::optional<StatsRelances> StatsRelances::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsStatsRelances);
}

void StatsRelances::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsStatsRelances);
}

