#pragma once

// The contract between a running call and whatever turns its audio into
// transcript: the Deepgram and Soniox live clients and the deferred audio
// writer. The session talks to its engine only through this interface.
//
// Audio handed to `envoyer`: 16 kHz signed 16-bit little-endian PCM, one
// channel (the microphone) or two interleaved (microphone first, then the
// computer's sound, that is the other party).
//
// An engine lives on the thread that creates it (normally the main thread):
// its sockets and timers run there, and it calls its closures there,
// asynchronously and in the order it produced the values. `envoyer` may be
// called from any thread and never blocks.

#include "audio/SegmentLive.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// Status keys an engine reports.
namespace EtatMoteur {
inline const QString connexion = QStringLiteral("connexion");
inline const QString ouvert = QStringLiteral("ouvert");
inline const QString reconnexion = QStringLiteral("reconnexion");
inline const QString coupee = QStringLiteral("coupee");
inline const QString ferme = QStringLiteral("ferme");
} // namespace EtatMoteur

/// Sentences shared by the live engines.
namespace TexteTranscription {
QString sansCle();
QString neRepondPas();
QString sansReseau();
QString cleRefusee();
QString neDemarrePas();
} // namespace TexteTranscription

/// The error of the transcription path; `texte()` is the French sentence shown
/// to the user. `annulation` is a start cut short by a close, never shown.
struct ErreurTranscription
{
    enum class Genre { Message, Indisponible, Annulation };
    Genre genre = Genre::Message;
    QString message;

    static ErreurTranscription avecTexte(const QString &t) { return {Genre::Message, t}; }
    static ErreurTranscription indisponible() { return {Genre::Indisponible, {}}; }
    static ErreurTranscription annulation() { return {Genre::Annulation, {}}; }
    bool estAnnulation() const { return genre == Genre::Annulation; }
    QString texte() const;
    bool operator==(const ErreurTranscription &) const = default;
};

/// Errors of the Deepgram path (and of the backend credential and the
/// transcription after the call), and of the Soniox path: the same shape.
using ErreurDeepgram = ErreurTranscription;
using ErreurSoniox = ErreurTranscription;

class MoteurTranscription : public QObject
{
    Q_OBJECT
public:
    using RappelSegment = std::function<void(const SegmentLive &)>;
    using RappelEtat = std::function<void(const QString &)>;
    using RappelDemarrage = std::function<void(const std::optional<ErreurTranscription> &)>;

    using QObject::QObject;
    ~MoteurTranscription() override = default;

    /// Starts the transcription; `fini` is called once audio can flow (no
    /// error) or with the error after the engine closed itself ("ferme").
    virtual void demarrer(const QString &langue, int canaux, RappelSegment surSegment,
                          RappelEtat surEtat, RappelDemarrage fini) = 0;
    /// Hands one chunk over; any thread, never blocks. Empty chunks are ignored.
    virtual void envoyer(const QByteArray &morceau) = 0;
    /// Graceful close without waiting for it.
    void arreter() { terminer({}); }
    /// Graceful close; `fini` is called once the engine is closed, after every
    /// segment it produced was delivered.
    virtual void terminer(std::function<void()> fini) = 0;
};

/// Channel count as the engines take it: below 2 is one channel, else two.
inline int canauxNormalises(int canaux) { return canaux < 2 ? 1 : 2; }
