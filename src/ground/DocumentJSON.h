#pragma once

// Parsing of JSON text into the tree that record decoders read, and the
// reading of whole records from bytes.

#include "ground/DecodageSouple.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <type_traits>

#include <rapidjson/document.h>

/// Parses UTF-8 JSON text; nullopt when it is not one valid JSON document.
/// Numbers are read at full precision so that written doubles read back equal.
std::optional<rapidjson::Document> analyserJSON(QByteArrayView texte);
/// Same for a QByteArray, whose bytes always end with a NUL: the parser then
/// takes its faster path for NUL-terminated text.
std::optional<rapidjson::Document> analyserJSON(const QByteArray &texte);
inline std::optional<rapidjson::Document> analyserJSON(const char *texte)
{
    return analyserJSON(QByteArrayView(texte));
}

/// A record read from JSON bytes with its own tolerant reader; nullopt when the
/// text is not JSON or the record cannot be read from its root.
template<typename T, typename Texte>
    requires std::is_same_v<Texte, QByteArray> || std::is_same_v<Texte, QByteArrayView>
std::optional<T> lireJSON(const Texte &texte)
{
    std::optional<rapidjson::Document> doc = analyserJSON(texte);
    if (!doc)
        return std::nullopt;
    return T::depuisJSON(*doc);
}

template<typename T>
std::optional<T> lireJSON(const char *texte)
{
    return lireJSON<T>(QByteArrayView(texte));
}

/// Rewrites JSON text with its object keys sorted (byte order) and, when
/// asked, indented by two spaces; nullopt when the text is not JSON.
std::optional<QByteArray> reformaterJSON(QByteArrayView texte, bool indente);
