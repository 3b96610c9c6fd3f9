#pragma once

// What the call session needs of the audio side, as small interfaces of its
// own: the application builds them over the real capture and speech-to-text
// engines, tests over fakes of the capture or the real engines on a loopback
// server. The session never sees an engine class.

#include "model/ElementsAppel.h"
#include "model/call/AudioDiffere.h"
#include "model/call/SegmentLive.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

/// A transcription of the call: a live engine or the writer of the audio kept
/// for after the call. Lives on the main thread; `envoyer` is called from the
/// capture's thread and never blocks.
class TranscripteurAppel
{
public:
    using RappelSegment = std::function<void(const SegmentLive &)>;
    using RappelEtat = std::function<void(const QString &)>;
    /// No text: audio may flow. A text: the sentence to show (empty when the
    /// start was cut short and nothing needs showing).
    using RappelDemarrage = std::function<void(const std::optional<QString> &)>;

    virtual ~TranscripteurAppel() = default;
    virtual void demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                          RappelDemarrage fini) = 0;
    virtual void envoyer(const QByteArray &morceau) = 0;
    /// Closes and calls `fini` once every piece it produced was delivered.
    virtual void terminer(std::function<void()> fini) = 0;
    /// Closes without waiting.
    virtual void arreter() = 0;
    /// The audio left for a transcription after the call: the whole call for
    /// the deferred writer, the stretch from a cut on for a live engine.
    virtual std::optional<AudioDiffere> audioDiffere() const { return std::nullopt; }
    /// For the writer of a deferred call: flushes what was queued to disk and
    /// gives the bytes written; -1 for a live engine.
    virtual qint64 synchroniser() { return -1; }
    /// Told on the main thread with the sentence to show when the audio kept
    /// on disk can no longer be written.
    std::function<void(const QString &)> surErreur;
};

/// The capture of both voices for one call.
class CaptureAppel
{
public:
    virtual ~CaptureAppel() = default;
    /// Starts capturing `source` ("telephone": the microphone alone,
    /// "micro+mac": the microphone and the computer's sound); the channel
    /// count, or the sentence to show. `rappel` runs on the capture's thread.
    virtual std::variant<int, QString> demarrer(const QString &source,
                                                std::function<void(const QByteArray &)> rappel) = 0;
    virtual void arreter() = 0;
    /// The two levels as displayed (0 to 1): the salesperson, the other side.
    virtual std::pair<float, float> niveaux() const = 0;
    /// Told, on any thread, with "micro" or "mac" when a voice stops arriving.
    std::function<void(const QString &)> surFin;
};

/// The audio side of the application as the session sees it.
class AudioAppel
{
public:
    virtual ~AudioAppel() = default;
    virtual bool microAutorise() = 0;
    virtual bool ecranAutorise() = 0;
    virtual std::unique_ptr<CaptureAppel> creerCapture() = 0;
    /// The live engine of the call `appelId`. With `secours`, a cut engine
    /// keeps the audio of the gap in the call's file for after the call; an
    /// engine reconnected during the call has none, so that a second cut
    /// never writes over the first gap.
    virtual std::unique_ptr<TranscripteurAppel> creerMoteur(const QString &appelId, bool secours) = 0;
    /// The writer of the audio of a call transcribed after the call.
    virtual std::unique_ptr<TranscripteurAppel> creerDiffere(const QString &appelId) = 0;
    /// "deepgram" or "soniox": the engine in force.
    virtual QString moteur() const = 0;
    /// Transcribes the bytes [debut, fin) of a call's deferred audio while the
    /// call runs; `fini` gets the settled pieces or the sentence to show.
    using FinRattrapage = std::function<void(const std::variant<QList<Segment>, QString> &)>;
    virtual void transcrireApres(const QString &appelId, const AudioDiffere &audio, qint64 debut, qint64 fin,
                                 FinRattrapage fini) = 0;
};
