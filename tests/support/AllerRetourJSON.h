#pragma once

// Reading and writing of records in tests: a record read from a JSON text,
// its written form, and the written form of one of its keys.

#include "ground/DocumentJSON.h"
#include "ground/EcrivainJSON.h"
#include "ground/JSONValeur.h"

#include <QByteArray>
#include <QString>
#include <QTest>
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

/// Reads T from `json` (extra arguments go to T::depuisJSON), writes it back
/// and gives the compact JSON of the value at `chemin` (keys and list indexes
/// separated by dots; empty for the whole record), or "absent" when the
/// written record has nothing there, or "illisible" when T did not read.
template<typename T, typename... Args>
QString champRelu(const QByteArray &json, const QString &chemin, const Args &...args)
{
    const std::optional<rapidjson::Document> doc = analyserJSON(json);
    if (!doc)
        return QStringLiteral("json invalide");
    const std::optional<T> r = T::depuisJSON(*doc, args...);
    if (!r)
        return QStringLiteral("illisible");
    std::optional<JSONValeur> valeur = JSONValeur::depuisDonnees(ecrit(*r));
    for (const QString &pas : chemin.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        bool index = false;
        const int i = pas.toInt(&index);
        valeur = index && valeur->elements() ? valeur->element(i) : valeur->valeur(pas);
        if (!valeur)
            return QStringLiteral("absent");
    }
    return valeur->texteJSON();
}

/// Written, read back (extra arguments go to T::depuisJSON) and written again:
/// equal record, same bytes.
template<typename T, typename... Args>
bool faitAllerRetour(const T &r, const Args &...args)
{
    const QByteArray premier = ecrit(r);
    const std::optional<rapidjson::Document> doc = analyserJSON(premier);
    const std::optional<T> relu = doc ? T::depuisJSON(*doc, args...) : std::nullopt;
    if (relu && *relu == r && ecrit(*relu) == premier)
        return true;
    qWarning("written: %s\nread back and written: %s", premier.constData(),
             relu ? ecrit(*relu).constData() : "(unreadable)");
    return false;
}

/// The same as a test check.
template<typename T, typename... Args>
void verifierAllerRetour(const T &r, const Args &...args)
{
    QVERIFY(faitAllerRetour(r, args...));
}

} // namespace kvtest
