#include "model/demarchage/DemarchageEntendu.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsProspectionEntendue{
    champ<&ProspectionEntendue::issue>("issue"),
    champ<&ProspectionEntendue::prenom>("prenom"),
    champ<&ProspectionEntendue::nom>("nom"),
    champ<&ProspectionEntendue::poste>("poste"),
    champ<&ProspectionEntendue::entreprise>("entreprise"),
    champ<&ProspectionEntendue::telephone>("telephone"),
    champ<&ProspectionEntendue::email>("email"),
};
} // namespace

std::optional<ProspectionEntendue> ProspectionEntendue::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsProspectionEntendue);
}

void ProspectionEntendue::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsProspectionEntendue);
}

