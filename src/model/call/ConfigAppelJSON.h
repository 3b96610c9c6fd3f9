#pragma once

// The JSON form of a call's description. Unlike the stored records, it is read
// strictly: a description handed from one screen to the start of a call must
// be whole, so a missing or mistyped key fails the reading with a sentence
// saying which key, and nothing is defaulted. Optional keys may be absent or
// null; keys that are not the description's are ignored.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "model/call/ConfigAppel.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace configAppel {

/// The description, or the reason it cannot be read.
using Lecture = std::variant<ConfigAppel, QString>;

Lecture depuisJSON(const NoeudJSON &v);
Lecture depuisDonnees(const QByteArray &json);

/// The sixteen keys in their order; absent optionals left out.
void versJSON(const ConfigAppel &config, EcrivainJSON &e);
QByteArray versDonnees(const ConfigAppel &config);

} // namespace configAppel
