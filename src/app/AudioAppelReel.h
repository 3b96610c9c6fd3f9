#pragma once

// The call session's audio side over the real objects: the capture of both
// voices through PulseAudio, the live engine wrapped so that a cut keeps the
// audio of the gap for after the call, and the deferred audio writer. The
// session only ever sees the small interfaces of its own area.

#include "call/AudioAppel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class FabriqueSourcesAudio;
class MoteurTranscription;

class AudioAppelReel final : public AudioAppel
{
public:
    struct Options
    {
        std::shared_ptr<FabriqueSourcesAudio> sources;
        /// A new live engine of the kind in force (Deepgram or Soniox).
        std::function<std::unique_ptr<MoteurTranscription>()> creerDirect;
        /// "deepgram" or "soniox".
        std::function<QString()> moteur = [] { return QStringLiteral("deepgram"); };
        /// The workspace's "Enregistrements" folder.
        std::function<QString()> dossierEnregistrements;
        std::function<bool()> microAutorise = [] { return true; };
        std::function<bool()> ecranAutorise = [] { return true; };
    };

    explicit AudioAppelReel(Options options) : m_options(std::move(options)) {}

    bool microAutorise() override { return m_options.microAutorise(); }
    bool ecranAutorise() override { return m_options.ecranAutorise(); }
    std::unique_ptr<CaptureAppel> creerCapture() override;
    std::unique_ptr<TranscripteurAppel> creerMoteur(const QString &appelId, bool avecSecours) override;
    std::unique_ptr<TranscripteurAppel> creerDiffere(const QString &appelId) override;
    QString moteur() const override { return m_options.moteur(); }
    void transcrireApres(const QString &appelId, const AudioDiffere &audio, qint64 debut, qint64 fin,
                         FinRattrapage fini) override;

    /// The application's: the computer's sound server and the live engine in
    /// force. Kept apart so that callers need none of the audio headers.
    static std::unique_ptr<AudioAppel> systeme(std::function<QString()> dossierEnregistrements);

    /// The deferred audio file of a call.
    static QString fichierDiffere(const QString &appelId) { return appelId + QStringLiteral(".differe.pcm"); }

private:
    QString chemin(const QString &appelId) const;
    Options m_options;
    /// Owner of the catch-up replays' callbacks: none arrives once it is gone.
    QObject m_proprietaire;
};
