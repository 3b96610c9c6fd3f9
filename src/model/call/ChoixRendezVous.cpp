#include "model/call/ChoixRendezVous.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsChoixRendezVous{
    champ<&ChoixRendezVous::cle>("cle"),
    champ<&ChoixRendezVous::type>("type"),
    champ<&ChoixRendezVous::but>("but"),
    champ<&ChoixRendezVous::debut>("debut"),
};
} // namespace

std::optional<ChoixRendezVous> ChoixRendezVous::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsChoixRendezVous);
}

void ChoixRendezVous::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsChoixRendezVous);
}

