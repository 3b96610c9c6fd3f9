#include "model/call/TacheReunion.h"

std::optional<TacheReunion> TacheReunion::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    TacheReunion r;
    r.id = l.decoderTexteSouple("id");
    r.appelId = l.decoderTexteSouple("appelId");
    r.texte = l.decoderTexteSouple("texte");
    r.echeance = l.decoderTexteSouple("echeance");
    r.echeanceDite = l.decoderTexteSouple("echeanceDite");
    r.fait = l.decoderBooleenSouple("fait", false);
    r.creeLe = l.decoderTexteSouple("creeLe");
    return r;
}

void TacheReunion::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("appelId", appelId);
    e.champ("texte", texte);
    e.champ("echeance", echeance);
    e.champ("echeanceDite", echeanceDite);
    e.champ("fait", fait);
    e.champ("creeLe", creeLe);
    e.finObjet();
}
