#include "model/method/DerouleAppel.h"

#include "model/method/EcritureMethode.h"
#include "ground/EcrivainJSON.h"

using ecritureMethode::champNonVide;

std::optional<DerouleAppel> DerouleAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    DerouleAppel d;
    d.type = l.decoderTexteSouple("type");
    // A flow read without a template is the user's own; a stored empty text stays.
    d.modele = l.decoderTexteSouple("modele", QStringLiteral("maison"));
    d.temps = l.decoderListeSouple<EtapeFramework>("temps");
    d.temps.removeIf([](const EtapeFramework &e) { return texteMethode::estVide(e.nom); });
    d.objectif = l.decoderTexteSouple("objectif");
    d.phraseCle = l.decoderTexteSouple("phraseCle");
    d.demo = l.decoderBooleenSouple("demo", false);
    d.depart = l.decoderTexteSouple("depart");
    return d;
}

void DerouleAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("type", type);
    e.champ("modele", modele);
    e.champ("temps", temps);
    champNonVide(e, "objectif", objectif);
    champNonVide(e, "phraseCle", phraseCle);
    if (demo)
        e.champ("demo", true);
    champNonVide(e, "depart", depart);
    e.finObjet();
}
