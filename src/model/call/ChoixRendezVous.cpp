#include "model/call/ChoixRendezVous.h"

std::optional<ChoixRendezVous> ChoixRendezVous::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ChoixRendezVous r;
    r.cle = l.decoderTexteSouple("cle");
    r.type = l.decoderTexteSouple("type");
    r.but = l.decoderTexteSouple("but");
    r.debut = l.decoderTexteSouple("debut");
    return r;
}

void ChoixRendezVous::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("cle", cle);
    e.champ("type", type);
    e.champ("but", but);
    e.champ("debut", debut);
    e.finObjet();
}
