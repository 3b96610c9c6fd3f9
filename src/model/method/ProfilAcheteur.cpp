#include "model/method/ProfilAcheteur.h"

#include "ground/ChampsJSON.h"

#include "model/method/EcritureMethode.h"
#include "ground/EcrivainJSON.h"

using ecritureMethode::champNonVide;

namespace {
constexpr std::array champsProfilAcheteurDetecte{
    champ<&ProfilAcheteurDetecte::levier>("levier"),
    champ<&ProfilAcheteurDetecte::second>("second"),
    champ<&ProfilAcheteurDetecte::preuve>("preuve"),
};
} // namespace

std::optional<ProfilAcheteurDetecte> ProfilAcheteurDetecte::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsProfilAcheteurDetecte);
}

void ProfilAcheteurDetecte::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsProfilAcheteurDetecte);
}

namespace {
constexpr std::array champsProfilAcheteurContact{
    champ<&ProfilAcheteurContact::levier>("levier"),
    champSiNonVide<&ProfilAcheteurContact::second>("second"),
    champSiNonVide<&ProfilAcheteurContact::preuve>("preuve"),
    champ<&ProfilAcheteurContact::date>("date"),
    champ<&ProfilAcheteurContact::appelId>("appelId"),
    champ<&ProfilAcheteurContact::source>("source"),
};
} // namespace

std::optional<ProfilAcheteurContact> ProfilAcheteurContact::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsProfilAcheteurContact);
}

void ProfilAcheteurContact::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsProfilAcheteurContact);
}

void ProfilAcheteurContact::choisirLevier(std::optional<ProfilAcheteurContact> &profil, const QString &levier,
                                          const QString &date)
{
    if (levier.isEmpty()) {
        profil.reset();
        return;
    }
    ProfilAcheteurContact p;
    p.levier = levier;
    if (profil && profil->levier == levier)
        p.preuve = profil->preuve;
    p.date = date;
    p.source = QStringLiteral("main");
    profil = std::move(p);
}

bool ProfilAcheteurContact::appliquerLevierDetecte(std::optional<ProfilAcheteurContact> &profil,
                                                   const ProfilAcheteurDetecte &detecte,
                                                   const std::optional<QString> &appelId, const QString &source,
                                                   const std::optional<QString> &date, const QString &maintenant)
{
    if (detecte.levier.isEmpty())
        return false;
    // A call id is never stored as an empty text.
    const std::optional<QString> appel = appelId && !appelId->isEmpty() ? appelId : std::nullopt;
    if (profil && profil->source == QLatin1String("main") && !profil->levier.isEmpty())
        return false;
    const QString second = detecte.second == detecte.levier ? QString() : detecte.second;
    if (profil && profil->levier == detecte.levier && profil->second == second && profil->appelId == appel)
        return false;
    ProfilAcheteurContact p;
    p.levier = detecte.levier;
    p.second = second;
    p.preuve = detecte.preuve;
    p.date = date.value_or(maintenant);
    p.appelId = appel;
    p.source = source;
    profil = std::move(p);
    return true;
}
