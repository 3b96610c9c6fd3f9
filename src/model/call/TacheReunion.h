#pragma once

// A task drawn from an action of a meeting report that falls to the user.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct TacheReunion
{
    QString id;       ///< "tr_", the call's id, "_" and a number
    QString appelId;
    QString texte;
    QString echeance; ///< due day "yyyy-MM-dd"
    QString echeanceDite;
    bool fait = false;
    QString creeLe;

    static std::optional<TacheReunion> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const TacheReunion &) const = default;
};
