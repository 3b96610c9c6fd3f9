#include "model/method/SuiviAppel.h"

#include "ground/ChampsJSON.h"

#include "ground/EcrivainJSON.h"

namespace {
constexpr std::array champsSuiviAppel{
    champ<&SuiviAppel::tempsAuto>("tempsAuto"),
    champ<&SuiviAppel::rappel>("rappel"),
    champ<&SuiviAppel::levier>("levier",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.levier = l.souple<ProfilAcheteurDetecte>(cle);
            if (r.levier && r.levier->levier.isEmpty())
                r.levier.reset();
        }),
    champ<&SuiviAppel::tours>("tours",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            const qint64 tours = l.decoderEntierSouple(cle).value_or(0);
            r.tours = tours < 1 ? 0 : tours;
        }),
};
} // namespace

std::optional<SuiviAppel> SuiviAppel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsSuiviAppel);
}

void SuiviAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsSuiviAppel);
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

