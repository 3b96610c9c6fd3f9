#pragma once

// Reading one member of a JSON object by its kind.

#include "ground/JSONValeur.h"

#include <optional>

/// The member's text when it is a JSON string.
inline std::optional<QString> texteMembre(const JSONValeur &objet, const QString &cle)
{
    const std::optional<JSONValeur> v = objet.valeur(cle);
    return v ? v->texteBrut() : std::nullopt;
}

/// The member read as a flag (boolean, number, "true"/"false").
inline std::optional<bool> booleenMembre(const JSONValeur &objet, const QString &cle)
{
    const std::optional<JSONValeur> v = objet.valeur(cle);
    return v ? v->lireBooleen() : std::nullopt;
}
