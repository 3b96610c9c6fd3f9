#include "platform/InstanceUnique.h"
#include "support/EnvironnementTest.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Two ends of a real local socket: the running instance and a later launch.
class TestInstanceUnique : public QObject
{
    Q_OBJECT

    kvtest::DossierTemporaire m_dossier;
    int m_numero = 0;

    QString nouveauNom() { return m_dossier.fichier(QStringLiteral("instance-%1.sock").arg(++m_numero)); }

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void urlsTransmises()
    {
        const QString nom = nouveauNom();
        InstanceUnique premiere(nom);
        QVERIFY(premiere.demarrer());
        QSignalSpy recues(&premiere, &InstanceUnique::urlsRecues);
        QSignalSpy activation(&premiere, &InstanceUnique::activationDemandee);

        const QList<QUrl> urls{QUrl(QStringLiteral("korvalis2://auth-callback?code=a%20b&type=signup")),
                               QUrl(QStringLiteral("KORVALIS2://Agenda/retour?etat=ok"))};
        InstanceUnique seconde(nom);
        QVERIFY(!seconde.demarrer(urls));

        QVERIFY(recues.wait());
        QCOMPARE(recues.count(), 1);
        QCOMPARE(recues[0][0].value<QList<QUrl>>(), urls);
        QCOMPARE(activation.count(), 0);

        // The user's own socket: no one else may connect to it.
        const QFileInfo socket(nom);
        QVERIFY(socket.exists());
        QCOMPARE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void lancementSansUrl()
    {
        const QString nom = nouveauNom();
        InstanceUnique premiere(nom);
        QVERIFY(premiere.demarrer());
        QSignalSpy activation(&premiere, &InstanceUnique::activationDemandee);
        QSignalSpy recues(&premiere, &InstanceUnique::urlsRecues);
        InstanceUnique seconde(nom);
        QVERIFY(!seconde.demarrer());
        QVERIFY(activation.wait());
        QCOMPARE(recues.count(), 0);
    }

    void socketAbandonne()
    {
        // A socket file left by an instance that crashed: nobody listens on it.
        const QString nom = nouveauNom();
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        const QByteArray chemin = QFile::encodeName(nom);
        QVERIFY(size_t(chemin.size()) < sizeof adresse.sun_path);
        std::memcpy(adresse.sun_path, chemin.constData(), chemin.size());
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(nom));

        InstanceUnique instance(nom);
        QVERIFY(instance.demarrer());
        QSignalSpy recues(&instance, &InstanceUnique::urlsRecues);
        InstanceUnique suivante(nom);
        QVERIFY(!suivante.demarrer({QUrl(QStringLiteral("korvalis2://agenda"))}));
        QVERIFY(recues.wait());
    }

    void urlsDesArguments()
    {
        const QStringList arguments{QStringLiteral("korvalis2://program-path-is-skipped"),
                                    QStringLiteral("--ouverture-session"),
                                    QStringLiteral("korvalis2://auth-callback#access_token=x"),
                                    QStringLiteral("https://korvalis.io"),
                                    QStringLiteral("/home/lea/korvalis2"),
                                    QStringLiteral("Korvalis2://agenda?code=1")};
        const QList<QUrl> urls = InstanceUnique::urlsDesArguments(arguments);
        QCOMPARE(urls, (QList<QUrl>{QUrl(QStringLiteral("korvalis2://auth-callback#access_token=x")),
                                   QUrl(QStringLiteral("Korvalis2://agenda?code=1"))}));
    }
};

QTEST_GUILESS_MAIN(TestInstanceUnique)
#include "tst_instanceunique.moc"
