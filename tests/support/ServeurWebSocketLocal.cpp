#include "support/ServeurWebSocketLocal.h"

#include <QHostAddress>

namespace kvtest {

ServeurWebSocketLocal::ServeurWebSocketLocal(QObject *parent)
    : QObject(parent), m_serveur(QStringLiteral("kvtest"), QWebSocketServer::NonSecureMode)
{
    connect(&m_serveur, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *s = m_serveur.nextPendingConnection()) {
            s->setParent(this);
            auto c = std::make_shared<ConnexionWebSocket>();
            c->socket = s;
            c->url = s->requestUrl();
            c->autorisation = s->request().rawHeader("Authorization");
            m_connexions.append(c);
            std::weak_ptr<ConnexionWebSocket> faible = c;
            connect(s, &QWebSocket::textMessageReceived, this, [this, faible](const QString &t) {
                auto c = faible.lock();
                if (!c)
                    return;
                c->textes.append(t);
                if (surTexte)
                    surTexte(*c, t);
                Q_EMIT texteRecu();
            });
            connect(s, &QWebSocket::binaryMessageReceived, this, [this, faible](const QByteArray &b) {
                auto c = faible.lock();
                if (!c)
                    return;
                c->audio.append(b);
                ++c->binaires;
                if (surAudio)
                    surAudio(*c, b);
                Q_EMIT audioRecu();
            });
            connect(s, &QWebSocket::disconnected, this, [this, faible] {
                if (auto c = faible.lock())
                    c->fermee = true;
                Q_EMIT connexionFermee();
            });
            if (surOuverture)
                surOuverture(*c);
            Q_EMIT connexionOuverte();
        }
    });
}

ServeurWebSocketLocal::~ServeurWebSocketLocal()
{
    for (const auto &c : m_connexions)
        if (c->socket) {
            c->socket->disconnect(this);
            c->socket->abort();
        }
    m_serveur.close();
}

bool ServeurWebSocketLocal::demarrer()
{
    return m_serveur.listen(QHostAddress::LocalHost, 0);
}

QUrl ServeurWebSocketLocal::url(const QString &chemin) const
{
    QUrl u;
    u.setScheme(QStringLiteral("ws"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(m_serveur.serverPort());
    u.setPath(chemin);
    return u;
}

} // namespace kvtest
