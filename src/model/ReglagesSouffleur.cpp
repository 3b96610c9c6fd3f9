#include "model/ReglagesSouffleur.h"

#include "ground/ValeurPermise.h"

#include <algorithm>

std::optional<ReglagesSouffleur> ReglagesSouffleur::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    const ReglagesSouffleur defaut;
    ReglagesSouffleur r;
    // No bounds here: zero and negative windows stay as stored.
    r.fenetreContexteSec = l.decoderEntierSouple("fenetreContexteSec").value_or(defaut.fenetreContexteSec);
    r.antiRepetition = l.decoderBooleenSouple("antiRepetition", true);
    r.detection = valeurPermise(l.decoderTexteSouple("detection"), {QLatin1String("off")},
                                defaut.detection);
    r.tailleTexte = valeurPermise(l.decoderTexteSouple("tailleTexte"),
                                  {QLatin1String("petit"), QLatin1String("moyen"), QLatin1String("grand")},
                                  defaut.tailleTexte);
    r.opacite = std::clamp(l.decoderNombreSouple("opacite").value_or(defaut.opacite), opaciteMin,
                           opaciteMax);
    r.modeUneLigne = l.decoderBooleenSouple("modeUneLigne", false);
    r.theme = valeurPermise(l.decoderTexteSouple("theme"),
                            {QLatin1String("sombre"), QLatin1String("clair")}, defaut.theme);
    r.masquerPendantPartageChoisi = l.decoderBooleenSouple("masquerPendantPartageChoisi", false);
    // Without an explicit choice the panel is never hidden during a share.
    r.masquerPendantPartage =
        r.masquerPendantPartageChoisi && l.decoderBooleenSouple("masquerPendantPartage", false);
    r.notifications = l.souple<ReglagesNotificationsAppel>("notifications")
                          .value_or(ReglagesNotificationsAppel());
    r.modeAide = valeurPermise(l.decoderTexteSouple("modeAide"), {QLatin1String("discret")},
                               defaut.modeAide);
    return r;
}

void ReglagesSouffleur::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("fenetreContexteSec", fenetreContexteSec);
    e.champ("antiRepetition", antiRepetition);
    e.champ("detection", detection);
    e.champ("tailleTexte", tailleTexte);
    e.champ("opacite", opacite);
    e.champ("modeUneLigne", modeUneLigne);
    e.champ("theme", theme);
    e.champ("masquerPendantPartage", masquerPendantPartage);
    e.champ("masquerPendantPartageChoisi", masquerPendantPartageChoisi);
    e.champ("animations", animations);
    e.champ("notifications", notifications);
    e.champ("modeAide", modeAide);
    e.finObjet();
}
