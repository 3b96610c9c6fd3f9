#include "model/ProfilDepuisTexte.h"
#include "model/ResultatsAide.h"
#include "model/ScenarioDemo.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using kvtest::lu;

class TstResultatsIA : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void aidesEnAppel()
    {
        const auto o = lu<ResultatObjection>(
            R"({"objection":"Trop cher","aDire":12,"relance":true,"qualification":{"item":"budget"}})");
        QCOMPARE(o.aDire, QStringLiteral("12"));
        QCOMPARE(o.relance, QStringLiteral("true"));
        QVERIFY(o.qualification.isEmpty());
        QVERIFY(kvtest::faitAllerRetour(o));

        const auto q = lu<ResultatQuestions>(
            R"({"questions":[{"question":"Qui signe ?","but":"décideur"},"Et le budget ?",)"
            R"({"question":"Quand ?","pour":"délai"}],"qualification":[{"itemId":"budget","valeur":"5 k€"}]})");
        QCOMPARE(q.questions.size(), 2);
        QCOMPARE(q.questions[0].question, QStringLiteral("Qui signe ?"));
        QCOMPARE(q.questions[1].question, QStringLiteral("Quand ?"));
        QCOMPARE(q.qualification.size(), 1);
        QVERIFY(kvtest::faitAllerRetour(q));

        const auto r = lu<ResultatRecap>(
            "{\"points\":\"  Budget validé\\t\\n \\t \\n\\tDécideur : Paul \",\"pointsOuverts\":[\"Délai\",3,{}]}");
        QCOMPARE(r.points, (QStringList{"Budget validé", "Décideur : Paul"}));
        QCOMPARE(r.pointsOuverts, (QStringList{"Délai", "3"}));
        QVERIFY(kvtest::faitAllerRetour(r));

        const auto libre = lu<ResultatLibre>(R"({"reponse":"Oui","aDire":null})");
        QCOMPARE(kvtest::ecrit(libre), QByteArray(R"({"reponse":"Oui","aDire":""})"));
        QVERIFY(!lireJSON<ResultatLibre>("\"Oui\""));
    }

    void scenarioDemo()
    {
        const auto s = lu<ScenarioDemo>(
            R"({"contactId":"c_demo","objectif":"Qualifier","tours":[{"locuteur":"vous","texte":"Bonjour",)"
            R"("pauseMs":0},{"texte":"Oui ?"},{"pauseMs":"-20"},"pas un tour",{"pauseMs":"long"}]})");
        QCOMPARE(s.type, QStringLiteral("decouverte"));
        QCOMPARE(s.methode, QStringLiteral("aucune"));
        QCOMPARE(s.tours.size(), 4);
        QCOMPARE(s.tours[0].pauseMs, 0);
        QCOMPARE(s.tours[1].pauseMs, 800);
        QCOMPARE(s.tours[1].locuteur, QStringLiteral("prospect"));
        QCOMPARE(s.tours[2].pauseMs, -20);
        QCOMPARE(s.tours[3].pauseMs, 800);
        QVERIFY(kvtest::faitAllerRetour(s));
        QCOMPARE(kvtest::ecrit(lu<ScenarioDemo>("{}")),
                 QByteArray(R"({"contactId":"","type":"decouverte","objectif":"","methode":"aucune","tours":[]})"));
    }

    void profilDepuisTexte()
    {
        const auto sansProfil = lu<ProfilDepuisTexte>(R"({"entreprise":{"nom":"Acme"}})");
        QCOMPARE(sansProfil.profilClient, ProfilDepuisTexte::vide().profilClient);
        QCOMPARE(kvtest::champEcrit(sansProfil.profilClient, QStringLiteral("typeVente")), QByteArray("\"B2B\""));
        QVERIFY(sansProfil.entreprise != ProfilDepuisTexte::vide().entreprise);
        const auto entrepriseListe = lu<ProfilDepuisTexte>(R"({"entreprise":["Acme"],"profilClient":7})");
        QCOMPARE(entrepriseListe, ProfilDepuisTexte::vide());
        QVERIFY(kvtest::faitAllerRetour(sansProfil));
    }

    void reponsesObjections()
    {
        const auto r = lu<ReponsesObjections>(R"({"objections":[{"id":"o1","libelle":"Trop cher"},3]})");
        QCOMPARE(r.objections.size(), 1);
        QVERIFY(kvtest::faitAllerRetour(r));
        QVERIFY(lu<ReponsesObjections>(R"({"objections":"Trop cher"})").objections.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstResultatsIA)
#include "tst_resultatsia.moc"
