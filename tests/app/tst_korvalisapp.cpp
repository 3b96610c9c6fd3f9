#include "app/Delegue.h"
#include "app/KorvalisApp.h"
#include "support/EnvironnementTest.h"

#include <QProcess>
#include <QQuickWindow>
#include <QTest>

class TestKorvalisApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void fermerLaFenetre()
    {
        CommandesApp commandes;
        bool icone = false;
        int fermetures = 0;
        KorvalisApp::Actions a;
        a.iconeInstallee = [&] { return icone; };
        a.demanderFermeture = [&] { ++fermetures; };
        KorvalisApp app(commandes, false, a);
        // Without a status-area item, closing the window asks to quit, and the
        // quit rules decide when the window goes.
        QVERIFY(!app.accepterFermeture());
        QCOMPARE(fermetures, 1);
        icone = true;
        QVERIFY(app.accepterFermeture());
        QCOMPARE(fermetures, 1);
    }

    void afficherOuRouvrirLaFenetre()
    {
        CommandesApp commandes;
        int ouvertures = 0;
        KorvalisApp::Actions a;
        a.ouvrirFenetre = [&] { ++ouvertures; };
        KorvalisApp app(commandes, true, a);
        QVERIFY(!app.fenetreVisibleAuLancement());
        app.afficherFenetre();
        QCOMPARE(ouvertures, 1);

        auto *fenetre = new QQuickWindow;
        app.enregistrerFenetre(fenetre);
        QVERIFY(!app.fenetreVisible());
        app.afficherFenetre();
        QVERIFY(fenetre->isVisible());
        QVERIFY(app.fenetreVisible());
        app.masquerFenetre();
        QVERIFY(!app.fenetreVisible());
        // A destroyed window is built again.
        delete fenetre;
        app.afficherFenetre();
        QCOMPARE(ouvertures, 2);
    }

    void autoTestDuProgramme_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QStringList>("lignesAttendues"); // empty: the whole run
        QTest::newRow("script livré") << QString() << 0 << QStringList();
        QTest::newRow("script absent")
            << QStringLiteral("absent") << 1
            << QStringList{QStringLiteral("Korvalis · auto-test du moteur"),
                           QStringLiteral("✗ chargement · Le fichier moteur.js est introuvable dans l'app.")};
        QTest::newRow("script cassé")
            << QStringLiteral("casse") << 1
            << QStringList{QStringLiteral("Korvalis · auto-test du moteur"),
                           QStringLiteral("✗ chargement · Script cassé à dessein.")};
    }

    // The shipped program itself, started as a user would with KV_TEST_MOTEUR=1.
    void autoTestDuProgramme()
    {
        QFETCH(QString, script);
        QFETCH(int, statut);
        QFETCH(QStringList, lignesAttendues);
        const QString programme = QCoreApplication::applicationDirPath() + QStringLiteral("/../korvalis");
        if (!QFile::exists(programme))
            QSKIP("Le programme korvalis n'est pas construit.");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_TEST_MOTEUR"), QStringLiteral("1"));
        if (!script.isEmpty())
            env.insert(QStringLiteral("KV_TEST_MOTEUR_SCRIPT"), script);
        p.setProcessEnvironment(env);
        p.start(programme, {});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        const QStringList lignes =
            QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(p.exitCode(), statut);
        if (!lignesAttendues.isEmpty()) {
            QCOMPARE(lignes, lignesAttendues);
            return;
        }
        QVERIFY(!lignes.isEmpty());
        QCOMPARE(lignes.first(), QStringLiteral("Korvalis · auto-test du moteur"));
        // Every check passed: one "✓" line each, counted by the summary.
        const QStringList verifications = lignes.mid(1, lignes.size() - 2);
        for (const QString &l : verifications)
            QVERIFY2(l.startsWith(QStringLiteral("✓ ")), qPrintable(l));
        QCOMPARE(lignes.last(), QStringLiteral("OK · %1 vérifications").arg(verifications.size()));
    }
};

QTEST_MAIN(TestKorvalisApp)
#include "tst_korvalisapp.moc"
