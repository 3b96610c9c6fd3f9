#include "model/demarchage/AppelDemarchage.h"

#include "ground/ChampsJSON.h"

QString texteEtatCarte(EtatCarte etat)
{
    switch (etat) {
    case EtatCarte::Ajoute:
        return QStringLiteral("ajoute");
    case EtatCarte::NonCree:
        return QStringLiteral("non_cree");
    case EtatCarte::Maj:
        return QStringLiteral("maj");
    case EtatCarte::Inchange:
        return QStringLiteral("inchange");
    }
    return {};
}

std::optional<EtatCarte> etatCarteDepuisTexte(const QString &texte)
{
    for (EtatCarte e : {EtatCarte::Ajoute, EtatCarte::NonCree, EtatCarte::Maj, EtatCarte::Inchange}) {
        if (texteEtatCarte(e) == texte)
            return e;
    }
    return std::nullopt;
}

namespace {
constexpr std::array champsProspectionAppel{
    champ<&ProspectionAppel::sessionId>("sessionId"),
    champ<&ProspectionAppel::niche>("niche"),
    champ<&ProspectionAppel::profilClientId>("profilClientId"),
    champ<&ProspectionAppel::liste>("liste",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // Only a true flag means anything: a call outside the queue has no flag.
            if (l.decoderBooleenStrict(cle) == true)
                r.liste = true;
        }),
    champ<&ProspectionAppel::carte>("carte",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // An unknown card state counts as undecided, so the card shows again.
            if (std::optional<QString> carte = l.decoderTexteOptionnel(cle); carte && etatCarteDepuisTexte(*carte))
                r.carte = carte;
        }),
};
} // namespace

std::optional<ProspectionAppel> ProspectionAppel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsProspectionAppel);
}

void ProspectionAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsProspectionAppel);
}

