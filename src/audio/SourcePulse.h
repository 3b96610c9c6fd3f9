#pragma once

// Capture through PulseAudio's client library (which PipeWire serves too).
// Qt's device list hides monitor sources, so both voices go through this one
// thin layer: the microphone is the server's default source, the computer's
// sound the monitor of its default sink, resolved by name from the server's
// info (the "@DEFAULT_MONITOR@" alias resolves to the microphone under some
// PipeWire versions). The server is asked for 16 kHz mono float; whatever it
// actually grants is converted by the capture.

#include "audio/SourceAudio.h"

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcCapture)

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

class SourcePulse final : public SourceAudio
{
public:
    enum class Role { Micro, SonSysteme };

    /// `serveur` empty: the user's default server (PULSE_SERVER or the session's).
    SourcePulse(Role role, QString serveur = {}, QString nomClient = QStringLiteral("Korvalis"));
    ~SourcePulse() override;

    std::optional<ErreurCaptureAudio> ouvrir(RappelBloc surBloc, RappelEvenement surChangement) override;
    void fermer() override;
    QString nom() const override { return m_nomSource; }

    /// Whether the server has a default source that is a microphone (not a
    /// monitor); false when the server cannot be reached.
    static bool microPresent(const QString &serveur = {});

private:
    std::optional<ErreurCaptureAudio> erreurOuverture() const;
    bool connecter();
    QString resoudreSource(bool &trouve);
    static void lire(pa_stream *s, size_t n, void *moi);
    static void etatFlux(pa_stream *s, void *moi);
    static void etatContexte(pa_context *c, void *moi);
    void signalerChangement();

    Role m_role;
    QString m_serveur;
    QString m_nomClient;
    QString m_nomSource;
    pa_threaded_mainloop *m_boucle = nullptr;
    pa_context *m_contexte = nullptr;
    pa_stream *m_flux = nullptr;
    RappelBloc m_surBloc;
    RappelEvenement m_surChangement;
    FormatAudio m_format;
    bool m_ouvert = false;
    bool m_changementSignale = false;
    QString m_defautConnu;
};

class SourcesPulse final : public FabriqueSourcesAudio
{
public:
    explicit SourcesPulse(QString serveur = {}) : m_serveur(std::move(serveur)) {}
    std::unique_ptr<SourceAudio> micro() override;
    std::unique_ptr<SourceAudio> sonSysteme() override;

private:
    QString m_serveur;
};
