#include "model/method/SyntheseManager.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsPointACoacher{
    champ<&PointACoacher::point>("point"),
    champ<&PointACoacher::tMs>("tMs"),
    champ<&PointACoacher::citation>("citation"),
};

constexpr std::array champsSyntheseManager{
    champ<&SyntheseManager::aCoacher>("aCoacher"),
    champ<&SyntheseManager::risque>("risque"),
    champ<&SyntheseManager::raisonRisque>("raisonRisque"),
    champ<&SyntheseManager::prochaineEtape>("prochaineEtape"),
    champ<&SyntheseManager::framework>("framework"),
    champ<&SyntheseManager::commentaireFramework>("commentaireFramework"),
    champ<&SyntheseManager::actionManager>("actionManager"),
};
} // namespace

std::optional<PointACoacher> PointACoacher::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsPointACoacher);
}

void PointACoacher::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsPointACoacher);
}

std::optional<SyntheseManager> SyntheseManager::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsSyntheseManager);
}

void SyntheseManager::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsSyntheseManager);
}
