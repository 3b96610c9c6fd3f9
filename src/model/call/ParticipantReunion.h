#pragma once

// One person of a meeting, stored on the call: a pipeline contact or a member
// of the user's team, with the name shown when it was added.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ParticipantReunion
{
    QString genre = QStringLiteral("contact"); ///< "contact" or "equipe"
    QString refId; ///< the contact's identifier or the member's user identifier
    QString nom;

    /// Identity of the participant: `genre`, ":" and `refId`.
    QString id() const { return genre + QLatin1Char(':') + refId; }

    static std::optional<ParticipantReunion> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ParticipantReunion &) const = default;
};
