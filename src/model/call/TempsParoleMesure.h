#pragma once

// The talk time of each side of a call, measured live from the voice levels;
// stored on the call when the call ends with some talk counted.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct TempsParoleMesure
{
    double vousSec = 0;   ///< seconds during which the user was talking
    double autresSec = 0; ///< seconds during which the other side was talking

    /// The user's share of talk time in percent, rounded half away from zero;
    /// none while the two sides together have talked 0.5 s or less.
    std::optional<int> partVous() const;

    static std::optional<TempsParoleMesure> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const TempsParoleMesure &) const = default;
};
