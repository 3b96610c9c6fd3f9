#pragma once

// Turns a message of Deepgram's live service into transcript segments. The two
// sides are told apart by channel on two-channel audio (microphone, then the
// computer's sound), by Deepgram's speaker numbers on one channel. On the
// prospect's side, far-side voices are numbered 1, 2, 3 in the order each is
// first heard for at least three words.

#include "audio/SegmentLive.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QMap>

/// Numbering of the prospect-side voices: service speaker number -> voice
/// number from 1. Kept for a whole run, reconnections included.
struct VoixProspect
{
    QMap<qint64, qint64> numeros;
    bool operator==(const VoixProspect &) const = default;
};

struct ResultatDeepgram
{
    bool estResultat = false;
    QList<SegmentLive> segments;
};

/// Seconds (a JSON number) to whole milliseconds, halves away from zero; 0 when
/// missing, not a number or not finite.
qint64 millisecondes(const QJsonValue &secondes);
/// "prospect" for a speaker number other than 0, else "vous".
QString locuteurDuMot(const QJsonValue &speaker);

ResultatDeepgram analyserMessageDeepgram(const QByteArray &texte, int canaux, qint64 decalageMs, VoixProspect &voix);

QList<SegmentLive> segmentsProspect(const QJsonArray &mots, const QString &transcript, bool final,
                                    qint64 debutMs, qint64 finMs, qint64 decalageMs, VoixProspect &voix);
