#pragma once

// Provisional form of this record: it keeps the whole JSON object it was read
// from, so a state read then written loses nothing until the record's own
// fields are in place.

#include "model/DecodageSouple.h"
#include "model/EcrivainJSON.h"
#include "model/JSONValeur.h"

#include <optional>

struct Appel
{
    QString id;
    std::optional<QString> offreId;
    JSONValeur autres; ///< the other members, written back unchanged

    static std::optional<Appel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Appel &) const = default;
};
