#include "model/Interaction.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsInteraction{
    champ<&Interaction::id>("id"),
    champ<&Interaction::contactId>("contactId"),
    champ<&Interaction::type>("type"),
    champ<&Interaction::date>("date"),
    champ<&Interaction::titre>("titre"),
    champ<&Interaction::resume>("resume"),
    champ<&Interaction::appelId>("appelId"),
    champ<&Interaction::creeLe>("creeLe"),
    champ<&Interaction::majLe>("majLe"),
    champ<&Interaction::creePar>("creePar"),
    champ<&Interaction::majPar>("majPar"),
};
} // namespace

std::optional<Interaction> Interaction::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsInteraction);
}

void Interaction::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsInteraction);
}

