#pragma once

// What a call keeps about its local recording file.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct EnregistrementAppel
{
    QString fichier;     ///< file name inside the workspace's recordings folder
    double dureeSec = 0; ///< seconds, rounded to one decimal by the recorder
    qint64 taille = 0;   ///< bytes
    bool video = true;   ///< the file has a video track

    static std::optional<EnregistrementAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const EnregistrementAppel &) const = default;
};
