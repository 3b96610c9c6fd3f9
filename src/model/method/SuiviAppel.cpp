#include "model/method/SuiviAppel.h"

#include "ground/ChampsJSON.h"

#include "ground/EcrivainJSON.h"

std::optional<SuiviAppel> SuiviAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    SuiviAppel s;
    s.tempsAuto = l.decoderListeTextes("tempsAuto");
    s.rappel = l.decoderTexteSouple("rappel");
    s.levier = l.souple<ProfilAcheteurDetecte>("levier");
    if (s.levier && s.levier->levier.isEmpty())
        s.levier.reset();
    const qint64 tours = l.decoderEntierSouple("tours").value_or(0);
    s.tours = tours < 1 ? 0 : tours;
    return s;
}

void SuiviAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("tempsAuto", tempsAuto);
    e.champ("rappel", rappel);
    e.champ("levier", levier);
    e.champ("tours", tours);
    e.finObjet();
}

namespace {
constexpr std::array champsScoreDetail{
    champ<&ScoreDetail::competences>("competences"),
    champ<&ScoreDetail::deroule>("deroule"),
    champ<&ScoreDetail::qualification>("qualification"),
    champ<&ScoreDetail::framework>("framework"),
    champ<&ScoreDetail::part>("part"),
};
} // namespace

std::optional<ScoreDetail> ScoreDetail::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsScoreDetail);
}

void ScoreDetail::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsScoreDetail);
}

