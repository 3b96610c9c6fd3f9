#include "model/method/BriefQualification.h"

#include "ground/ChampsJSON.h"

#include "ground/EcrivainJSON.h"

namespace {
constexpr std::array champsBriefQualification{
    champ<&BriefQualification::itemId>("itemId"),
    champ<&BriefQualification::nom>("nom"),
    champ<&BriefQualification::connu>("connu"),
    champ<&BriefQualification::manque>("manque"),
    champ<&BriefQualification::question>("question"),
};
} // namespace

std::optional<BriefQualification> BriefQualification::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsBriefQualification);
}

void BriefQualification::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsBriefQualification);
}

