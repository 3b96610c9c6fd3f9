#pragma once

// Server-sent events of the messages API, as test servers send them.

#include "ai/EcritureJSON.h"

#include <QByteArray>
#include <QString>

namespace fluxTest {

inline QByteArray evenement(const QByteArray &nom, const QByteArray &donnees)
{
    return "event: " + nom + "\n" + "data: " + donnees + "\n\n";
}

inline QByteArray delta(const QString &texte)
{
    return evenement("content_block_delta",
                     R"({"type":"content_block_delta","index":0,"delta":{"type":"text_delta","text":)"
                         + encoderChaineJSON(texte).toUtf8() + "}}");
}

inline QByteArray debut()
{
    return evenement("message_start",
                     R"({"type":"message_start","message":{"model":"m","usage":{"input_tokens":12}}})")
        + evenement("content_block_start", R"({"type":"content_block_start","index":0,"content_block":{"type":"text","text":""}})")
        + ": ping\n\n" + evenement("ping", R"({"type": "ping"})");
}

inline QByteArray fin(const QByteArray &stopReason = "end_turn", bool arret = true)
{
    QByteArray r = evenement("message_delta", R"({"type":"message_delta","delta":{"stop_reason":")" + stopReason
                                                  + R"("},"usage":{"output_tokens":40}})");
    if (arret)
        r += evenement("message_stop", R"({"type":"message_stop"})");
    return r;
}

/// A whole answer whose text is cut into `morceaux` deltas.
inline QByteArray reponse(const QString &texte, int morceaux = 4, const QByteArray &stopReason = "end_turn")
{
    QByteArray r = debut();
    const qsizetype pas = std::max<qsizetype>(1, texte.size() / morceaux);
    for (qsizetype i = 0; i < texte.size(); i += pas)
        r += delta(texte.mid(i, pas));
    return r + fin(stopReason);
}

} // namespace fluxTest
