#pragma once

// The speech-to-text engine of a call; its text form is what the backend and
// the call record carry ("deepgram", "soniox").

#include <QString>

enum class IdMoteur { Deepgram, Soniox };

inline QString texteIdMoteur(IdMoteur id)
{
    return id == IdMoteur::Deepgram ? QStringLiteral("deepgram") : QStringLiteral("soniox");
}
