#pragma once

// The demo workspace of the shipped rules script, the state the view tests
// and the smoke test run the application against: asked of the shared engine
// once per test program, dated from the moment it was asked.

#include "model/Etat.h"

#include <QByteArray>

namespace kvtest {

/// The demo state as the script writes it (the JSON text of a whole state).
const QByteArray &etatDemoJSON();
/// The same state as the program reads it.
const Etat &etatDemo();

} // namespace kvtest
