#include "model/OffreVente.h"

#include "model/CouleurOffre.h"

QString OffreVente::libelle(const QString &langue) const
{
    for (const QString &t : {nomCourt.trimmed(), nom.trimmed()}) {
        if (!t.isEmpty())
            return t;
    }
    return langue == QLatin1String("en") ? QStringLiteral("Untitled offer")
                                         : QStringLiteral("Offre sans nom");
}

std::optional<OffreVente> OffreVente::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    OffreVente r;
    r.id = l.decoderTexteSouple("id");
    r.nom = l.decoderTexteSouple("nom");
    r.nomCourt = l.decoderTexteSouple("nomCourt");
    r.couleur = CouleurOffre::brutOu(l.decoderTexteSouple("couleur"), CouleurOffre::Violet);
    r.entreprise = l.souple<Entreprise>("entreprise").value_or(Entreprise());
    r.langue = l.decoderTexteOptionnel("langue");
    r.registre = RegistreContact::registreValide(l.decoderTexteOptionnel("registre"));
    r.mention = l.decoderTexteOptionnel("mention");
    r.archivee = l.decoderBooleenSouple("archivee", false);
    r.ordre = l.decoderEntierSouple("ordre").value_or(0);
    r.creeLe = l.decoderTexteSouple("creeLe");
    r.majLe = l.decoderTexteSouple("majLe");
    r.creePar = l.decoderTexteOptionnel("creePar");
    r.majPar = l.decoderTexteOptionnel("majPar");
    r.proprietaireId = l.decoderTexteOptionnel("proprietaireId");
    if (r.proprietaireId && r.proprietaireId->trimmed().isEmpty())
        r.proprietaireId.reset();
    r.proprietaireNom = l.decoderTexteOptionnel("proprietaireNom");
    return r;
}

void OffreVente::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("nom", nom);
    e.champ("nomCourt", nomCourt);
    e.champ("couleur", couleur);
    e.champ("entreprise", entreprise);
    e.champ("langue", langue);
    e.champ("registre", registre);
    e.champ("mention", mention);
    e.champ("archivee", archivee);
    e.champ("ordre", ordre);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("creePar", creePar);
    e.champ("majPar", majPar);
    e.champ("proprietaireId", proprietaireId);
    e.champ("proprietaireNom", proprietaireNom);
    e.finObjet();
}
