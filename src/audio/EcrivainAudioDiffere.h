#pragma once

// Keeps a call's audio on disk for transcription after the call, in place of
// a live engine: every chunk is appended to a headerless 16-bit PCM file. The
// writes run on the writer's own thread, so the capture never waits for the
// disk. A failed write closes the file and is reported (status "coupee" and
// `surErreur`), so the call can react instead of losing the rest silently.

#include "audio/MoteurTranscription.h"

#include <QMutex>
#include <QString>

#include <memory>

class QFile;
class QThread;

class EcrivainAudioDiffere final : public MoteurTranscription
{
    Q_OBJECT
public:
    explicit EcrivainAudioDiffere(QString chemin, QObject *parent = nullptr);
    ~EcrivainAudioDiffere() override;

    /// Told on the writer's owner thread with the sentence to show when the
    /// file can no longer be written.
    std::function<void(const QString &)> surErreur;

    void demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                  RappelDemarrage fini) override;
    void envoyer(const QByteArray &morceau) override;
    void terminer(std::function<void()> fini) override;

    /// Opens synchronously; the error text, or empty on success. `demarrer`
    /// uses it; so does the live engine's back-up.
    QString ouvrir();
    /// Writes every queued chunk and closes the file.
    void fermer();
    /// Flushes the file to disk after every queued write; false without a file.
    bool synchroniser();
    /// The file's size as this writer knows it.
    qint64 ecrits() const;
    const QString &chemin() const { return m_chemin; }

private:
    void ecrire(const QByteArray &morceau);

    QString m_chemin;
    QThread *m_fil;
    QObject *m_contexteFil;
    std::unique_ptr<QFile> m_poignee; ///< touched on m_fil only (after opening)
    mutable QMutex m_verrou;
    qint64 m_ecrits = 0;
    RappelEtat m_rappelEtat;
    bool m_echecSignale = false;
};

/// The sentence of a recording that could not be written.
QString texteEcritureImpossible();
