#include "model/Interaction.h"

std::optional<Interaction> Interaction::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Interaction r;
    r.id = l.decoderTexteSouple("id");
    r.contactId = l.decoderTexteSouple("contactId");
    r.type = l.decoderTexteSouple("type", QStringLiteral("note"));
    r.date = l.decoderTexteSouple("date");
    r.titre = l.decoderTexteSouple("titre");
    r.resume = l.decoderTexteSouple("resume");
    r.appelId = l.decoderTexteOptionnel("appelId");
    r.creeLe = l.decoderTexteSouple("creeLe");
    r.majLe = l.decoderTexteSouple("majLe");
    r.creePar = l.decoderTexteOptionnel("creePar");
    r.majPar = l.decoderTexteOptionnel("majPar");
    return r;
}

void Interaction::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("contactId", contactId);
    e.champ("type", type);
    e.champ("date", date);
    e.champ("titre", titre);
    e.champ("resume", resume);
    e.champ("appelId", appelId);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("creePar", creePar);
    e.champ("majPar", majPar);
    e.finObjet();
}
