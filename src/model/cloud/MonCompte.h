#pragma once

// The reply of the backend's account procedure. Here only its speech-to-text
// part, the object under the key "transcription".

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct MonCompte
{
    /// The speech-to-text engine the backend assigns to the account. Read
    /// strictly: a "moteur" that is neither a text nor null fails the object.
    struct Transcription
    {
        std::optional<QString> service; ///< the speech-to-text service, key "moteur"

        static std::optional<Transcription> depuisJSON(const NoeudJSON &v);
        void versJSON(EcrivainJSON &e) const;
        bool operator==(const Transcription &) const = default;
    };
};
