#include "platform/InstanceUnique.h"

#include "platform/Journal.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QString schema = QStringLiteral("korvalis2");
// A handover is a few URLs; anything larger is not a launch of ours.
constexpr qint64 tailleMaximale = 64 * 1024;
constexpr int delaiConnexionMs = 2000;

} // namespace

InstanceUnique::InstanceUnique(QString nom, QObject *parent)
    : QObject(parent)
    , m_nom(std::move(nom))
{
}

InstanceUnique::~InstanceUnique() = default;

QString InstanceUnique::nomParDefaut()
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    return dossier + QStringLiteral("/korvalis-%1.sock").arg(::getuid());
}

QList<QUrl> InstanceUnique::urlsDesArguments(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (const QString &argument : arguments.mid(1)) {
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid() && url.scheme().toLower() == schema)
            urls.append(url);
    }
    return urls;
}

bool InstanceUnique::demarrer(const QList<QUrl> &urls)
{
    if (m_serveur)
        return true;
    // Two launches at the same moment must not both become the instance: the
    // check and the listening happen under a lock.
    QLockFile verrou(m_nom + QStringLiteral(".lock"));
    if (!verrou.lock())
        qCWarning(lcPlateforme) << "Verrou de l'instance unique indisponible :" << verrou.fileName();

    if (transmettre(urls))
        return false;

    // No instance answers: a socket file left by a process that ended is
    // removed before listening.
    QLocalServer::removeServer(m_nom);
    m_serveur = new QLocalServer(this);
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_serveur->listen(m_nom)) {
        qCWarning(lcPlateforme) << "Instance unique : écoute impossible sur" << m_nom << ":"
                                << m_serveur->errorString();
        return true;
    }
    connect(m_serveur, &QLocalServer::newConnection, this, &InstanceUnique::accueillir);
    return true;
}

bool InstanceUnique::transmettre(const QList<QUrl> &urls)
{
    QLocalSocket socket;
    socket.connectToServer(m_nom);
    if (!socket.waitForConnected(delaiConnexionMs))
        return false;
    QByteArray message;
    for (const QUrl &url : urls)
        message += url.toEncoded() + '\n';
    socket.write(message);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(delaiConnexionMs);
    return true;
}

void InstanceUnique::accueillir()
{
    while (QLocalSocket *socket = m_serveur->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (socket->bytesAvailable() > tailleMaximale)
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            socket->deleteLater();
            const QByteArray message = socket->readAll();
            if (message.size() > tailleMaximale)
                return;
            QList<QUrl> urls;
            for (const QByteArray &ligne : message.split('\n')) {
                const QUrl url = QUrl::fromEncoded(ligne.trimmed(), QUrl::StrictMode);
                if (!ligne.trimmed().isEmpty() && url.isValid())
                    urls.append(url);
            }
            if (urls.isEmpty())
                emit activationDemandee();
            else
                emit urlsRecues(urls);
        });
    }
}
