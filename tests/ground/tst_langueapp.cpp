#include "ground/LangueApp.h"
#include "ground/PreferencesMemoire.h"
#include "ground/PreferencesQSettings.h"
#include "support/EnvironnementTest.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using Choix = LangueApp::Choix;

namespace {

QProcessEnvironment environnement(const QStringList &variables)
{
    QProcessEnvironment env;
    for (const QString &v : variables)
        env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    return env;
}

} // namespace

class TestLangueApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void choixStocke_data()
    {
        QTest::addColumn<QVariant>("stocke");
        QTest::addColumn<Choix>("attendu");
        QTest::newRow("absent") << QVariant() << Choix::Auto;
        QTest::newRow("auto") << QVariant(QStringLiteral("auto")) << Choix::Auto;
        QTest::newRow("fr") << QVariant(QStringLiteral("fr")) << Choix::Fr;
        QTest::newRow("en") << QVariant(QStringLiteral("en")) << Choix::En;
        QTest::newRow("EN majuscules") << QVariant(QStringLiteral("EN")) << Choix::Auto;
        QTest::newRow("vide") << QVariant(QString()) << Choix::Auto;
        QTest::newRow("autre langue") << QVariant(QStringLiteral("de")) << Choix::Auto;
        QTest::newRow("pas un texte") << QVariant(true) << Choix::Auto;
    }

    void choixStocke()
    {
        QFETCH(QVariant, stocke);
        QFETCH(Choix, attendu);
        PreferencesMemoire prefs;
        if (stocke.isValid())
            prefs.definir(LangueApp::cleChoix, stocke);
        QCOMPARE(LangueApp::choixEnregistre(prefs), attendu);
    }

    void appliquerPuisRelire()
    {
        kvtest::DossierTemporaire dossier;
        const QString fichier = dossier.fichier(QStringLiteral("prefs.ini"));
        {
            PreferencesQSettings prefs(fichier);
            LangueApp::appliquerLangue(Choix::En, prefs);
        }
        PreferencesQSettings relues(fichier);
        QCOMPARE(relues.texte(QStringLiteral("KVLangueInterface")), QStringLiteral("en"));
        QCOMPARE(LangueApp::choixEnregistre(relues), Choix::En);

        LangueApp::appliquerLangue(Choix::Auto, relues);
        QCOMPARE(relues.texte(QStringLiteral("KVLangueInterface")), QStringLiteral("auto"));
        QCOMPARE(LangueApp::choixEnregistre(relues), Choix::Auto);
    }

    void courante_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<Choix>("choix");
        QTest::addColumn<QStringList>("systeme");
        QTest::addColumn<QString>("attendu");
        const QStringList fr{QStringLiteral("fr-FR")};
        const QStringList enGB{QStringLiteral("en-GB")};
        QTest::newRow("auto, système anglais") << QStringList() << Choix::Auto << enGB << "en";
        QTest::newRow("auto, en_US écrit autrement") << QStringList() << Choix::Auto << QStringList{"EN_us"} << "en";
        QTest::newRow("auto, allemand seul") << QStringList() << Choix::Auto << QStringList{"de-DE"} << "fr";
        QTest::newRow("auto, allemand puis anglais")
            << QStringList() << Choix::Auto << QStringList{"de-DE", "en-GB", "fr-FR"} << "en";
        QTest::newRow("auto, aucune langue") << QStringList() << Choix::Auto << QStringList() << "fr";
        QTest::newRow("choix fr sur système anglais") << QStringList() << Choix::Fr << enGB << "fr";
        QTest::newRow("choix en sur système français") << QStringList() << Choix::En << fr << "en";
        QTest::newRow("KV_LANGUE English") << QStringList{"KV_LANGUE=English"} << Choix::Fr << fr << "en";
        QTest::newRow("KV_LANGUE fr") << QStringList{"KV_LANGUE=fr"} << Choix::En << enGB << "fr";
        QTest::newRow("KV_LANGUE allemand") << QStringList{"KV_LANGUE=de"} << Choix::En << enGB << "fr";
        QTest::newRow("test, KV_TEST_ANGLAIS=true ne force pas l'anglais")
            << QStringList{"KV_TEST_SESSION=1", "KV_TEST_ANGLAIS=true"} << Choix::En << enGB << "fr";
        QTest::newRow("test, KV_TEST_ANGLAIS=1") << QStringList{"KV_TEST_ANGLAIS=1"} << Choix::Fr << fr << "en";
        QTest::newRow("capture sans langue : français")
            << QStringList{"KV_CAPTURES="} << Choix::En << enGB << "fr";
        QTest::newRow("mesure, KV_LANGUE en-US")
            << QStringList{"KV_PERF=1", "KV_LANGUE=en-US"} << Choix::Fr << fr << "en";
        QTest::newRow("KV_TEST_ANGLAIS=1 passe avant KV_LANGUE")
            << QStringList{"KV_TEST_ANGLAIS=1", "KV_LANGUE=fr"} << Choix::Fr << fr << "en";
        QTest::newRow("variable voisine, pas un mode outillé")
            << QStringList{"KV_PERFORMANCE=1", "KV_TESTS=1"} << Choix::En << fr << "en";
    }

    void courante()
    {
        QFETCH(QStringList, variables);
        QFETCH(Choix, choix);
        QFETCH(QStringList, systeme);
        QFETCH(QString, attendu);
        QCOMPARE(LangueApp::calculerCourante(environnement(variables), choix, systeme), attendu);
    }

    void locale_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("localeCourante");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("français") << "fr" << "en_GB" << "fr_FR";
        QTest::newRow("anglais, locale britannique") << "en" << "en_GB" << "en_GB";
        QTest::newRow("anglais, locale allemande") << "en" << "de_DE" << "en_US";
        QTest::newRow("anglais, locale C") << "en" << "C" << "en_US";
    }

    void locale()
    {
        QFETCH(QString, langue);
        QFETCH(QString, localeCourante);
        QFETCH(QString, attendu);
        QCOMPARE(LangueApp::calculerLocale(langue, QLocale(localeCourante)).name(), attendu);
    }

    void valeursDuProcessus()
    {
        // The tests run with KV_LANGUE=fr.
        QCOMPARE(LangueApp::courante(), QStringLiteral("fr"));
        QCOMPARE(LangueApp::code(), QStringLiteral("fr"));
        QCOMPARE(LangueApp::locale().name(), QStringLiteral("fr_FR"));
    }

    void relanceApresLaFin()
    {
        // The relaunch waits for the end of the process that asked for it,
        // then starts the program, even from a folder with a space and a quote.
        kvtest::DossierTemporaire dossier;
        QVERIFY(QDir(dossier.chemin()).mkdir(QStringLiteral("avec espace'")));
        const QString script = dossier.chemin() + QStringLiteral("/avec espace'/korvalis");
        const QString temoin = dossier.fichier(QStringLiteral("relance"));
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\ntouch \"" + temoin.toUtf8() + "\"\n");
        }
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess ancien; // stands for the process that quits
        ancien.start(QStringLiteral("cat"), {});
        QVERIFY(ancien.waitForStarted());

        QStringList commande = LangueApp::commandeRelance(script, ancien.processId());
        const QString programme = commande.takeFirst();
        QVERIFY(QProcess::startDetached(programme, commande));
        QVERIFY(!QFile::exists(temoin));

        ancien.closeWriteChannel();
        QVERIFY(ancien.waitForFinished());
        QTRY_VERIFY(QFile::exists(temoin));
    }
};

QTEST_GUILESS_MAIN(TestLangueApp)
#include "tst_langueapp.moc"
