#pragma once

// One websocket connection to Soniox's real-time service carrying one channel
// of audio for one role. It sends the configuration message first, streams
// the audio, keeps the connection alive when no audio flows, reads the
// results, reconnects by itself up to three times when an open connection
// drops (the timeline continues), and on close signals the end of audio and
// lets the service send its last results.

#include "audio/AccesTranscription.h"
#include "audio/AnalyseurSoniox.h"
#include "audio/Deepgram.h"
#include "audio/MoteurTranscription.h"

#include <QElapsedTimer>
#include <QPointer>

class QTimer;
class QWebSocket;

/// A Soniox credential: the key, the websocket address and its source.
struct CleSoniox
{
    QString cle;
    QUrl url;
    SourceCle mode = SourceCle::Cle;
};
using FournisseurCleSoniox = std::function<void(std::function<void(const Resultat<CleSoniox> &)>)>;

class FluxSoniox : public QObject
{
    Q_OBJECT
public:
    struct Delais
    {
        int ouvertureMs = 10000;
        int confirmationMs = 800;
        int keepAliveMs = 5000;
        int silenceMs = 4500;
        int fermetureMs = 2000;
        int essaiMs = 600;
    };

    FluxSoniox(RoleFluxSoniox role, QString langue, bool diarisation, FournisseurCleSoniox fournisseur,
               QObject *parent = nullptr);
    ~FluxSoniox() override;
    void definirDelais(const Delais &d) { m_delais = d; }

    void demarrer(MoteurTranscription::RappelSegment surSegment, MoteurTranscription::RappelEtat surEtat,
                  MoteurTranscription::RappelDemarrage fini);
    void envoyer(const QByteArray &morceau);
    void terminer(std::function<void()> fini);
    RoleFluxSoniox role() const { return m_analyseur.role; }
    qint64 octetsPerdus() const { return m_octetsPerdus; }

private:
    using RappelOuverture = MoteurTranscription::RappelDemarrage;

    void notifier(const QString &etat);
    void connecter(RappelOuverture fini);
    void ouvrir(const CleSoniox &cle, RappelOuverture fini);
    void surOuverture(QWebSocket *tache);
    void confirmerOuverture(QWebSocket *tache);
    void echecOuverture(QWebSocket *tache, const QString &message);
    void envoyerAudio(const QByteArray &morceau);
    void viderAttente();
    void envoyerKeepAlive();
    void traiterMessage(QWebSocket *tache, const QByteArray &texte);
    void publier(const QList<SegmentLive> &segments);
    void finConnexion(QWebSocket *tache, std::optional<QAbstractSocket::SocketError> erreur);
    QString messageEchec(QWebSocket *tache, std::optional<QAbstractSocket::SocketError> erreur) const;
    void reconnecter();
    void essayer();
    void fermer(std::function<void()> fini);
    void liberer();

    QString m_langue;
    bool m_diarisation;
    FournisseurCleSoniox m_fournisseur;
    Delais m_delais;
    QPointer<QWebSocket> m_tache;
    SourceCle m_mode = SourceCle::Cle;
    bool m_ouverte = false;
    bool m_ferme = false;
    int m_essais = 0;
    QTimer *m_keepAlive = nullptr;
    QTimer *m_minuteurOuverture = nullptr;
    QTimer *m_confirmation = nullptr;
    QElapsedTimer m_dernierEnvoi;
    qint64 m_octetsLivres = 0;
    qint64 m_octetsPerdus = 0;
    qint64 m_decalageMs = 0;
    QList<QByteArray> m_attente;
    qint64 m_octetsEnAttente = 0;
    AnalyseurSoniox m_analyseur;
    std::optional<AnalyseurSoniox::Erreur> m_derniereErreur;
    MoteurTranscription::RappelSegment m_rappelSegment;
    MoteurTranscription::RappelEtat m_rappelEtat;
    RappelOuverture m_ouverture;
    QList<std::function<void()>> m_attentesFermeture;
    bool m_reconnexionEnCours = false;
    bool m_fermeAnnonce = false;
};

/// The first text message of every connection; the key is never in it.
QString messageConfigurationSoniox(const QString &langue, bool diarisation);
