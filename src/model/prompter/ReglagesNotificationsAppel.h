#pragma once

// Which kinds of in-call prompts the prompter shows. Every switch is on until
// the user turns it off, so a missing or unreadable value reads as on.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ReglagesNotificationsAppel
{
    bool tempsParole = true; ///< talk-time coaching
    bool qualification = true;
    bool prochaineEtape = true;
    bool questionOubliee = true;
    bool conseilsIA = true;
    bool ressources = true;

    static std::optional<ReglagesNotificationsAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesNotificationsAppel &) const = default;
};
