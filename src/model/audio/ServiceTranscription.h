#pragma once

// The speech-to-text service of a call. The call session records the service
// of the running call with it; the raw text is also its identifier (the state
// file's "moteur" keys hold it).

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

enum class ServiceTranscription { Deepgram, Soniox };

inline QString texteServiceTranscription(ServiceTranscription id)
{
    return id == ServiceTranscription::Deepgram ? QStringLiteral("deepgram") : QStringLiteral("soniox");
}

/// The service named by its raw text; any other text names none.
inline std::optional<ServiceTranscription> serviceTranscriptionDepuisTexte(const QString &texte)
{
    if (texte == QLatin1String("deepgram"))
        return ServiceTranscription::Deepgram;
    if (texte == QLatin1String("soniox"))
        return ServiceTranscription::Soniox;
    return std::nullopt;
}

/// Every service, in declaration order.
inline QList<ServiceTranscription> tousServicesTranscription()
{
    return {ServiceTranscription::Deepgram, ServiceTranscription::Soniox};
}

inline size_t qHash(ServiceTranscription id, size_t seed = 0)
{
    return qHash(texteServiceTranscription(id), seed);
}
