#pragma once

// The call session's audio side over the real objects: the capture of both
// voices through PulseAudio, the live engine wrapped so that a cut keeps the
// audio of the gap for after the call, and the deferred audio writer. The
// session only ever sees the small interfaces of its own area.

#include "call/AudioAppel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class FabriqueSourcesAudio;
class MoteurTranscription;
class QNetworkAccessManager;

/// The answer of a backend function, in terms that name neither the backend
/// client nor the engines (their headers cannot meet in one file).
struct ReponseFonctionCloud
{
    enum class Genre { Ok, Reseau, Fonction, Annulation, Autre };
    Genre genre = Genre::Ok;
    QJsonValue valeur;
    int statut = 0;
    QString code;
    QString message;
};

/// What the application's engines read of their neighbours to get a credential.
struct VoisinsTranscription
{
    /// The account holds a session: the credential comes from the backend.
    std::function<bool()> parCompte;
    /// Calls a backend function under the account's session.
    std::function<void(const QString &nom, const QJsonObject &corps, int delaiMs,
                       std::function<void(const ReponseFonctionCloud &)>)>
        appelerFonction;
    /// A stored service key ("deepgram", "soniox"); empty when none.
    std::function<QString(const QString &)> lireCle;
    /// The user's relay, empty when none.
    std::function<QUrl()> adresseRelais;
    QPointer<QNetworkAccessManager> reseau;
    /// The speech-to-text service's address; empty for the service's own.
    std::function<QUrl()> adresseService;
    /// Queues a service report (source, message, details).
    std::function<void(const QString &, const QString &, const QJsonObject &)> signaler;
};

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
        /// The backend's credential while the account holds a session; the
        /// key, the relay or the demo otherwise. Absent: never the backend.
        std::function<bool()> parCompte;
        std::function<void(const QString &, const QJsonObject &, int, std::function<void(const ReponseFonctionCloud &)>)>
            appelerFonction;
        /// Where the backend transcription's failures are reported.
        std::function<void(const QString &, const QString &, const QJsonObject &)> signaler;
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
    /// force, with its credential from `voisins`. Kept apart so that callers
    /// need none of the audio headers.
    static std::unique_ptr<AudioAppel> systeme(std::function<QString()> dossierEnregistrements,
                                               VoisinsTranscription voisins);

    /// The deferred audio file of a call.
    static QString fichierDiffere(const QString &appelId) { return appelId + QStringLiteral(".differe.pcm"); }

private:
    QString chemin(const QString &appelId) const;
    Options m_options;
    /// Owner of the catch-up replays' callbacks: none arrives once it is gone.
    QObject m_proprietaire;
};
