#pragma once

// The speech-to-text engine of a call. The call session records the engine
// of the running call with it; the raw text is also its identifier.

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

enum class IdMoteur { Deepgram, Soniox };

inline QString texteIdMoteur(IdMoteur id)
{
    return id == IdMoteur::Deepgram ? QStringLiteral("deepgram") : QStringLiteral("soniox");
}

/// The engine named by its raw text; any other text names none.
inline std::optional<IdMoteur> idMoteurDepuisTexte(const QString &texte)
{
    if (texte == QLatin1String("deepgram"))
        return IdMoteur::Deepgram;
    if (texte == QLatin1String("soniox"))
        return IdMoteur::Soniox;
    return std::nullopt;
}

/// Every engine, in declaration order.
inline QList<IdMoteur> tousIdMoteur()
{
    return {IdMoteur::Deepgram, IdMoteur::Soniox};
}

inline size_t qHash(IdMoteur id, size_t seed = 0)
{
    return qHash(texteIdMoteur(id), seed);
}
