#pragma once

// Strict readings, for the few fields whose whole value is dropped when one
// element is of another kind (a list of whole numbers holding a text, a
// dictionary holding one value that is not an object...). The tolerant readers
// of DecodageSouple.h are the rule; these are the stated exceptions.

#include "ground/DecodageSouple.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

/// A JSON number with no fractional part that fits in 64 bits; nothing else.
std::optional<qint64> lireEntierStrict(const NoeudJSON &v);

/// An array of whole numbers only (lireEntierStrict); nullopt otherwise.
std::optional<QList<qint64>> lireListeEntiersStricte(const NoeudJSON &v);

/// An array of JSON strings only; nullopt otherwise.
std::optional<QStringList> lireListeChainesStricte(const NoeudJSON &v);

/// A JSON string only.
std::optional<QString> lireChaineStricte(const NoeudJSON &v);

/// An object whose every value reads with `lire`; one value that does not
/// read makes the whole dictionary unreadable. Keys are kept as they are.
template<typename T, typename Lire>
std::optional<QMap<QString, T>> lireDictionnaireStrict(const NoeudJSON &v, Lire lire)
{
    if (!v.IsObject())
        return std::nullopt;
    QMap<QString, T> resultat;
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
        std::optional<T> valeur = lire(it->value);
        if (!valeur)
            return std::nullopt;
        resultat.insert(texteDe(it->name), std::move(*valeur));
    }
    return resultat;
}

/// The same under a key of an object; nullopt when the key is missing or null.
template<typename T, typename Lire>
std::optional<QMap<QString, T>> lireDictionnaireStrict(const LecteurJSON &l, std::string_view cle,
                                                       Lire lire)
{
    const NoeudJSON *v = l.trouver(cle);
    if (!v)
        return std::nullopt;
    return lireDictionnaireStrict<T>(*v, lire);
}
