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
    /// The offer whose data the pages show: empty for the default offer, "*"
    /// for all offers, else the id of an offer.
    QString offreAffichee;
    /// The offer being configured: empty for the default offer, else an offer id.
    QString offreConfig;

    JSONValeur autres; ///< the other members, written back unchanged

    /// The settings of a new workspace.
    static Reglages parDefaut() { return {}; }
    static std::optional<Reglages> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Reglages &) const = default;
};
