#include "model/ScenarioDemo.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsTourDemo{
    champ<&TourDemo::locuteur>("locuteur"),
    champ<&TourDemo::texte>("texte"),
    champ<&TourDemo::pauseMs>("pauseMs"),
};
} // namespace

std::optional<TourDemo> TourDemo::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsTourDemo);
}

void TourDemo::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsTourDemo);
}

namespace {
constexpr std::array champsScenarioDemo{
    champ<&ScenarioDemo::contactId>("contactId"),
    champ<&ScenarioDemo::type>("type"),
    champ<&ScenarioDemo::objectif>("objectif"),
    champ<&ScenarioDemo::methode>("methode"),
    champ<&ScenarioDemo::tours>("tours"),
};
} // namespace

std::optional<ScenarioDemo> ScenarioDemo::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsScenarioDemo);
}

void ScenarioDemo::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsScenarioDemo);
}

