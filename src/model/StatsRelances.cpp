#include "model/StatsRelances.h"

std::optional<StatsRelances> StatsRelances::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    StatsRelances r;
    r.envoyees = l.decoderEntierSouple("envoyees").value_or(0);
    r.enRetard = l.decoderEntierSouple("enRetard").value_or(0);
    r.sequences = l.decoderEntierSouple("sequences").value_or(0);
    r.reponses = l.decoderEntierSouple("reponses").value_or(0);
    r.tauxReponse = l.decoderEntierSouple("tauxReponse");
    return r;
}

void StatsRelances::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("envoyees", envoyees);
    e.champ("enRetard", enRetard);
    e.champ("sequences", sequences);
    e.champ("reponses", reponses);
    e.champ("tauxReponse", tauxReponse);
    e.finObjet();
}
