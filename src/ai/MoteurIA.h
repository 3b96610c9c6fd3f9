#pragma once

// The two small decisions the messages-API call asks of the rules script
// about the provider's errors; the request, the in-call payload and the demo
// answers are the engine's own operations (engine/OperationsAppel.h,
// engine/OperationsAnalyse.h).

#include "engine/Moteur.h"

#include <QString>

namespace moteurIA {

/// A script function of one text argument read as a flag; any engine error is false.
bool appelerBooleen(Moteur &moteur, const QString &fonction, const QString &argument);

} // namespace moteurIA
