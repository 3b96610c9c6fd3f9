#include "model/ReglagesSouffleur.h"

#include "ground/ChampsJSON.h"
#include "ground/ValeurPermise.h"

#include <algorithm>

namespace {
using R = ReglagesSouffleur;
constexpr std::array champsReglagesSouffleur{
    // No bounds here: zero and negative windows stay as stored.
    champ<&R::fenetreContexteSec>("fenetreContexteSec"),
    champ<&R::antiRepetition>("antiRepetition"),
    champ<&R::detection>("detection",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.detection = valeurPermise(l.decoderTexteSouple(cle), {QLatin1String("off")}, r.detection);
        }),
    champ<&R::tailleTexte>("tailleTexte",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.tailleTexte = valeurPermise(l.decoderTexteSouple(cle),
                                          {QLatin1String("petit"), QLatin1String("moyen"), QLatin1String("grand")},
                                          r.tailleTexte);
        }),
    champ<&R::opacite>("opacite",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.opacite = std::clamp(l.decoderNombreSouple(cle).value_or(r.opacite), R::opaciteMin, R::opaciteMax);
        }),
    champ<&R::modeUneLigne>("modeUneLigne"),
    champ<&R::theme>("theme",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.theme = valeurPermise(l.decoderTexteSouple(cle), {QLatin1String("sombre"), QLatin1String("clair")},
                                    r.theme);
        }),
    champ<&R::masquerPendantPartage>("masquerPendantPartage"),
    champ<&R::masquerPendantPartageChoisi>("masquerPendantPartageChoisi"),
    // Animations are off after every reading.
    champEcritSeulement<&R::animations>("animations"),
    champ<&R::notifications>("notifications",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.notifications = l.souple<ReglagesNotificationsAppel>(cle).value_or(ReglagesNotificationsAppel());
        }),
    champ<&R::modeAide>("modeAide",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.modeAide = valeurPermise(l.decoderTexteSouple(cle), {QLatin1String("discret")}, r.modeAide);
        }),
};
} // namespace

std::optional<ReglagesSouffleur> ReglagesSouffleur::depuisJSON(const NoeudJSON &v)
{
    std::optional<ReglagesSouffleur> r = lireEnregistrement(v, champsReglagesSouffleur);
    // Without an explicit choice the panel is never hidden during a share.
    if (r)
        r->masquerPendantPartage = r->masquerPendantPartageChoisi && r->masquerPendantPartage;
    return r;
}

void ReglagesSouffleur::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReglagesSouffleur);
}
