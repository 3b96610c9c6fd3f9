#pragma once

// The call type and purpose the user chose for one calendar appointment.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ChoixRendezVous
{
    QString cle;   ///< provider, "." and the event's id
    QString type;  ///< call-type id, or empty
    QString but;   ///< purpose, at most 300 characters
    QString debut; ///< appointment start, ISO-8601

    static std::optional<ChoixRendezVous> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ChoixRendezVous &) const = default;
};
