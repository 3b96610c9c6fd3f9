#include "model/demarchage/DemarchageEntendu.h"

std::optional<ProspectionEntendue> ProspectionEntendue::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ProspectionEntendue p;
    p.issue = l.decoderTexteSouple("issue", QStringLiteral("conversation"));
    p.prenom = l.decoderTexteSouple("prenom");
    p.nom = l.decoderTexteSouple("nom");
    p.poste = l.decoderTexteSouple("poste");
    p.entreprise = l.decoderTexteSouple("entreprise");
    p.telephone = l.decoderTexteSouple("telephone");
    p.email = l.decoderTexteSouple("email");
    return p;
}

void ProspectionEntendue::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("issue", issue);
    e.champ("prenom", prenom);
    e.champ("nom", nom);
    e.champ("poste", poste);
    e.champ("entreprise", entreprise);
    e.champ("telephone", telephone);
    e.champ("email", email);
    e.finObjet();
}
