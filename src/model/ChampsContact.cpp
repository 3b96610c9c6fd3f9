#include "model/ChampsContact.h"

std::optional<ChampsContact> ChampsContact::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ChampsContact r;
    r.budget = l.decoderTexteSouple("budget");
    r.decideur = l.decoderTexteSouple("decideur");
    r.echeance = l.decoderTexteSouple("echeance");
    r.douleur = l.decoderTexteSouple("douleur");
    return r;
}

void ChampsContact::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("budget", budget);
    e.champ("decideur", decideur);
    e.champ("echeance", echeance);
    e.champ("douleur", douleur);
    e.finObjet();
}
