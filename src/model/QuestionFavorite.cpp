#include "model/QuestionFavorite.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsQuestionFavorite{
    champ<&QuestionFavorite::id>("id"),
    champ<&QuestionFavorite::texte>("texte"),
    champ<&QuestionFavorite::categorie>("categorie"),
    champ<&QuestionFavorite::creeLe>("creeLe"),
    champ<&QuestionFavorite::majLe>("majLe"),
};
} // namespace

std::optional<QuestionFavorite> QuestionFavorite::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsQuestionFavorite);
}

void QuestionFavorite::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsQuestionFavorite);
}

