#pragma once

// Wraps the live engine of a call so that a cut transcription loses no audio.
// It passes everything through; once the engine gives up ("coupee"), the
// audio from the drop onwards goes to a deferred writer on the call's file,
// placed at its own position on the call's timeline (the file is sparse
// before it), so the stretch after the cut is transcribed after the call.
// `audioDiffere()` then describes what remains to transcribe.

#include "audio/EcrivainAudioDiffere.h"
#include "audio/MoteurTranscription.h"
#include "model/call/AudioDiffere.h"

#include <QMutex>

#include <deque>
#include <memory>

class SecoursTranscription final : public MoteurTranscription
{
    Q_OBJECT
public:
    /// Audio kept in memory to cover the reconnection tries before a cut.
    static constexpr qint64 secondesGardees = 60;

    SecoursTranscription(std::unique_ptr<MoteurTranscription> direct, QString cheminDiffere, QObject *parent = nullptr);
    ~SecoursTranscription() override;

    /// Told with the sentence to show when the back-up file cannot be written.
    std::function<void(const QString &)> surErreur;

    void demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                  RappelDemarrage fini) override;
    void envoyer(const QByteArray &morceau) override;
    void terminer(std::function<void()> fini) override;

    /// What is left for after the call, once the live engine was cut.
    std::optional<AudioDiffere> audioDiffere() const;
    MoteurTranscription *direct() const { return m_direct.get(); }

private:
    void basculer();

    std::unique_ptr<MoteurTranscription> m_direct;
    QString m_chemin;
    QString m_langue = QStringLiteral("fr");
    int m_canaux = 1;
    mutable QMutex m_verrou; ///< guards the fields below, used from the capture's thread
    std::deque<QByteArray> m_queue;
    qint64 m_octetsQueue = 0;
    qint64 m_total = 0;
    std::optional<qint64> m_debutChute;
    std::unique_ptr<EcrivainAudioDiffere> m_ecrivain;
    std::optional<qint64> m_debutSecours;
};
