#include "model/Entreprise.h"

#include "model/CouleurOffre.h"
#include "ground/Graphemes.h"

#include <QHashFunctions>

// ---- Positionnement ----

std::optional<Positionnement> Positionnement::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Positionnement r;
    r.avantage = l.decoderTexteSouple("avantage");
    r.marche = l.decoderTexteSouple("marche");
    r.expertise = l.decoderTexteSouple("expertise");
    r.aimer = l.decoderTexteSouple("aimer");
    return r;
}

void Positionnement::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("avantage", avantage);
    e.champ("marche", marche);
    e.champ("expertise", expertise);
    e.champ("aimer", aimer);
    e.finObjet();
}

// ---- Offre ----

std::optional<Offre> Offre::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Offre r;
    r.nom = l.decoderTexteSouple("nom");
    r.description = l.decoderTexteSouple("description");
    r.prix = l.decoderTexteSouple("prix");
    r.cycleVente = l.decoderTexteSouple("cycleVente");
    r.promesse = l.decoderTexteSouple("promesse");
    r.positionnement = l.souple<Positionnement>("positionnement").value_or(Positionnement());
    return r;
}

void Offre::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("nom", nom);
    e.champ("description", description);
    e.champ("prix", prix);
    e.champ("cycleVente", cycleVente);
    e.champ("promesse", promesse);
    e.champ("positionnement", positionnement);
    e.finObjet();
}

// ---- ReperesOffre ----

std::optional<ReperesOffre> ReperesOffre::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ReperesOffre r;
    r.nomCourt = l.decoderTexteSouple("nomCourt");
    r.couleur = CouleurOffre::brutOu(l.decoderTexteSouple("couleur"), CouleurOffre::Bleu);
    r.langue = l.decoderTexteOptionnel("langue");
    r.registre = RegistreContact::registreValide(l.decoderTexteOptionnel("registre"));
    return r;
}

void ReperesOffre::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("nomCourt", nomCourt);
    e.champ("couleur", couleur);
    e.champ("langue", langue);
    e.champ("registre", registre);
    e.finObjet();
}

size_t qHash(const ReperesOffre &r, size_t seed)
{
    return qHashMulti(seed, r.nomCourt, r.couleur, r.langue.has_value(), r.langue.value_or(QString()),
                      r.registre.has_value(), r.registre.value_or(QString()));
}

// ---- Entreprise ----

QString Entreprise::libelleOffre(const QString &langue) const
{
    QStringList morceaux;
    for (const QString &t : {nom.trimmed(), offre.nom.trimmed()}) {
        if (!t.isEmpty())
            morceaux.append(t);
    }
    if (morceaux.isEmpty())
        return langue == QLatin1String("en") ? QStringLiteral("Offer 1") : QStringLiteral("Offre 1");
    return premiersGraphemes(morceaux.join(QStringLiteral(" \u00B7 ")), 60);
}

QString Entreprise::libelleCourtOffre(const QString &langue) const
{
    if (offreParDefaut) {
        const QString court = offreParDefaut->nomCourt.trimmed();
        if (!court.isEmpty())
            return court;
    }
    return libelleOffre(langue);
}

std::optional<Entreprise> Entreprise::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Entreprise r;
    r.nom = l.decoderTexteSouple("nom");
    r.site = l.decoderTexteSouple("site");
    r.secteur = l.decoderTexteSouple("secteur");
    r.description = l.decoderTexteSouple("description");
    r.offre = l.souple<Offre>("offre").value_or(Offre());
    r.benefices = l.decoderListeTextes("benefices");
    r.differenciant = l.decoderTexteSouple("differenciant");
    r.preuves = l.decoderListeTextes("preuves");
    r.concurrents = l.decoderListeTextes("concurrents");
    r.relances = l.souple<ReglagesRelances>("relances");
    r.objectionsIgnorees = l.decoderListeTextes("objectionsIgnorees");
    r.argumentaire = l.souple<ArgumentaireEquipe>("argumentaire");
    r.offreParDefaut = l.souple<ReperesOffre>("offreParDefaut");

    // Older documents kept the advantage only in `differenciant`; the forms
    // now save it in both places, so a non-blank one wins, as written.
    if (!r.differenciant.trimmed().isEmpty())
        r.offre.positionnement.avantage = r.differenciant;
    return r;
}

void Entreprise::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("nom", nom);
    e.champ("site", site);
    e.champ("secteur", secteur);
    e.champ("description", description);
    e.champ("offre", offre);
    e.champ("benefices", benefices);
    e.champ("differenciant", differenciant);
    e.champ("preuves", preuves);
    e.champ("concurrents", concurrents);
    e.champ("relances", relances);
    e.champ("objectionsIgnorees", objectionsIgnorees);
    e.champ("argumentaire", argumentaire);
    e.champ("offreParDefaut", offreParDefaut);
    e.finObjet();
}
