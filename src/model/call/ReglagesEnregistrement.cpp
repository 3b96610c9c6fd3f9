#include "model/call/ReglagesEnregistrement.h"

#include "ground/ChampsJSON.h"

namespace {

QString mentionFrancaise()
{
    return QStringLiteral(
        "Pour un compte rendu fidèle, cet échange sera enregistré (vidéo et audio) avec Korvalis. "
        "L'enregistrement reste privé et ne sert qu'au suivi de notre échange. Si vous préférez "
        "qu'il ne le soit pas, dites-le simplement en début d'appel.");
}

QString mentionAnglaise()
{
    return QStringLiteral(
        "To keep an accurate record, this meeting will be recorded (video and audio) with Korvalis. "
        "The recording stays private and is only used to follow up on our conversation. If you'd "
        "rather it not be recorded, just say so at the start of the call.");
}

} // namespace

CibleEnregistrement CibleEnregistrement::ecran()
{
    CibleEnregistrement c;
    c.type = QStringLiteral("ecran");
    return c;
}

namespace {
constexpr std::array champsCibleEnregistrement{
    champ<&CibleEnregistrement::type>("type"),
    champ<&CibleEnregistrement::bundleId>("bundleId"),
    champ<&CibleEnregistrement::nomApp>("nomApp"),
    champ<&CibleEnregistrement::titre>("titre"),
};
} // namespace

std::optional<CibleEnregistrement> CibleEnregistrement::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsCibleEnregistrement);
}

void CibleEnregistrement::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsCibleEnregistrement);
}

QString mentionParDefaut(const QString &langue)
{
    return langue == QLatin1String("en") ? mentionAnglaise() : mentionFrancaise();
}

ReglagesEnregistrement ReglagesEnregistrement::parDefaut(const QString &langue)
{
    ReglagesEnregistrement r;
    r.mention = mentionParDefaut(langue);
    return r;
}

std::optional<ReglagesEnregistrement> ReglagesEnregistrement::depuisJSON(const NoeudJSON &v,
                                                                         const QString &langue)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ReglagesEnregistrement r = parDefaut(langue);
    r.choisi = l.decoderBooleenSouple("choisi", false);
    // Recording stays on until the user has made an explicit choice.
    r.actif = r.choisi ? l.decoderBooleenSouple("actif", true) : true;
    const QString mention = l.decoderTexteSouple("mention").trimmed();
    if (!mention.isEmpty() && mention != mentionFrancaise() && mention != mentionAnglaise())
        r.mention = mention;
    return r;
}

void ReglagesEnregistrement::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("actif", actif);
    e.champ("choisi", choisi);
    e.champ("mention", mention);
    e.champ("cible", cible);
    e.finObjet();
}
