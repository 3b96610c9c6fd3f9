#include "support/ServiceSecretsLocal.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace kvtest {

ServiceSecretsLocal::~ServiceSecretsLocal()
{
    m_trousseau.terminate();
    m_trousseau.waitForFinished(3000);
    m_bus.terminate();
    m_bus.waitForFinished(3000);
}

QString ServiceSecretsLocal::demarrer(const std::function<bool()> &pret)
{
    if (!m_racine.isValid())
        return QStringLiteral("dossier temporaire impossible");
    const QString maison = m_racine.filePath(QStringLiteral("maison"));
    const QString run = m_racine.filePath(QStringLiteral("run"));
    QDir().mkpath(maison);
    QDir().mkpath(run);
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", maison.toUtf8());
    qputenv("XDG_DATA_HOME", (maison + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", run.toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString gk = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (dbus.isEmpty() || gk.isEmpty())
        return QStringLiteral("dbus-daemon et gnome-keyring-daemon sont nécessaires (scripts/setup.sh les installe).");
    m_bus.start(dbus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted() || !QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 10000))
        return QStringLiteral("le bus D-Bus ne démarre pas");
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
    m_trousseau.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_trousseau.start(gk, {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!m_trousseau.waitForStarted())
        return QStringLiteral("gnome-keyring ne démarre pas");
    m_trousseau.write("mot-de-passe-du-trousseau-de-test");
    m_trousseau.closeWriteChannel();
    if (!QTest::qWaitFor(pret, 15000))
        return QStringLiteral("le service de secrets ne répond pas");
    return {};
}

} // namespace kvtest
