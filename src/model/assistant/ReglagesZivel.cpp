#include "model/assistant/ReglagesZivel.h"

std::optional<ReglagesZivel> ReglagesZivel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ReglagesZivel r;
    r.memoire = l.decoderBooleenSouple("memoire", true);
    r.modele = l.decoderTexteSouple("modele");
    if (r.modele.isEmpty())
        r.modele = modeleParDefaut();
    return r;
}

void ReglagesZivel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("memoire", memoire);
    e.champ("modele", modele);
    e.finObjet();
}
