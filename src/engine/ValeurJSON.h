#pragma once

// The generic JSON value of a record: the record encoded as its JSON text
// (the state as the state file writes it, an analysis, a brief...) and read
// back as a `JSONValeur`, for the places that compare or edit records as
// plain JSON.

#include "engine/TexteJSON.h"
#include "ground/JSONValeur.h"

/// Throws `ErreurEncodageJSON` when the record cannot be encoded.
template<typename T>
JSONValeur valeurJSONDe(const T &enregistrement)
{
    std::optional<JSONValeur> valeur = JSONValeur::depuisTexte(texteJSON(enregistrement));
    if (!valeur)
        throw ErreurEncodageJSON();
    return std::move(*valeur);
}
