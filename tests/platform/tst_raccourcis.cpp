#include "platform/RaccourcisGlobauxFactice.h"
#include "platform/RaccourcisGlobauxX11.h"
#include "support/EnvironnementTest.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>

namespace {

int s_messagesPlateforme = 0;
QtMessageHandler s_precedent = nullptr;

void compter(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (contexte.category && qstrcmp(contexte.category, "io.korvalis.platform") == 0)
        ++s_messagesPlateforme;
    s_precedent(type, contexte, message);
}

// The X11 side, run in a child process on the display the test started: holds
// the shortcuts of a call, prints how many it holds, then each action pressed.
int enfantX11(int argc, char **argv, bool attendre)
{
    QGuiApplication application(argc, argv);
    RaccourcisGlobauxX11 raccourcis;
    if (!raccourcis.disponible()) {
        std::printf("indisponible\n");
        return 2;
    }
    const auto tenus = raccourcis.enregistrer(RaccourcisGlobaux::raccourcisAppel());
    std::printf("pret %d\n", int(tenus.size()));
    std::fflush(stdout);
    if (!attendre)
        return 0;
    int recus = 0;
    QObject::connect(&raccourcis, &RaccourcisGlobaux::raccourciPresse, [&recus](quint32 action) {
        std::printf("action %u\n", action);
        std::fflush(stdout);
        if (++recus == 2)
            QCoreApplication::quit();
    });
    // Never left hanging if the presses do not come.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    return application.exec();
}

QProcessEnvironment environnementX11(const QString &affichage)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), affichage);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

QString lireLigne(QProcess &processus)
{
    while (!processus.canReadLine()) {
        if (!processus.waitForReadyRead(15000))
            return {};
    }
    return QString::fromUtf8(processus.readLine()).trimmed();
}

} // namespace

class TestRaccourcis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void raccourcisDUnAppel()
    {
        const QList<RaccourciGlobal> liste = RaccourcisGlobaux::raccourcisAppel();
        QStringList obtenus;
        for (const RaccourciGlobal &r : liste)
            obtenus << QKeySequence(r.combinaison).toString() + u'=' + QString::number(r.action);
        QCOMPARE(obtenus, (QStringList{"Ctrl+1=1", "Ctrl+2=2", "Ctrl+3=3", "Ctrl+Alt+1=1", "Ctrl+Alt+2=2",
                                       "Ctrl+Alt+3=3", "Ctrl+Alt+S=4", "Ctrl+Alt+M=5"}));
        QCOMPARE(QKeySequence(RaccourcisGlobaux::raccourciProspection().combinaison).toString(),
                 QStringLiteral("Ctrl+Alt+N"));
        QCOMPARE(RaccourcisGlobaux::raccourciProspection().action, 6u);
    }

    void traductionX11_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<uint>("symbole");
        QTest::newRow("chiffre") << int(Qt::Key_1) << uint('1');
        QTest::newRow("lettre en minuscule") << int(Qt::Key_S) << uint('s');
        QTest::newRow("crochet") << int(Qt::Key_BracketLeft) << uint('[');
        QTest::newRow("touche sans symbole latin") << int(Qt::Key_F5) << 0u;
    }

    void traductionX11()
    {
        QFETCH(int, touche);
        QFETCH(uint, symbole);
        QCOMPARE(RaccourcisGlobauxX11::symboleX11(Qt::Key(touche)), symbole);
    }

    void masques()
    {
        QCOMPARE(RaccourcisGlobauxX11::masqueX11(Qt::ControlModifier), uint16_t(XCB_MOD_MASK_CONTROL));
        QCOMPARE(RaccourcisGlobauxX11::masqueX11(Qt::ControlModifier | Qt::AltModifier),
                 uint16_t(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
        QCOMPARE(RaccourcisGlobauxX11::masqueX11(Qt::ShiftModifier | Qt::MetaModifier),
                 uint16_t(XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4));
    }

    void horsX11DitUneFois()
    {
        s_precedent = qInstallMessageHandler(compter);
        s_messagesPlateforme = 0;
        {
            RaccourcisGlobauxX11 premier;
            QVERIFY(!premier.disponible());
            QVERIFY(premier.enregistrer(RaccourcisGlobaux::raccourcisAppel()).isEmpty());
            premier.retirerTout();
            RaccourcisGlobauxX11 second;
            QVERIFY(second.enregistrer(RaccourcisGlobaux::raccourcisAppel()).isEmpty());
        }
        qInstallMessageHandler(s_precedent);
        QCOMPARE(s_messagesPlateforme, 1);
    }

    void factice()
    {
        RaccourcisGlobauxFactice raccourcis;
        raccourcis.refuses = {QKeyCombination(Qt::ControlModifier, Qt::Key_2)};
        const auto tenus = raccourcis.enregistrer(RaccourcisGlobaux::raccourcisAppel());
        QCOMPARE(tenus.size(), 7);
        QSignalSpy presses(&raccourcis, &RaccourcisGlobaux::raccourciPresse);
        raccourcis.presser(QKeyCombination(Qt::ControlModifier, Qt::Key_2)); // refused: nothing
        raccourcis.presser(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_M));
        QCOMPARE(presses.count(), 0); // delivered after the desktop's event was answered
        QVERIFY(presses.wait());
        QCOMPARE(presses.count(), 1);
        QCOMPARE(presses[0][0].toUInt(), 5u);
    }

    void prisesSurUnVraiServeurX()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xvfb.isEmpty() || xdotool.isEmpty())
            QSKIP("Xvfb et xdotool (scripts/setup.sh) sont nécessaires pour ce test.");

        QProcess serveur;
        serveur.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("640x480x24")});
        QVERIFY(serveur.waitForStarted());
        const QString numero = lireLigne(serveur);
        QVERIFY2(!numero.isEmpty(), "Xvfb n'a pas donné de numéro d'affichage");
        const QString affichage = u':' + numero;

        QProcess enfant;
        enfant.setProcessEnvironment(environnementX11(affichage));
        enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--enfant-x11")});
        QCOMPARE(lireLigne(enfant), QStringLiteral("pret 8"));

        // Another application asking for the same combinations gets none.
        QProcess concurrent;
        concurrent.setProcessEnvironment(environnementX11(affichage));
        concurrent.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--enfant-x11-bref")});
        QCOMPARE(lireLigne(concurrent), QStringLiteral("pret 0"));
        QVERIFY(concurrent.waitForFinished());

        QProcess clavier;
        clavier.setProcessEnvironment(environnementX11(affichage));
        clavier.start(xdotool, {QStringLiteral("key"), QStringLiteral("ctrl+alt+s"), QStringLiteral("ctrl+3")});
        QVERIFY(clavier.waitForFinished());
        QCOMPARE(clavier.exitCode(), 0);

        QCOMPARE(lireLigne(enfant), QStringLiteral("action 4"));
        QCOMPARE(lireLigne(enfant), QStringLiteral("action 3"));
        QVERIFY(enfant.waitForFinished());
        QCOMPARE(enfant.exitCode(), 0);

        serveur.terminate();
        QVERIFY(serveur.waitForFinished());
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--enfant-x11") == 0)
        return enfantX11(argc, argv, true);
    if (argc > 1 && qstrcmp(argv[1], "--enfant-x11-bref") == 0)
        return enfantX11(argc, argv, false);
    QGuiApplication application(argc, argv);
    TestRaccourcis test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_raccourcis.moc"
