#pragma once

// Reading and writing of records in tests: a record read from a JSON text,
// its written form, and the written form of one of its keys.

#include "model/DocumentJSON.h"
#include "model/EcrivainJSON.h"
#include "model/JSONValeur.h"

#include <QByteArray>
#include <QtGlobal>

namespace kvtest {

/// The record read from `json`; stops the test program when it does not read.
template<typename T>
T lu(const QByteArray &json)
{
    std::optional<T> r = lireJSON<T>(json);
    if (!r)
        qFatal("record did not read: %s", json.constData());
    return *r;
}

/// The compact JSON written by a record.
template<typename T>
QByteArray ecrit(const T &r)
{
    std::optional<std::string> s = ecrireJSON(r);
    if (!s)
        qFatal("record did not write");
    return QByteArray::fromStdString(*s);
}

/// The JSON written under `cle` (keys of objects sorted), or "absent".
template<typename T>
QByteArray champEcrit(const T &r, const QString &cle)
{
    const std::optional<JSONValeur> v = JSONValeur::depuisDonnees(ecrit(r));
    const std::optional<JSONValeur> c = v ? v->valeur(cle) : std::nullopt;
    return c ? c->donneesJSON() : QByteArray("absent");
}

/// Written, read back and written again: equal record, same bytes.
template<typename T>
bool faitAllerRetour(const T &r)
{
    const QByteArray premier = ecrit(r);
    const T relu = lu<T>(premier);
    const QByteArray second = ecrit(relu);
    if (relu == r && second == premier)
        return true;
    qWarning("written: %s\nread back and written: %s", premier.constData(), second.constData());
    return false;
}

} // namespace kvtest
