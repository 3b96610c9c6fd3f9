#include "model/method/ProfilAcheteur.h"

#include "model/method/EcritureMethode.h"
#include "ground/EcrivainJSON.h"

using ecritureMethode::champNonVide;

std::optional<ProfilAcheteurDetecte> ProfilAcheteurDetecte::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ProfilAcheteurDetecte p;
    p.levier = l.decoderTexteSouple("levier");
    p.second = l.decoderTexteSouple("second");
    p.preuve = l.decoderTexteSouple("preuve");
    return p;
}

void ProfilAcheteurDetecte::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("levier", levier);
    e.champ("second", second);
    e.champ("preuve", preuve);
    e.finObjet();
}

std::optional<ProfilAcheteurContact> ProfilAcheteurContact::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ProfilAcheteurContact p;
    p.levier = l.decoderTexteSouple("levier");
    p.second = l.decoderTexteSouple("second");
    p.preuve = l.decoderTexteSouple("preuve");
    p.date = l.decoderTexteSouple("date");
    p.appelId = l.decoderTexteOptionnel("appelId");
    p.source = l.decoderTexteSouple("source");
    return p;
}

void ProfilAcheteurContact::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("levier", levier);
    champNonVide(e, "second", second);
    champNonVide(e, "preuve", preuve);
    e.champ("date", date);
    e.champ("appelId", appelId);
    e.champ("source", source);
    e.finObjet();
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
