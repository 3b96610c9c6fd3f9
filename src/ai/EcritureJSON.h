#pragma once

// Small writers of JSON text for the assistant's tool-use requests. Content
// received from the model (thinking with its signature, tool inputs, blocks of
// unknown types) must go back byte for byte, and members keep a fixed order,
// so these messages are written piece by piece rather than through a value.

#include "ground/JSONValeur.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

/// A JSON string literal, quotes included; "/" and non-ASCII stay as they
/// are. A text that cannot be encoded (a lone surrogate) gives "".
QString encoderChaineJSON(const QString &texte);
/// One object from (key, value) members in the given order; keys are encoded,
/// values are JSON text written unchanged. No white space.
QString composerObjetJSON(const QList<QPair<QString, QString>> &membres);
/// A tool_use content block; `entree` is the input's JSON text, unchanged.
QString composerToolUse(const QString &id, const QString &nom, const QString &entree);
/// A tool_result content block; "is_error":true only when `erreur`.
QString composerToolResult(const QString &id, const QString &contenu, bool erreur);
/// The value of a streamed tool input, only when it is a JSON object.
std::optional<JSONValeur> lireEntreeOutil(const QString &texte);
/// Spaces, tabs and line breaks removed at both ends.
QString retirerBlancs(const QString &texte);
