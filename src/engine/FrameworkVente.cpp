#include "engine/FrameworkVente.h"

#include "engine/EcritureMethode.h"
#include "model/EcrivainJSON.h"

#include <cmath>

using namespace texteMethode;
using ecritureMethode::champNonVide;

std::optional<FrameworkVente> FrameworkVente::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    FrameworkVente f;
    f.id = l.decoderTexteSouple("id");
    f.nom = l.decoderTexteSouple("nom");
    f.description = l.decoderTexteSouple("description");
    f.methode = l.decoderTexteSouple("methode");
    f.etapes = l.decoderListeSouple<EtapeFramework>("etapes");
    f.actif = l.decoderBooleenSouple("actif", true);
    f.parDefaut = l.decoderBooleenSouple("parDefaut", false);
    f.creeLe = l.decoderTexteSouple("creeLe");
    f.majLe = l.decoderTexteSouple("majLe");
    f.creePar = l.decoderTexteOptionnel("creePar");
    f.majPar = l.decoderTexteOptionnel("majPar");
    f.qualification = l.souple<GrilleQualification>("qualification");
    if (f.qualification && f.qualification->items.isEmpty())
        f.qualification.reset();
    f.deroules = l.decoderListeSouple<DerouleAppel>("deroules");
    f.deroules.removeIf([](const DerouleAppel &d) { return d.type.isEmpty() || d.temps.isEmpty(); });
    // Any size above 60 reads 60; a negative share reads as none.
    if (const std::optional<double> part = l.decoderNombreSouple("partScore"); part && *part >= 0)
        f.partScore = qint64(std::min(std::round(*part), 60.0));
    // Only an explicit false is kept: absent means on.
    if (l.decoderBooleenStrict("profilAcheteur") == false)
        f.profilAcheteur = false;
    f.offreId = l.decoderTexteOptionnel("offreId");
    if (std::optional<QStringList> appels = l.decoderListeTextesOptionnelle("appels")) {
        appels->removeAll(QString());
        f.appels = std::move(*appels);
    }
    return f;
}

void FrameworkVente::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("nom", nom);
    e.champ("description", description);
    e.champ("methode", methode);
    e.champ("etapes", etapes);
    e.champ("actif", actif);
    e.champ("parDefaut", parDefaut);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("creePar", creePar);
    e.champ("majPar", majPar);
    e.champ("qualification", qualification);
    champNonVide(e, "deroules", deroules);
    e.champ("partScore", partScore);
    if (profilAcheteur == false)
        e.champ("profilAcheteur", false);
    champNonVide(e, "offreId", offreId);
    champNonVide(e, "appels", appels);
    e.finObjet();
}

std::optional<DerouleAppel> FrameworkVente::deroule(const QString &typeAppel) const
{
    if (typeAppel.isEmpty())
        return std::nullopt;
    for (const DerouleAppel &d : deroules) {
        if (d.type == typeAppel)
            return d;
    }
    return std::nullopt;
}
