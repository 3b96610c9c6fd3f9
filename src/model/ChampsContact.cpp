#include "model/ChampsContact.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsChampsContact{
    champ<&ChampsContact::budget>("budget"),
    champ<&ChampsContact::decideur>("decideur"),
    champ<&ChampsContact::echeance>("echeance"),
    champ<&ChampsContact::douleur>("douleur"),
};
} // namespace

std::optional<ChampsContact> ChampsContact::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsChampsContact);
}

void ChampsContact::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsChampsContact);
}

