#pragma once

// Provisional form of this record: it keeps the whole JSON object it was read
// from, so a state read then written loses nothing until the record's own
// fields are in place.

#include "model/DecodageSouple.h"
#include "model/EcrivainJSON.h"
#include "model/JSONValeur.h"

#include <optional>

struct Reglages
{

    JSONValeur autres; ///< the other members, written back unchanged

    /// The settings of a new workspace.
    static Reglages parDefaut() { return {}; }
    static std::optional<Reglages> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Reglages &) const = default;
};
