#pragma once

// The raw audio of a call kept on the Mac to be transcribed after the call:
// 16-bit samples, channels interleaved, in the workspace's recordings folder.
// It is removed from the call, and its file deleted, once transcribed.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct AudioDiffere
{
    QString fichier;                ///< file name inside "Enregistrements"
    int canaux = 2;                 ///< 1 (one mixed voice) or 2 (user and other side)
    QString langue = QStringLiteral("fr"); ///< language code for the transcription
    qint64 octetsTranscrits = 0;    ///< bytes at the start of the file already transcribed

    static std::optional<AudioDiffere> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const AudioDiffere &) const = default;
};
