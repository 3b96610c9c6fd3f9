#include "model/method/BriefQualification.h"

#include "ground/EcrivainJSON.h"

std::optional<BriefQualification> BriefQualification::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    BriefQualification b;
    b.itemId = l.decoderTexteSouple("itemId");
    b.nom = l.decoderTexteSouple("nom");
    b.connu = l.decoderTexteSouple("connu");
    b.manque = l.decoderTexteSouple("manque");
    b.question = l.decoderTexteSouple("question");
    return b;
}

void BriefQualification::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("itemId", itemId);
    e.champ("nom", nom);
    e.champ("connu", connu);
    e.champ("manque", manque);
    e.champ("question", question);
    e.finObjet();
}
