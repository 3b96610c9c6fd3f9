#pragma once

// Parsing of JSON text into the tree that record decoders read, and the
// reading of whole records from bytes.

#include "ground/DecodageSouple.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <type_traits>

#include <rapidjson/document.h>

/// The deepest nesting of arrays and objects a JSON text may have to be read:
/// far above any record we write, low enough that no reader of the tree (all
/// recursive) runs out of stack.
inline constexpr int profondeurMaxJSON = 256;
/// The same for a whole state (its file, a backup): every value it holds was
/// read on its own under `profondeurMaxJSON` and then placed a few levels down,
/// so a state written from them always reads back.
inline constexpr int profondeurMaxEtat = 2 * profondeurMaxJSON;

/// Parses UTF-8 JSON text; nullopt when it is not one valid JSON document, holds
/// a NUL byte or nests deeper than `profondeurMax`. Numbers are read at full
/// precision so that written doubles read back equal; one beyond the range of
/// double reads as null and a lone UTF-16 surrogate escape as U+FFFD, so such
/// a value never costs the rest of the document. The parse stops at the depth
/// limit before going deeper: no input can exhaust the thread's stack.
std::optional<rapidjson::Document> analyserJSON(QByteArrayView texte, int profondeurMax = profondeurMaxJSON);
/// Same for a QByteArray, parsed in place when its storage leaves room past
/// its end for the parser's 16-byte scans, else from a padded copy.
std::optional<rapidjson::Document> analyserJSON(const QByteArray &texte, int profondeurMax = profondeurMaxJSON);
inline std::optional<rapidjson::Document> analyserJSON(const char *texte)
{
    return analyserJSON(QByteArrayView(texte));
}

/// A record read from JSON bytes with its own tolerant reader; nullopt when the
/// text is not JSON or the record cannot be read from its root.
template<typename T, typename Texte>
    requires std::is_same_v<Texte, QByteArray> || std::is_same_v<Texte, QByteArrayView>
std::optional<T> lireJSON(const Texte &texte, int profondeurMax = profondeurMaxJSON)
{
    std::optional<rapidjson::Document> doc = analyserJSON(texte, profondeurMax);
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
