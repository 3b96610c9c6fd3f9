#pragma once

// Transcription of a call's audio kept on disk (the deferred writer's file):
// the stored bytes are replayed through a live engine, faster than real time,
// and the settled segments merged into the call. When the replay is cut, what
// was transcribed is kept and the call remembers how far it got, so a later
// attempt continues from there instead of losing the rest.

#include "audio/MoteurTranscription.h"
#include "audio/TranscriptionCloud.h"
#include "model/call/AudioDiffere.h"
#include "model/ElementsAppel.h"

#include <QObject>

#include <memory>

namespace TranscriptionDifferee {

/// What a replay needs from the application.
struct Contexte
{
    /// Creates the engine in force (Deepgram or Soniox).
    std::function<std::unique_ptr<MoteurTranscription>()> creerMoteur;
    ServiceTranscription moteur = ServiceTranscription::Deepgram;
    /// The backend function caller when signed in, empty otherwise.
    AppelFonction appelFonction;
    SignalementService signaler;
    // Pacing: 200 ms of audio per chunk and a pause after each; the drain ends
    // after `silenceMs` without a new settled segment, or after `vidangeMs`.
    int pauseMs = 50;
    int vidangeMs = 15000;
    int silenceMs = 2000;
    int verificationMs = 200;
};

struct Plage
{
    qint64 debut = 0;
    qint64 fin = 0;
    bool vide() const { return fin <= debut; }
    bool operator==(const Plage &) const = default;
};

struct Replay
{
    QList<Segment> segments;
    /// Bytes of the file transcribed for sure: the range's end, or, when the
    /// engine was cut, the end of the last settled segment.
    qint64 octetsFaits = 0;
    bool coupee = false;
};

Plage plageATranscrire(qint64 taille, qint64 faits, int canaux);
QList<Segment> fusionnerSegments(const QList<Segment> &existants, const QList<Segment> &nouveaux);

/// Replays one byte range of `fichier`; `fini` is called on the caller's thread.
void transcrire(const Contexte &ctx, const QString &fichier, Plage plage, int canaux, const QString &langue,
                const QString &appelId, QObject *proprietaire,
                std::function<void(const Resultat<Replay> &)> fini);

/// The call's side: its deferred entry and segments, and how to apply the result.
struct Appels
{
    struct Entree
    {
        AudioDiffere audio;
        QList<Segment> segments;
    };
    std::function<std::optional<Entree>(const QString &appelId)> lire;
    /// Replaces the call's segments and its deferred entry (none: removed),
    /// then saves and waits for the write.
    std::function<void(const QString &appelId, const QList<Segment> &, const std::optional<AudioDiffere> &)> appliquer;
    QString dossierEnregistrements;
};

/// The whole job for one call; `fini` gets no error on success.
void transcrireAppel(const Contexte &ctx, const Appels &appels, const QString &appelId, QObject *proprietaire,
                     std::function<void(const std::optional<ErreurTranscription> &)> fini);

} // namespace TranscriptionDifferee
