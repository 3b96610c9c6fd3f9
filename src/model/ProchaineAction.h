#pragma once

// What is to be done next with a prospect and by when: a contact's next action,
// and also the next step agreed during a call.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ProchaineAction
{
    QString texte;
    QString echeance; ///< a day "yyyy-MM-dd", an ISO-8601 moment, or empty for none

    static std::optional<ProchaineAction> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ProchaineAction &) const = default;
};
