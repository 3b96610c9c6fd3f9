#pragma once

// Settings of the floating prompter panel: how much of the conversation the
// in-call help sees, how objections are signalled, how the panel looks, and
// which prompts it shows.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "model/prompter/ReglagesNotificationsAppel.h"

#include <optional>

struct ReglagesSouffleur
{
    /// Seconds of recent conversation given as context to the in-call help.
    qint64 fenetreContexteSec = 180;
    bool antiRepetition = true;
    QString detection = QStringLiteral("suggerer");  ///< "suggerer" or "off"
    QString tailleTexte = QStringLiteral("moyen");   ///< "petit", "moyen" or "grand"
    double opacite = 0.96;                           ///< 0.6 to 1.0
    bool modeUneLigne = false;
    QString theme = QStringLiteral("sombre");        ///< "sombre" or "clair"
    bool masquerPendantPartage = false;
    bool masquerPendantPartageChoisi = false;
    bool animations = false; ///< never read back: off after every reading
    ReglagesNotificationsAppel notifications;
    QString modeAide = QStringLiteral("guide");      ///< "guide" or "discret"

    static constexpr double opaciteMin = 0.6;
    static constexpr double opaciteMax = 1.0;

    static std::optional<ReglagesSouffleur> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesSouffleur &) const = default;
};
