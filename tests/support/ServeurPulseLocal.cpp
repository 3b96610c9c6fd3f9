#include "support/ServeurPulseLocal.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace kvtest {

ServeurPulseLocal::ServeurPulseLocal(bool avecMicro) : m_avecMicro(avecMicro) {}

ServeurPulseLocal::~ServeurPulseLocal()
{
    for (auto *p : m_lecteurs) {
        p->kill();
        p->waitForFinished(2000);
        delete p;
    }
    tuer();
}

bool ServeurPulseLocal::disponible() const
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty();
}

QString ServeurPulseLocal::adresse() const
{
    return QStringLiteral("unix:") + m_dossier.filePath(QStringLiteral("sock"));
}

bool ServeurPulseLocal::demarrer()
{
    QFile script(m_dossier.filePath(QStringLiteral("serveur.pa")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    QByteArray s = "load-module module-native-protocol-unix socket=" + m_dossier.filePath("sock").toUtf8()
        + " auth-anonymous=1\n"
          "load-module module-null-sink sink_name=sortie\n"
          "set-default-sink sortie\n";
    if (m_avecMicro)
        s += "load-module module-null-sink sink_name=micro_virtuel\n"
             "load-module module-remap-source source_name=micro master=micro_virtuel.monitor\n"
             "set-default-source micro\n";
    else
        s += "set-default-source sortie.monitor\n";
    script.write(s);
    script.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dossier.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dossier.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dossier.filePath(QStringLiteral("rt")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_serveur.setProcessEnvironment(env);
    m_serveur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -n: no default configuration; the script alone sets the server up.
    m_serveur.start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("-F"), script.fileName(), QStringLiteral("--daemonize=no"),
                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                     QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error")});
    if (!m_serveur.waitForStarted(5000))
        return false;
    // The server is ready once pactl gets an answer from its socket.
    const QDeadlineTimer limite(10000);
    while (!limite.hasExpired()) {
        if (m_serveur.state() != QProcess::Running)
            return false;
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + adresse(), QStringLiteral("info")});
        if (info.waitForFinished(3000) && info.exitCode() == 0)
            return true;
        QTest::qWait(50);
    }
    return false;
}

void ServeurPulseLocal::tuer()
{
    if (m_serveur.state() == QProcess::NotRunning)
        return;
    m_serveur.kill();
    m_serveur.waitForFinished(5000);
}

bool ServeurPulseLocal::pactl(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=") + adresse()} + arguments);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QProcess *ServeurPulseLocal::jouer(const QString &fichier, const QString &puits)
{
    auto *p = new QProcess;
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral("paplay"), {QStringLiteral("--server=") + adresse(), QStringLiteral("--device=") + puits, fichier});
    m_lecteurs.append(p);
    return p;
}

} // namespace kvtest
