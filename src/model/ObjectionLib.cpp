#include "model/ObjectionLib.h"

std::optional<ObjectionLib> ObjectionLib::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ObjectionLib r;
    r.id = l.decoderTexteSouple("id");
    r.categorie = l.decoderTexteSouple("categorie", QStringLiteral("autre"));
    r.libelle = l.decoderTexteSouple("libelle");
    r.reponse = l.decoderTexteSouple("reponse");
    for (const QString &reponse : l.decoderListeTextes("autresReponses")) {
        const QString rognee = reponse.trimmed();
        if (!rognee.isEmpty())
            r.autresReponses.append(rognee);
    }
    r.creeLe = l.decoderTexteSouple("creeLe");
    r.majLe = l.decoderTexteSouple("majLe");
    r.offreId = l.decoderTexteOptionnel("offreId");
    return r;
}

void ObjectionLib::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("categorie", categorie);
    e.champ("libelle", libelle);
    e.champ("reponse", reponse);
    e.champ("autresReponses", autresReponses);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("offreId", offreId);
    e.finObjet();
}
