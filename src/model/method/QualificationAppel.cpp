#include "model/method/QualificationAppel.h"

#include "ground/EcrivainJSON.h"

std::optional<QualificationAppel> QualificationAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    QualificationAppel q;
    q.item = l.decoderTexteSouple("item");
    q.valeur = l.decoderTexteSouple("valeur");
    q.preuve = l.decoderTexteSouple("preuve");
    q.source = l.decoderTexteSouple("source");
    q.tMs = l.decoderEntierSouple("tMs").value_or(0);
    return q;
}

void QualificationAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("item", item);
    e.champ("valeur", valeur);
    e.champ("preuve", preuve);
    e.champ("source", source);
    e.champ("tMs", tMs);
    e.finObjet();
}
