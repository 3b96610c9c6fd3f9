#include "model/ProchaineAction.h"

std::optional<ProchaineAction> ProchaineAction::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ProchaineAction r;
    r.texte = l.decoderTexteSouple("texte");
    r.echeance = l.decoderTexteSouple("echeance");
    return r;
}

void ProchaineAction::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("texte", texte);
    e.champ("echeance", echeance);
    e.finObjet();
}
