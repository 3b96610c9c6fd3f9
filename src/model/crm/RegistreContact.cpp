#include "model/crm/RegistreContact.h"

std::optional<QString> RegistreContact::registreValide(const std::optional<QString> &texte)
{
    if (texte == QLatin1StringView("tu") || texte == QLatin1StringView("vous"))
        return texte;
    return std::nullopt;
}

std::optional<RegistreContact> RegistreContact::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    RegistreContact r;
    r.valeur = registreValide(l.decoderTexteOptionnel("valeur"));
    r.confiance = l.decoderNombreSouple("confiance");
    r.le = l.decoderTexteOptionnel("le");
    r.appelId = l.decoderTexteOptionnel("appelId");
    r.force = registreValide(l.decoderTexteOptionnel("force"));
    return r;
}

void RegistreContact::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("valeur", valeur);
    e.champ("confiance", confiance);
    e.champ("le", le);
    e.champ("appelId", appelId);
    e.champ("force", force);
    e.finObjet();
}
