#pragma once

// The two rules that turn what a call screen asked for into what the call
// uses: the audio source (a telephone call or type hears both voices through
// the microphone; anything else but the demo and a practice call captures the
// microphone and the computer's sound) and the sales method (the workspace
// default when none is asked, else the asked one when it exists, else the
// method of the offer the call belongs to).

#include "model/call/ConfigAppel.h"

#include <QString>

class Store;

namespace resolutionAppel {

QString resoudreSource(const QString &source, const QString &type);

/// Read against the store's current state.
QString resoudreMethode(const Store &store, const QString &methode, const ConfigAppel &config);

} // namespace resolutionAppel
