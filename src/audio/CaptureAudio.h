#pragma once

// Captures the two voices of a live call (the microphone, and the computer's
// sound for the other party) and paces them into one stream of 16 kHz 16-bit
// chunks. Each source's blocks are converted to 16 kHz mono and wait in their
// own pending buffer; a 100 ms clock on the capture's own thread takes the
// same number of samples from both, 200 ms behind real time, meters them and
// hands one interleaved chunk (microphone first) to the callback. One object
// serves one call.

#include "audio/ErreurCaptureAudio.h"
#include "audio/SourceAudio.h"
#include "audio/TamponAudio.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QTimer;

struct NiveauxAudio
{
    float vous = 0;
    float prospect = 0;
    bool operator==(const NiveauxAudio &) const = default;
};

class CaptureAudio : public QObject
{
    Q_OBJECT
public:
    using Rappel = std::function<void(const QByteArray &)>;
    using Mixage = std::function<void(const std::vector<float> &)>;
    /// Monotonic time in nanoseconds; injected so that tests drive the clock.
    using Horloge = std::function<qint64()>;

    /// Waits of the microphone restart after a device change.
    struct Delais
    {
        int regroupementMs = 300; ///< a burst of changes gives one restart
        int entreEssaisMs = 1000;
    };

    explicit CaptureAudio(std::shared_ptr<FabriqueSourcesAudio> sources, QObject *parent = nullptr);
    ~CaptureAudio() override;

    /// Opens the sources of `source` ("micro" and "telephone": the microphone
    /// alone; anything else: the computer's sound, then the microphone) and
    /// starts the clock. Returns the channel count of the chunks to come, or
    /// the error after closing whatever had been opened. Blocks while the
    /// sound server answers (bounded).
    std::variant<int, ErreurCaptureAudio> demarrer(const QString &source, Rappel rappel);
    /// Stops everything; no chunk is delivered once it returns. Not to be
    /// called from the capture's own thread (from `surFin` hop elsewhere).
    void arreter();

    /// Told on the capture's thread when a source is lost for good: "micro"
    /// (three failed reopenings) or "mac" (the computer's sound stream failed).
    std::function<void(const QString &)> surFin;

    NiveauxAudio niveaux() const;
    /// Receives the mono mix of each tick (the call's recording); set or
    /// cleared on the capture's thread.
    void definirMixage(Mixage mixage);
    int canaux() const { return m_canaux; }
    /// The name of the open microphone; empty while it is away.
    QString nomMicro();
    bool actif() const { return m_actif; }
    QThread *fil() const { return m_fil; }

    // The platform-free core, public for tests and benchmarks.
    void definirHorloge(Horloge h) { m_horloge = std::move(h); }
    void definirDelais(Delais d) { m_delais = d; }
    /// One clock tick at monotonic time `maintenantNs`.
    void emettre(qint64 maintenantNs);
    /// Prepares the emission without sources nor timer (tests and benchmarks).
    void preparerEmission(int canaux, Rappel rappel, qint64 debutNs);
    TamponAudio &tamponVous() { return m_tamponVous; }
    TamponAudio &tamponProspect() { return m_tamponProspect; }

    static float niveauSonore(const std::vector<float> &bloc, qint64 reels);
    static QByteArray versPCM16(const std::vector<float> &micro, const std::vector<float> *mac);
    static void versPCM16(const std::vector<float> &micro, const std::vector<float> *mac, QByteArray &sortie);
    static std::vector<float> mixer(const std::vector<float> &micro, const std::vector<float> *mac);

private:
    template<typename F> void surFileHorloge(F f);
    std::optional<ErreurCaptureAudio> ouvrirMicro();
    void planifierRebranchement();
    void rebrancherMicro(int essai, qint64 demande);
    void lancerHorloge();
    void recevoir(TamponAudio &tampon, std::unique_ptr<ConvertisseurAudio> &conv,
                  const FormatAudio &format, const float *donnees, qint64 trames);

    std::shared_ptr<FabriqueSourcesAudio> m_sources;
    QThread *m_fil;
    QObject *m_contexteFil; ///< lives on m_fil: timers and hops
    QTimer *m_minuteur = nullptr;
    Horloge m_horloge;
    Delais m_delais;

    mutable QMutex m_verrou; ///< guards m_niveaux only
    NiveauxAudio m_niveaux;

    TamponAudio m_tamponVous;
    TamponAudio m_tamponProspect;
    std::unique_ptr<SourceAudio> m_micro;
    std::unique_ptr<SourceAudio> m_son;
    std::unique_ptr<ConvertisseurAudio> m_convMicro; ///< used on the microphone's thread only
    std::unique_ptr<ConvertisseurAudio> m_convSon;   ///< used on the sound source's thread only
    std::vector<float> m_convertis;                  ///< scratch of the microphone's thread
    std::vector<float> m_convertisSon;               ///< scratch of the sound source's thread

    Rappel m_rappel;
    Mixage m_mixage;
    int m_canaux = 1;
    qint64 m_debut = 0;
    qint64 m_emis = 0;
    std::atomic<bool> m_actif{false};
    qint64 m_demandeRebranchement = 0;
    std::vector<float> m_blocVous, m_blocProspect;
    QByteArray m_morceau;
};
