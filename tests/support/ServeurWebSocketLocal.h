#pragma once

// A real websocket server on 127.0.0.1 for tests of the speech-to-text
// clients. It records what each connection receives (handshake request, text
// messages, audio bytes) and lets the test answer, abort or close each one.
// Refused handshakes and servers that never answer are played by
// ServeurHttpLocal, which can answer the upgrade request with any status.

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <functional>
#include <memory>

namespace kvtest {

struct ConnexionWebSocket
{
    QPointer<QWebSocket> socket;
    QUrl url;
    QByteArray autorisation; ///< the Authorization header of the handshake
    QStringList textes;
    QByteArray audio;
    int binaires = 0;
    bool fermee = false;

    void envoyer(const QString &texte) { if (socket) socket->sendTextMessage(texte); }
    /// Cuts the TCP connection without a close frame.
    void couper() { if (socket) socket->abort(); }
    void fermer() { if (socket) socket->close(); }
};

class ServeurWebSocketLocal : public QObject
{
    Q_OBJECT
public:
    explicit ServeurWebSocketLocal(QObject *parent = nullptr);
    ~ServeurWebSocketLocal() override;
    bool demarrer();
    QUrl url(const QString &chemin = QStringLiteral("/")) const;
    void arreterEcoute() { m_serveur.close(); }

    const QList<std::shared_ptr<ConnexionWebSocket>> &connexions() const { return m_connexions; }
    std::shared_ptr<ConnexionWebSocket> derniere() const { return m_connexions.isEmpty() ? nullptr : m_connexions.last(); }

    std::function<void(ConnexionWebSocket &)> surOuverture;
    std::function<void(ConnexionWebSocket &, const QString &)> surTexte;
    std::function<void(ConnexionWebSocket &, const QByteArray &)> surAudio;

Q_SIGNALS:
    void connexionOuverte();
    void texteRecu();
    void audioRecu();
    void connexionFermee();

private:
    QWebSocketServer m_serveur;
    QList<std::shared_ptr<ConnexionWebSocket>> m_connexions;
};

} // namespace kvtest
