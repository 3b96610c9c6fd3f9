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

    void autoTestDuProgramme()
    {
        const QString programme = QCoreApplication::applicationDirPath() + QStringLiteral("/../korvalis");
        if (!QFile::exists(programme))
            QSKIP("Le programme korvalis n'est pas construit.");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_TEST_MOTEUR"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(programme, {});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains("2/2"));
    }
};

QTEST_MAIN(TestKorvalisApp)
#include "tst_korvalisapp.moc"
