#pragma once

// Typed readings of the rules script's answers. A record comes back through
// its JSON text and its own tolerant reader; what fails to read follows the
// calling operation's policy (passed on or replaced by its default).

#include "ground/DocumentJSON.h"
#include "ground/JSONValeur.h"

#include <QJSValue>
#include <QList>

#include <optional>

/// A record read from a JSON answer; nothing when it does not read.
template<typename T>
std::optional<T> decoderReponse(const JSONValeur &reponse)
{
    return lireJSON<T>(reponse.donneesJSON());
}

/// The records of an array answer, each read by itself: the elements that do
/// not read are skipped, the others keep their order. Anything but an array
/// gives an empty list.
template<typename T>
QList<T> decoderListeReponse(const JSONValeur &reponse)
{
    QList<T> liste;
    const std::optional<JSONValeur::Tableau> elements = reponse.elements();
    if (!elements)
        return liste;
    for (const JSONValeur &element : *elements) {
        if (std::optional<T> lu = decoderReponse<T>(element))
            liste.append(std::move(*lu));
    }
    return liste;
}

/// A raw answer read as a whole number: only a script number counts,
/// converted to 32 bits; anything else gives `defaut`.
inline int entierReponse(const QJSValue &reponse, int defaut)
{
    return reponse.isNumber() ? reponse.toInt() : defaut;
}
