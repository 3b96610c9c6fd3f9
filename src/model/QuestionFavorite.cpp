#include "model/QuestionFavorite.h"

std::optional<QuestionFavorite> QuestionFavorite::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    QuestionFavorite q;
    q.id = l.decoderTexteSouple("id");
    q.texte = l.decoderTexteSouple("texte");
    q.categorie = l.decoderTexteOptionnel("categorie");
    q.creeLe = l.decoderTexteSouple("creeLe");
    q.majLe = l.decoderTexteSouple("majLe");
    return q;
}

void QuestionFavorite::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("texte", texte);
    e.champ("categorie", categorie);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.finObjet();
}
