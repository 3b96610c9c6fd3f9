#pragma once

// Reading and writing helpers shared by the engine's record tests.

#include "ground/DocumentJSON.h"
#include "ground/EcrivainJSON.h"

#include <QByteArray>

namespace outilsJSON {

/// The record written to compact JSON.
template<typename T>
QByteArray ecrit(const T &valeur)
{
    const std::optional<std::string> s = ecrireJSON(valeur);
    return s ? QByteArray::fromStdString(*s) : QByteArray("<non fini>");
}

/// The record read from `json` then written again; "<illisible>" when it does not read.
template<typename T>
QByteArray relu(const QByteArray &json)
{
    const std::optional<T> r = lireJSON<T>(json);
    return r ? ecrit(*r) : QByteArray("<illisible>");
}

/// Written then read back.
template<typename T>
std::optional<T> allerRetour(const T &valeur)
{
    return lireJSON<T>(ecrit(valeur));
}

} // namespace outilsJSON
