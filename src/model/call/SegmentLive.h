#pragma once

// One segment of live transcript, as every producer of transcript hands it to
// the call session: the live engines, the transcription after the call and
// the practice players. Provisional segments are replaced by later segments of the
// same utterance; settled ones are kept. Times are milliseconds of the audio
// the producer received.

#include <QHash>
#include <QString>

#include <optional>

struct SegmentLive
{
    QString locuteur; ///< "vous" (the salesperson) or "prospect"
    QString texte;
    bool final = false;
    qint64 debutMs = 0;
    qint64 finMs = 0;
    /// Number of the far-side voice when the engine tells several apart.
    std::optional<qint64> interlocuteur;

    bool operator==(const SegmentLive &) const = default;
};

inline size_t qHash(const SegmentLive &s, size_t seed = 0)
{
    return qHashMulti(seed, s.locuteur, s.texte, s.final, s.debutMs, s.finMs,
                      s.interlocuteur.has_value(), s.interlocuteur.value_or(0));
}
