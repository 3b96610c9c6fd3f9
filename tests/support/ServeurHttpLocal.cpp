#include "support/ServeurHttpLocal.h"

namespace kvtest {

namespace {
QByteArray raison(int statut)
{
    switch (statut) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 422: return "Unprocessable Entity";
    case 426: return "Upgrade Required";
    case 503: return "Service Unavailable";
    case 429: return "Too Many Requests";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    case 529: return "Overloaded";
    default: return "Status";
    }
}
} // namespace

void ReponseHttp::repondre(int statut, const QByteArray &corps, const QByteArray &typeContenu,
                           const QList<QPair<QByteArray, QByteArray>> &entetes)
{
    if (!m_socket)
        return;
    QByteArray r = "HTTP/1.1 " + QByteArray::number(statut) + ' ' + raison(statut) + "\r\n";
    r += "Content-Type: " + typeContenu + "\r\n";
    r += "Content-Length: " + QByteArray::number(corps.size()) + "\r\n";
    for (const auto &[nom, valeur] : entetes)
        r += nom + ": " + valeur + "\r\n";
    r += "Connection: keep-alive\r\n\r\n";
    r += corps;
    m_socket->write(r);
    m_socket->flush();
}

void ReponseHttp::ouvrirFlux(int statut, const QByteArray &typeContenu,
                             const QList<QPair<QByteArray, QByteArray>> &entetes)
{
    if (!m_socket)
        return;
    QByteArray r = "HTTP/1.1 " + QByteArray::number(statut) + ' ' + raison(statut) + "\r\n";
    r += "Content-Type: " + typeContenu + "\r\nTransfer-Encoding: chunked\r\n";
    for (const auto &[nom, valeur] : entetes)
        r += nom + ": " + valeur + "\r\n";
    r += "Cache-Control: no-cache\r\nConnection: close\r\n\r\n";
    m_socket->write(r);
    m_socket->flush();
}

void ReponseHttp::envoyer(const QByteArray &morceau)
{
    if (!m_socket || morceau.isEmpty())
        return;
    m_socket->write(QByteArray::number(morceau.size(), 16) + "\r\n" + morceau + "\r\n");
    m_socket->flush();
}

void ReponseHttp::fermer()
{
    if (!m_socket)
        return;
    m_socket->write("0\r\n\r\n");
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void ReponseHttp::envoyerBrut(const QByteArray &octets)
{
    if (!m_socket)
        return;
    m_socket->write(octets);
    m_socket->flush();
}

void ReponseHttp::couper()
{
    if (m_socket)
        m_socket->abort();
}

ServeurHttpLocal::ServeurHttpLocal(QObject *parent) : QObject(parent)
{
    connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_serveur.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { lire(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                m_tampons.remove(s);
                s->deleteLater();
            });
        }
    });
}

ServeurHttpLocal::~ServeurHttpLocal()
{
    // The connections' sockets die with the server, after this object's
    // members: they must no longer call back into it.
    for (QObject *enfant : m_serveur.children())
        QObject::disconnect(enfant, nullptr, this, nullptr);
    m_serveur.close();
}

bool ServeurHttpLocal::demarrer()
{
    return m_serveur.listen(QHostAddress::LocalHost, 0);
}

QUrl ServeurHttpLocal::url(const QString &chemin) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(chemin));
}

void ServeurHttpLocal::lire(QTcpSocket *socket)
{
    m_tampons[socket] += socket->readAll();
    for (;;) {
        // A handler may cut the connection: the socket's buffer is then gone.
        const auto it = m_tampons.find(socket);
        if (it == m_tampons.end())
            return;
        QByteArray &tampon = it.value();
        const qsizetype finEntetes = tampon.indexOf("\r\n\r\n");
        if (finEntetes < 0)
            return;
        RequeteHttp requete;
        const QList<QByteArray> lignes = tampon.left(finEntetes).split('\n');
        const QList<QByteArray> premiere = lignes.value(0).trimmed().split(' ');
        requete.methode = premiere.value(0);
        requete.chemin = premiere.value(1);
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const qsizetype deuxPoints = lignes[i].indexOf(':');
            if (deuxPoints > 0)
                requete.entetes.insert(lignes[i].left(deuxPoints).trimmed().toLower(),
                                       lignes[i].mid(deuxPoints + 1).trimmed());
        }
        if (requete.entete("transfer-encoding").toLower().contains("chunked")) {
            // A chunked body: sizes in hexadecimal, each chunk followed by CRLF, a zero size ends it.
            qsizetype pos = finEntetes + 4;
            QByteArray corps;
            bool complet = false;
            for (;;) {
                const qsizetype finLigne = tampon.indexOf("\r\n", pos);
                if (finLigne < 0)
                    break;
                bool ok = false;
                const qsizetype taille = tampon.mid(pos, finLigne - pos).split(';').value(0).trimmed().toLongLong(&ok, 16);
                if (!ok)
                    break;
                if (taille == 0) {
                    const qsizetype finCorps = tampon.indexOf("\r\n", finLigne + 2);
                    if (finCorps < 0)
                        break;
                    pos = finCorps + 2;
                    complet = true;
                    break;
                }
                if (tampon.size() < finLigne + 2 + taille + 2)
                    break;
                corps += tampon.mid(finLigne + 2, taille);
                pos = finLigne + 2 + taille + 2;
            }
            if (!complet)
                return;
            requete.corps = corps;
            tampon.remove(0, pos);
        } else {
            const qsizetype longueur = requete.entete("content-length").toLongLong();
            if (tampon.size() < finEntetes + 4 + longueur)
                return;
            requete.corps = tampon.mid(finEntetes + 4, longueur);
            tampon.remove(0, finEntetes + 4 + longueur);
        }
        m_requetes.append(requete);
        auto reponse = std::make_shared<ReponseHttp>(socket);
        if (m_gestionnaire)
            m_gestionnaire(requete, reponse);
        else
            reponse->repondre(404, "{}");
        Q_EMIT requeteRecue();
    }
}

} // namespace kvtest
