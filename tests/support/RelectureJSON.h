#pragma once

// Helpers for record tests: read a record from JSON text, write it back and
// look at one written value; check that a record survives a write and a read
// and that writing is byte-stable.

#include "model/DocumentJSON.h"
#include "model/EcrivainJSON.h"
#include "model/JSONValeur.h"

#include <QByteArray>
#include <QString>
#include <QTest>

namespace kvtest {

/// The record's compact JSON form as bytes (empty when it cannot be written).
template<typename T>
QByteArray ecrit(const T &r)
{
    const std::optional<std::string> json = ecrireJSON(r);
    return json ? QByteArray::fromStdString(*json) : QByteArray();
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

/// Writing then reading gives an equal record, and writing it again gives the
/// same bytes.
template<typename T, typename... Args>
void verifierAllerRetour(const T &r, const Args &...args)
{
    const QByteArray premier = ecrit(r);
    QVERIFY(!premier.isEmpty());
    const std::optional<rapidjson::Document> doc = analyserJSON(premier);
    QVERIFY(doc.has_value());
    const std::optional<T> relu = T::depuisJSON(*doc, args...);
    QVERIFY(relu.has_value());
    QVERIFY2(*relu == r, premier.constData());
    QCOMPARE(ecrit(*relu), premier);
}

} // namespace kvtest
