#pragma once

// Why a capture could not start, with the French sentence shown to the user.

#include <QString>

struct ErreurCaptureAudio
{
    enum class Cas {
        Indisponible,
        MicroRefuse,
        AucunMicro,
        MicroIndisponible,
        EcranRefuse,
        AucunEcran,
        SonMacIndisponible,
    };
    Cas cas = Cas::Indisponible;

    QString message() const;
    bool operator==(const ErreurCaptureAudio &) const = default;
};
