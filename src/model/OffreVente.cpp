#include "model/OffreVente.h"

#include "ground/ChampsJSON.h"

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

namespace {
constexpr std::array champsOffreVente{
    champ<&OffreVente::id>("id"),
    champ<&OffreVente::nom>("nom"),
    champ<&OffreVente::nomCourt>("nomCourt"),
    champ<&OffreVente::couleur>("couleur", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.couleur = CouleurOffre::brutOu(l.decoderTexteSouple(cle), CouleurOffre::Violet); }),
    champ<&OffreVente::entreprise>("entreprise", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.entreprise = l.souple<Entreprise>(cle).value_or(Entreprise()); }),
    champ<&OffreVente::langue>("langue"),
    champ<&OffreVente::registre>("registre", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.registre = RegistreContact::registreValide(l.decoderTexteOptionnel(cle)); }),
    champ<&OffreVente::mention>("mention"),
    champ<&OffreVente::archivee>("archivee"),
    champ<&OffreVente::ordre>("ordre"),
    champ<&OffreVente::creeLe>("creeLe"),
    champ<&OffreVente::majLe>("majLe"),
    champ<&OffreVente::creePar>("creePar"),
    champ<&OffreVente::majPar>("majPar"),
    champ<&OffreVente::proprietaireId>("proprietaireId",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.proprietaireId = l.decoderTexteOptionnel(cle);
            if (r.proprietaireId && r.proprietaireId->trimmed().isEmpty())
                r.proprietaireId.reset();
        }),
    champ<&OffreVente::proprietaireNom>("proprietaireNom"),
};
} // namespace

std::optional<OffreVente> OffreVente::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsOffreVente);
}

void OffreVente::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsOffreVente);
}

