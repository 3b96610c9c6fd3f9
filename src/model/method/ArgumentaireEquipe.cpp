#include "model/method/ArgumentaireEquipe.h"

std::optional<ArgumentaireEquipe> ArgumentaireEquipe::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ArgumentaireEquipe a;
    a.le = l.decoderTexteSouple("le");
    a.parties = l.decoderListeTextes("parties");
    return a;
}

void ArgumentaireEquipe::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("le", le);
    e.champ("parties", parties);
    e.finObjet();
}
