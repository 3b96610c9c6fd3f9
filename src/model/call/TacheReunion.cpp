#include "model/call/TacheReunion.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsTacheReunion{
    champ<&TacheReunion::id>("id"),
    champ<&TacheReunion::appelId>("appelId"),
    champ<&TacheReunion::texte>("texte"),
    champ<&TacheReunion::echeance>("echeance"),
    champ<&TacheReunion::echeanceDite>("echeanceDite"),
    champ<&TacheReunion::fait>("fait"),
    champ<&TacheReunion::creeLe>("creeLe"),
};
} // namespace

std::optional<TacheReunion> TacheReunion::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsTacheReunion);
}

void TacheReunion::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsTacheReunion);
}

