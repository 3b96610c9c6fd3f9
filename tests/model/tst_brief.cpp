#include "model/Brief.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using kvtest::champEcrit;
using kvtest::lu;

class TstBrief : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void objetVide()
    {
        const Brief b = lu<Brief>("{}");
        QCOMPARE(b, Brief());
        QCOMPARE(kvtest::ecrit(b),
                 QByteArray(R"({"pointsCles":[],"objectionsProbables":[],"questions":[],"objectifMesurable":"",)"
                            R"("ouverture":""})"));
        QVERIFY(!lireJSON<Brief>("\"brief\""));
        QVERIFY(!lireJSON<BriefEtape>("null"));
    }

    void allerRetourComplet()
    {
        Brief b;
        b.pointsCles = {"Croissance", "Nouveau DAF"};
        b.objectionsProbables = {{"Trop cher", "Parlons du coût de l'inaction"}};
        b.questions = {"Q1"};
        b.objectifMesurable = "Obtenir un rendez-vous";
        b.ouverture = "Bonjour";
        b.briefEtapes = {{"decouverte", "Comprendre", {"Comment ?", "Pourquoi ?"}, "Passons à", true},
                         {"cloture", "", {}, "", false}};
        b.qualification = {{"budget", "Budget", "10k", "", ""}};
        b.questionsCles = {{"Budget ?", "budget", "b", "decouverte", "budget enveloppe"}};
        b.questionsClesALaMain = true;
        b.premierContact = true;
        QVERIFY(kvtest::faitAllerRetour(b));
        QCOMPARE(champEcrit(b, "premierContact"), QByteArray("true"));
        QCOMPARE(champEcrit(b.briefEtapes.at(1), "questionsALaMain"), QByteArray("absent"));
        // A key question writes its five keys even when empty.
        QCOMPARE(kvtest::ecrit(QuestionCle()),
                 QByteArray(R"({"question":"","tag":"","itemId":"","etapeId":"","motsCles":""})"));
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("points-lignes") << QByteArray(R"({"pointsCles":"Un\n\n  Deux  "})") << "pointsCles"
                                       << QByteArray(R"(["Un","Deux"])");
        QTest::newRow("points-melange") << QByteArray(R"({"pointsCles":["a",12,null]})") << "pointsCles"
                                        << QByteArray(R"(["a","12"])");
        QTest::newRow("etapes-filtrees")
            << QByteArray(R"({"briefEtapes":[{"etapeId":""},{"objectif":"x"},{"etapeId":"e3"},4]})") << "briefEtapes"
            << QByteArray(R"([{"etapeId":"e3","objectif":"","questions":[],"transition":""}])");
        QTest::newRow("etapes-vides-non-ecrites") << QByteArray(R"({"briefEtapes":[],"premierContact":false})")
                                                  << "briefEtapes" << QByteArray("absent");
        QTest::newRow("qualification-sans-item")
            << QByteArray(R"({"qualification":[{"itemId":"","connu":"x"},{"itemId":"b","manque":"m"},1]})")
            << "qualification" << QByteArray(R"([{"connu":"","itemId":"b","manque":"m","nom":"","question":""}])");
        QTest::newRow("qualification-vide") << QByteArray(R"({"qualification":[{"nom":"n"}]})") << "qualification"
                                            << QByteArray("absent");
        QTest::newRow("questions-cles-blanches")
            << QByteArray(R"({"questionsCles":[{"question":" \n"},{"question":"  Budget ? "},"x"]})") << "questionsCles"
            << QByteArray(R"([{"etapeId":"","itemId":"","motsCles":"","question":"  Budget ? ","tag":""}])");
        QTest::newRow("objectif-nombre") << QByteArray(R"({"objectifMesurable":12})") << "objectifMesurable"
                                         << QByteArray(R"("12")");
        QTest::newRow("objectif-null") << QByteArray(R"({"objectifMesurable":null})") << "objectifMesurable"
                                       << QByteArray(R"("")");
        QTest::newRow("premier-texte-true") << QByteArray(R"({"premierContact":"true"})") << "premierContact"
                                            << QByteArray("true");
        QTest::newRow("premier-un") << QByteArray(R"({"premierContact":1})") << "premierContact"
                                    << QByteArray("true");
        QTest::newRow("premier-oui") << QByteArray(R"({"premierContact":"oui"})") << "premierContact"
                                     << QByteArray("absent");
        QTest::newRow("a-la-main-faux") << QByteArray(R"({"questionsClesALaMain":false})") << "questionsClesALaMain"
                                        << QByteArray("absent");
        QTest::newRow("objections-illisibles")
            << QByteArray(R"({"objectionsProbables":["x",{"objection":"Cher"}]})") << "objectionsProbables"
            << QByteArray(R"([{"objection":"Cher","parade":""}])");
    }
    void lecture()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, cle);
        QFETCH(QByteArray, attendu);
        QCOMPARE(champEcrit(lu<Brief>(json), cle), attendu);
    }

    void questionsDEtapeSansVides()
    {
        QCOMPARE(lu<BriefEtape>(R"({"questions":["Q1","","Q2"]})").questions, (QStringList{"Q1", "Q2"}));
    }

    void briefEtape()
    {
        const Brief b = lu<Brief>(R"({"briefEtapes":[
            {"etapeId":"decouverte","objectif":"premier"},
            {"etapeId":"decouverte","objectif":"second"},
            {"etapeId":"qualifi\u00e9e","objectif":"accent"}]})");
        QCOMPARE(b.briefEtape("decouverte")->objectif, "premier");
        QVERIFY(!b.briefEtape("Decouverte"));
        QVERIFY(!b.briefEtape("decouverte "));
        QVERIFY(!b.briefEtape(""));
        // The same text with the accent as a combining mark.
        QCOMPARE(b.briefEtape(QStringLiteral("qualifie\u0301e"))->objectif, "accent");
        QVERIFY(!Brief().briefEtape("decouverte"));
    }
};

QTEST_GUILESS_MAIN(TstBrief)
#include "tst_brief.moc"
