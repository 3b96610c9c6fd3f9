#pragma once

// The JSON text of what the engine sends to the rules script. Records travel
// as one text holding their JSON, never as script objects: keys sorted at
// every level, slashes not escaped, UTF-8 read back as text.

#include "ground/DocumentJSON.h"
#include "ground/EcrivainJSON.h"
#include "ground/JSONValeur.h"

#include <QString>

#include <exception>

/// A record that has no JSON form (it holds a number that is not finite).
class ErreurEncodageJSON : public std::exception
{
public:
    /// The French sentence shown when a push or an operation cannot send it.
    QString texte() const;
    const char *what() const noexcept override;
};

/// Compact JSON bytes with every object's keys sorted.
QString texteJSONTrie(const std::string &json);

/// The JSON text of a record or of a list of records; throws
/// `ErreurEncodageJSON` when the record cannot be encoded.
template<typename T>
QString texteJSON(const T &valeur)
{
    EcrivainJSON e;
    e.valeur(valeur);
    if (!e.ok())
        throw ErreurEncodageJSON();
    return texteJSONTrie(e.resultat());
}

/// The JSON text of a generic value: already sorted; never throws (a value
/// holding a number that is not finite gives "null").
inline QString texteJSON(const JSONValeur &valeur)
{
    return valeur.texteJSON();
}
