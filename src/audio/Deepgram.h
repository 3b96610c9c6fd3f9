#pragma once

// The Deepgram live client: streams a call's audio over one websocket to
// Deepgram's EU live service and turns its results into transcript segments.
// The credential comes from the user's key, the user's relay, or the backend
// through `fournisseurJeton`. The stream is kept alive during silences,
// reconnected up to three times when an open stream drops (the timeline stays
// continuous), and closed with the service's flush handshake.

#include "audio/AccesTranscription.h"
#include "audio/AnalyseDeepgram.h"
#include "audio/MoteurTranscription.h"

#include <QAbstractSocket>
#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

class QTimer;
class QWebSocket;

Q_DECLARE_LOGGING_CATEGORY(lcDeepgram)

class Deepgram final : public MoteurTranscription
{
    Q_OBJECT
public:
    struct Delais
    {
        int ouvertureMs = 10000;
        int keepAliveMs = 8000;
        int fermetureMs = 2000;
        int essaiMs = 600; ///< wait before try n is n times this
    };

    explicit Deepgram(AccesTranscription acces, QObject *parent = nullptr);
    ~Deepgram() override;

    /// Set before `demarrer` when the account is signed in.
    FournisseurJeton fournisseurJeton;

    /// The service's address without query; a setting of the application.
    void definirAdresse(const QUrl &base) { m_base = base; }
    void definirDelais(const Delais &d) { m_delais = d; }
    static QUrl adresseParDefaut();
    static QUrl adresseFlux(const QUrl &base, const QString &langue, int canaux);

    void demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                  RappelDemarrage fini) override;
    void envoyer(const QByteArray &morceau) override;
    void terminer(std::function<void()> fini) override;

    /// Audio bytes dropped unsent because the link could not keep up.
    qint64 octetsPerdus() const { return m_octetsPerdus; }

private:
    using RappelOuverture = std::function<void(const std::optional<ErreurTranscription> &)>;

    void notifier(const QString &etat);
    void obtenirAutorisation(std::function<void(const Resultat<Identifiant> &)> fini);
    void ouvrir(const Identifiant &id, RappelOuverture fini);
    void surOuvert(QWebSocket *tache);
    void surMessage(QWebSocket *tache, const QByteArray &texte);
    void finConnexion(QWebSocket *tache, std::optional<QAbstractSocket::SocketError> erreur);
    void envoyerAudio(const QByteArray &morceau);
    void mettreEnAttente(const QByteArray &morceau);
    void viderAttente();
    void fermer(std::function<void()> fini);
    void liberer();
    void reconnecter();
    void essayer();
    QString texteEchec(QWebSocket *tache, std::optional<QAbstractSocket::SocketError> erreur) const;

    AccesTranscription m_acces;
    QUrl m_base;
    Delais m_delais;
    QPointer<QWebSocket> m_tache;
    bool m_ouverte = false;
    bool m_ferme = false;
    int m_essais = 0;
    QTimer *m_keepAlive = nullptr;
    QTimer *m_minuteurOuverture = nullptr;
    qint64 m_octetsLivres = 0;
    qint64 m_octetsPerdus = 0;
    qint64 m_decalageMs = 0;
    QList<QByteArray> m_attente;
    qint64 m_octetsEnAttente = 0;
    int m_canaux = 1;
    VoixProspect m_voix;
    QUrl m_url;
    SourceCle m_mode = SourceCle::Cle;
    RappelSegment m_rappelSegment;
    RappelEtat m_rappelEtat;
    RappelOuverture m_ouverture;
    QList<std::function<void()>> m_attentesFermeture;
    bool m_reconnexionEnCours = false;
    bool m_fermeAnnonce = false;
};

/// HTTP status of a refused websocket handshake, read from the socket's error
/// text (the only place Qt puts it); 0 when there is none.
int statutPoigneeDeMain(const QString &texteErreur);
/// Whether a socket error is a transport failure (no network, refused, TLS).
bool erreurDeReseau(QAbstractSocket::SocketError e);
