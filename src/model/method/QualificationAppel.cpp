#include "model/method/QualificationAppel.h"

#include "ground/ChampsJSON.h"

#include "ground/EcrivainJSON.h"

namespace {
constexpr std::array champsQualificationAppel{
    champ<&QualificationAppel::item>("item"),
    champ<&QualificationAppel::valeur>("valeur"),
    champ<&QualificationAppel::preuve>("preuve"),
    champ<&QualificationAppel::source>("source"),
    champ<&QualificationAppel::tMs>("tMs"),
};
} // namespace

std::optional<QualificationAppel> QualificationAppel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsQualificationAppel);
}

void QualificationAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsQualificationAppel);
}

