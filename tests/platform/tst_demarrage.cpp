#include "platform/ContexteLancement.h"
#include "platform/FichierDesktop.h"
#include "platform/InstallationBureau.h"
#include "platform/ServiceDemarrageXdg.h"
#include "support/EnvironnementTest.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using Statut = ServiceDemarrage::Statut;

class TestDemarrage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void inscrireEtDesinscrire()
    {
        kvtest::DossierTemporaire dossier;
        const QString fichier = dossier.chemin() + QStringLiteral("/config/autostart/korvalis.desktop");
        ServiceDemarrageXdg service(fichier, QStringLiteral("/opt/korvalis/bin/korvalis"));
        QVERIFY(service.estSysteme());
        QCOMPARE(service.statut(), Statut::NonInscrit);

        QCOMPARE(service.inscrire(), std::nullopt); // the folder is created
        QCOMPARE(service.statut(), Statut::Actif);
        const QMap<QString, QString> cles = FichierDesktop::lire(fichier);
        QCOMPARE(cles.value("Type"), QStringLiteral("Application"));
        QCOMPARE(cles.value("Exec"), QStringLiteral("\"/opt/korvalis/bin/korvalis\" --ouverture-session"));

        QCOMPARE(service.desinscrire(), std::nullopt);
        QVERIFY(!QFile::exists(fichier));
        QCOMPARE(service.statut(), Statut::NonInscrit);
        QCOMPARE(service.desinscrire(), std::nullopt); // already gone: nothing to do
    }

    void fichierCoupeParLeBureau_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<Statut>("attendu");
        QTest::newRow("actif") << QByteArray("[Desktop Entry]\nType=Application\nExec=korvalis\n") << Statut::Actif;
        QTest::newRow("caché") << QByteArray("[Desktop Entry]\nExec=korvalis\nHidden=true\n") << Statut::NonInscrit;
        QTest::newRow("coupé par GNOME")
            << QByteArray("[Desktop Entry]\nExec=korvalis\nX-GNOME-Autostart-enabled=false\n") << Statut::NonInscrit;
        QTest::newRow("clé d'un autre groupe")
            << QByteArray("[Desktop Entry]\nExec=korvalis\n[Desktop Action x]\nHidden=true\n") << Statut::Actif;
    }

    void fichierCoupeParLeBureau()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(Statut, attendu);
        kvtest::DossierTemporaire dossier;
        const QString fichier = dossier.fichier(QStringLiteral("korvalis.desktop"));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        ServiceDemarrageXdg service(fichier, QStringLiteral("/usr/bin/korvalis"));
        QCOMPARE(service.statut(), attendu);
        if (attendu == Statut::NonInscrit) {
            // Turning it on again replaces the switched-off file.
            QCOMPARE(service.inscrire(), std::nullopt);
            QCOMPARE(service.statut(), Statut::Actif);
        }
    }

    void echecs()
    {
        kvtest::DossierTemporaire dossier;
        ServiceDemarrageXdg sansProgramme(dossier.fichier(QStringLiteral("k.desktop")), QString());
        QCOMPARE(sansProgramme.statut(), Statut::Introuvable);
        QVERIFY(sansProgramme.inscrire().has_value());

        // The autostart folder is a file: nothing can be written there.
        QFile bouchon(dossier.fichier(QStringLiteral("autostart")));
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
        bouchon.close();
        ServiceDemarrageXdg bloque(dossier.fichier(QStringLiteral("autostart/korvalis.desktop")),
                                   QStringLiteral("/usr/bin/korvalis"));
        const auto erreur = bloque.inscrire();
        QVERIFY(erreur.has_value());
        QVERIFY2(erreur->message.contains(dossier.fichier(QStringLiteral("autostart"))), qPrintable(erreur->message));
        QCOMPARE(bloque.statut(), Statut::NonInscrit);
    }

    void argumentExec_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::newRow("simple") << QStringLiteral("/usr/bin/korvalis");
        QTest::newRow("espace et apostrophe") << QStringLiteral("/home/léa/Mes applis/l'outil/korvalis");
        QTest::newRow("caractères réservés") << QStringLiteral("/tmp/a\"b`c$d\\e%f/korvalis");
    }

    void argumentExec()
    {
        // What the desktop's own reading of the Exec line gives back: the
        // string rule first (\\ is one backslash), then the quoting rule, then
        // %% is one percent sign; a shell reads quoted arguments the same way.
        QFETCH(QString, chemin);
        QString valeur = FichierDesktop::argumentExec(chemin);
        valeur.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("printf '%s' ") + valeur.replace(QLatin1String("%%"), QLatin1String("%"))});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), chemin);
    }

    void lanceurDuSchema()
    {
        kvtest::DossierTemporaire dossier;
        QCOMPARE(InstallationBureau::installerLanceur(dossier.chemin(), QStringLiteral("/srv/k v/korvalis")),
                 std::nullopt);
        const QMap<QString, QString> cles = FichierDesktop::lire(dossier.fichier(QStringLiteral("korvalis.desktop")));
        QCOMPARE(cles.value("MimeType"), QStringLiteral("x-scheme-handler/korvalis2;"));
        QCOMPARE(cles.value("Exec"), QStringLiteral("\"/srv/k v/korvalis\" %u"));
        QCOMPARE(cles.value("Name"), QStringLiteral("Korvalis"));
        // The desktop shows the comment in the user's language.
        QCOMPARE(cles.value("Comment"), QStringLiteral("Copilote d'appels commerciaux"));
        QCOMPARE(cles.value("Comment[en]"), QStringLiteral("Sales-call copilot"));
    }

    void contexte()
    {
        QVERIFY(ContexteLancement::ouvertureSession({"/usr/bin/korvalis", "--ouverture-session"}));
        QVERIFY(!ContexteLancement::ouvertureSession({"--ouverture-session"})); // the program path
        QVERIFY(!ContexteLancement::ouvertureSession({"/usr/bin/korvalis", "korvalis2://agenda"}));

        kvtest::DossierTemporaire dossier;
        QFile f(dossier.fichier(QStringLiteral("uptime")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("95.27 180.33\n");
        f.close();
        QCOMPARE(ContexteLancement::secondesDepuisDemarrageSysteme(f.fileName()), 95.27);
        QCOMPARE(ContexteLancement::secondesDepuisDemarrageSysteme(dossier.fichier(QStringLiteral("absent"))),
                 std::nullopt);
        QVERIFY(ContexteLancement::secondesDepuisDemarrageSysteme().value_or(-1) > 0); // this machine's
    }
};

QTEST_GUILESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
