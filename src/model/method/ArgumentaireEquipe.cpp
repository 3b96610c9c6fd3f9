#include "model/method/ArgumentaireEquipe.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsArgumentaireEquipe{
    champ<&ArgumentaireEquipe::le>("le"),
    champ<&ArgumentaireEquipe::parties>("parties"),
};
} // namespace

std::optional<ArgumentaireEquipe> ArgumentaireEquipe::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsArgumentaireEquipe);
}

void ArgumentaireEquipe::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsArgumentaireEquipe);
}

