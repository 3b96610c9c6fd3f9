#include "model/Entreprise.h"

#include "ground/ChampsJSON.h"

#include "model/CouleurOffre.h"
#include "ground/Graphemes.h"

#include <QHashFunctions>

// ---- Positionnement ----

namespace {
constexpr std::array champsPositionnement{
    champ<&Positionnement::avantage>("avantage"),
    champ<&Positionnement::marche>("marche"),
    champ<&Positionnement::expertise>("expertise"),
    champ<&Positionnement::aimer>("aimer"),
};
} // namespace

std::optional<Positionnement> Positionnement::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsPositionnement);
}

void Positionnement::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsPositionnement);
}

// ---- Offre ----

namespace {
constexpr std::array champsOffre{
    champ<&Offre::nom>("nom"),
    champ<&Offre::description>("description"),
    champ<&Offre::prix>("prix"),
    champ<&Offre::cycleVente>("cycleVente"),
    champ<&Offre::promesse>("promesse"),
    champ<&Offre::positionnement>("positionnement", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.positionnement = l.souple<Positionnement>(cle).value_or(Positionnement()); }),
};
} // namespace

std::optional<Offre> Offre::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsOffre);
}

void Offre::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsOffre);
}

// ---- ReperesOffre ----

namespace {
constexpr std::array champsReperesOffre{
    champ<&ReperesOffre::nomCourt>("nomCourt"),
    champ<&ReperesOffre::couleur>("couleur", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.couleur = CouleurOffre::brutOu(l.decoderTexteSouple(cle), CouleurOffre::Bleu); }),
    champ<&ReperesOffre::langue>("langue"),
    champ<&ReperesOffre::registre>("registre", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.registre = RegistreContact::registreValide(l.decoderTexteOptionnel(cle)); }),
};
} // namespace

std::optional<ReperesOffre> ReperesOffre::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReperesOffre);
}

void ReperesOffre::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReperesOffre);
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

namespace {
constexpr std::array champsEntreprise{
    champ<&Entreprise::nom>("nom"),
    champ<&Entreprise::site>("site"),
    champ<&Entreprise::secteur>("secteur"),
    champ<&Entreprise::description>("description"),
    champ<&Entreprise::offre>("offre", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.offre = l.souple<Offre>(cle).value_or(Offre()); }),
    champ<&Entreprise::benefices>("benefices"),
    champ<&Entreprise::differenciant>("differenciant"),
    champ<&Entreprise::preuves>("preuves"),
    champ<&Entreprise::concurrents>("concurrents"),
    champ<&Entreprise::relances>("relances"),
    champ<&Entreprise::objectionsIgnorees>("objectionsIgnorees"),
    champ<&Entreprise::argumentaire>("argumentaire"),
    champ<&Entreprise::offreParDefaut>("offreParDefaut"),
};
} // namespace

std::optional<Entreprise> Entreprise::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    Entreprise r;
    lireChamps(r, LecteurJSON(v), champsEntreprise);
    // Older documents kept the advantage only in `differenciant`; the forms
    // now save it in both places, so a non-blank one wins, as written.
    if (!r.differenciant.trimmed().isEmpty())
        r.offre.positionnement.avantage = r.differenciant;
    return r;
}

void Entreprise::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsEntreprise);
}

