#include "model/team/ObjectifLocal.h"

std::optional<ObjectifLocal> ObjectifLocal::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ObjectifLocal r;
    r.id = l.decoderTexteSouple("id");
    r.type = l.decoderTexteSouple("type", r.type);
    r.cible = l.decoderNombreSouple("cible").value_or(r.cible);
    r.competence = l.decoderTexteOptionnel("competence");
    r.actif = l.decoderBooleenSouple("actif", true);
    r.creeLe = l.decoderTexteSouple("creeLe");
    r.majLe = l.decoderTexteSouple("majLe");
    return r;
}

void ObjectifLocal::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("type", type);
    e.champ("cible", cible);
    e.champ("competence", competence);
    e.champ("actif", actif);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.finObjet();
}
