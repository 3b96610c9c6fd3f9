#include "model/ResultatsAide.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsResultatObjection{
    champ<&ResultatObjection::objection>("objection"),
    champ<&ResultatObjection::categorie>("categorie"),
    champ<&ResultatObjection::analyse>("analyse"),
    champ<&ResultatObjection::direction>("direction"),
    champ<&ResultatObjection::aDire>("aDire"),
    champ<&ResultatObjection::relance>("relance"),
    champ<&ResultatObjection::qualification>("qualification"),
};
} // namespace

std::optional<ResultatObjection> ResultatObjection::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsResultatObjection);
}

void ResultatObjection::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsResultatObjection);
}

namespace {
constexpr std::array champsQuestionSuivi{
    champ<&QuestionSuivi::question>("question"),
    champ<&QuestionSuivi::but>("but"),
    champ<&QuestionSuivi::quand>("quand"),
    champ<&QuestionSuivi::etape>("etape"),
    champ<&QuestionSuivi::pour>("pour"),
};
} // namespace

std::optional<QuestionSuivi> QuestionSuivi::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsQuestionSuivi);
}

void QuestionSuivi::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsQuestionSuivi);
}

namespace {
constexpr std::array champsResultatQuestions{
    champ<&ResultatQuestions::questions>("questions"),
    champ<&ResultatQuestions::qualification>("qualification"),
};
} // namespace

std::optional<ResultatQuestions> ResultatQuestions::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsResultatQuestions);
}

void ResultatQuestions::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsResultatQuestions);
}

namespace {
constexpr std::array champsResultatRecap{
    champ<&ResultatRecap::points>("points"),
    champ<&ResultatRecap::pointsOuverts>("pointsOuverts"),
    champ<&ResultatRecap::prochaineEtape>("prochaineEtape"),
    champ<&ResultatRecap::qualification>("qualification"),
};
} // namespace

std::optional<ResultatRecap> ResultatRecap::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsResultatRecap);
}

void ResultatRecap::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsResultatRecap);
}

namespace {
constexpr std::array champsResultatLibre{
    champ<&ResultatLibre::reponse>("reponse"),
    champ<&ResultatLibre::aDire>("aDire"),
};
} // namespace

std::optional<ResultatLibre> ResultatLibre::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsResultatLibre);
}

void ResultatLibre::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsResultatLibre);
}

