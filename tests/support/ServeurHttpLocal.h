#pragma once

// A real HTTP/1.1 server on 127.0.0.1 for tests of the remote-service clients.
// The test gives a handler that sees each request and answers it, at once or
// later: a streamed answer (server-sent events, chunked) stays open until the
// test ends it, so clients meet the same ordering as on a network.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>

namespace kvtest {

struct RequeteHttp
{
    QByteArray methode;
    QByteArray chemin; ///< path and query, as sent
    QHash<QByteArray, QByteArray> entetes; ///< names lower-cased
    QByteArray corps;
    QByteArray entete(const QByteArray &nom) const { return entetes.value(nom.toLower()); }
};

/// The answer side of one request. `repondre` sends a whole answer; `ouvrirFlux`
/// starts a chunked answer that `envoyer` feeds and `fermer` ends.
class ReponseHttp
{
public:
    explicit ReponseHttp(QTcpSocket *socket) : m_socket(socket) {}
    void repondre(int statut, const QByteArray &corps,
                  const QByteArray &typeContenu = "application/json",
                  const QList<QPair<QByteArray, QByteArray>> &entetes = {});
    void ouvrirFlux(int statut, const QByteArray &typeContenu = "text/event-stream",
                    const QList<QPair<QByteArray, QByteArray>> &entetes = {});
    void envoyer(const QByteArray &morceau);
    void fermer();
    /// Cuts the connection without an answer (a network failure).
    void couper();
    /// Writes bytes as they are (garbage, a head without its body...).
    void envoyerBrut(const QByteArray &octets);
    bool ouverte() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

private:
    QPointer<QTcpSocket> m_socket;
};

class ServeurHttpLocal : public QObject
{
    Q_OBJECT
public:
    using Gestionnaire = std::function<void(const RequeteHttp &, std::shared_ptr<ReponseHttp>)>;

    explicit ServeurHttpLocal(QObject *parent = nullptr);
    ~ServeurHttpLocal() override;
    /// Listens on a free port of 127.0.0.1; false when that fails.
    bool demarrer();
    void definirGestionnaire(Gestionnaire g) { m_gestionnaire = std::move(g); }
    QUrl url(const QString &chemin = QStringLiteral("/")) const;
    quint16 port() const { return m_serveur.serverPort(); }
    const QList<RequeteHttp> &requetes() const { return m_requetes; }

Q_SIGNALS:
    void requeteRecue();

private:
    void lire(QTcpSocket *socket);

    QTcpServer m_serveur;
    Gestionnaire m_gestionnaire;
    QList<RequeteHttp> m_requetes;
    QHash<QTcpSocket *, QByteArray> m_tampons;
};

} // namespace kvtest
