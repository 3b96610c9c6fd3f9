#pragma once

// A question the user saved to ask during calls (`Etat.questionsFavorites`).

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct QuestionFavorite
{
    QString id;
    QString texte;
    std::optional<QString> categorie; ///< a question category identifier
    QString creeLe;
    QString majLe;

    static std::optional<QuestionFavorite> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const QuestionFavorite &) const = default;
};
