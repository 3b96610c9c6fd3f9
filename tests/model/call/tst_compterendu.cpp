#include "model/call/AudioDiffere.h"
#include "model/call/CompteRendu.h"
#include "model/call/ParticipantReunion.h"
#include "model/call/TempsParoleMesure.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QRegularExpression>
#include <QTest>

using kvtest::lu;

class TstCompteRendu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void allersRetours()
    {
        CompteRendu c;
        c.titre = QStringLiteral("Point mensuel");
        c.resume = QStringLiteral("On avance.");
        c.decisions = {QStringLiteral("Signer en mai")};
        c.actions = {ActionReunion{QStringLiteral("a1"), QStringLiteral("Envoyer le devis"),
                                   QStringLiteral("Moi"), QStringLiteral("vendredi"), true}};
        c.le = QStringLiteral("2026-03-04T09:05:00.123Z");
        c.modele = QStringLiteral("demo");
        QVERIFY(kvtest::faitAllerRetour(c));
        QCOMPARE(kvtest::ecrit(CompteRendu()),
                 QByteArray(R"({"titre":"","resume":"","decisions":[],"pointsOuverts":[],)"
                            R"("actions":[],"le":"","modele":""})"));
        QVERIFY(kvtest::faitAllerRetour(TempsParoleMesure{12.5, 3}));
        QVERIFY(kvtest::faitAllerRetour(AudioDiffere{QStringLiteral("ap_1.differe.pcm"), 1,
                                                     QStringLiteral("en"), 3200}));
        QVERIFY(kvtest::faitAllerRetour(ParticipantReunion{QStringLiteral("equipe"),
                                                           QStringLiteral("u1"), QStringLiteral("Max")}));
    }

    void listesDuRapport_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("texte-lignes") << QByteArray("{\"decisions\":\"  un  \\n\\n deux \"}")
                                      << QStringList{"un", "deux"};
        QTest::newRow("tableau-melange")
            << QByteArray(R"({"decisions":["oui",3,true,null,{},""]})")
            << QStringList{"oui", "3", "true"};
        QTest::newRow("objet") << QByteArray(R"({"decisions":{"a":"b"}})") << QStringList{};
    }
    void listesDuRapport()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, attendu);
        QCOMPARE(lu<CompteRendu>(json).decisions, attendu);
    }

    void actionsUniques()
    {
        const auto c = lu<CompteRendu>(
            R"({"actions":[{"id":"x","action":"A"},{"id":"y","action":""},)"
            R"({"id":"x","action":"B"},{"id":"x","action":"C"},"pas une action"]})");
        QCOMPARE(c.actions.size(), 3);
        QCOMPARE(c.actions[0].id, QStringLiteral("x"));
        QCOMPARE(c.actions[1].id, QStringLiteral("x_1"));
        QCOMPARE(c.actions[2].id, QStringLiteral("x_2"));
    }

    void actionSansId()
    {
        const auto a = lu<ActionReunion>(R"({"action":"Relancer Paul","moi":"true"})");
        QVERIFY(QRegularExpression(QStringLiteral("^ar_\\d{1,6}$")).match(a.id).hasMatch());
        QVERIFY(a.moi);
        // Made the same way each time, so it holds until it is stored.
        QCOMPARE(lu<ActionReunion>(R"({"action":"Relancer Paul"})").id, a.id);
        QVERIFY(lu<ActionReunion>(R"({"action":"Autre chose"})").id != a.id);
    }

    void tempsParole_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("vous");
        QTest::newRow("virgule") << QByteArray(R"({"vousSec":"12,5"})") << 12.5;
        QTest::newRow("negatif") << QByteArray(R"({"vousSec":-3})") << 0.0;
        QTest::newRow("pas-un-nombre") << QByteArray(R"({"vousSec":"beaucoup"})") << 0.0;
        QTest::newRow("absent") << QByteArray("{}") << 0.0;
    }
    void tempsParole()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, vous);
        QCOMPARE(lu<TempsParoleMesure>(json).vousSec, vous);
    }

    void partVous_data()
    {
        QTest::addColumn<double>("vous");
        QTest::addColumn<double>("autres");
        QTest::addColumn<int>("attendu"); // -1: none
        QTest::newRow("trop-peu") << 0.3 << 0.2 << -1;
        QTest::newRow("quart") << 1.0 << 3.0 << 25;
        QTest::newRow("moitie") << 1.0 << 1.0 << 50;
        QTest::newRow("une-seconde") << 0.5 << 0.5 << 50;
        QTest::newRow("demi-arrondi") << 1.0 << 7.0 << 13; // 12.5 away from zero
    }
    void partVous()
    {
        QFETCH(double, vous);
        QFETCH(double, autres);
        QFETCH(int, attendu);
        const TempsParoleMesure t{vous, autres};
        QCOMPARE(t.partVous().value_or(-1), attendu);
    }

    void audioDiffere_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("canaux");
        QTest::addColumn<qint64>("octets");
        QTest::addColumn<QString>("langue");
        QTest::newRow("vide") << QByteArray("{}") << 2 << qint64(0) << "fr";
        QTest::newRow("zero-canal") << QByteArray(R"({"canaux":0,"langue":""})") << 1 << qint64(0) << "";
        QTest::newRow("un-canal") << QByteArray(R"({"canaux":1})") << 1 << qint64(0) << "fr";
        QTest::newRow("cinq-canaux") << QByteArray(R"({"canaux":5})") << 2 << qint64(0) << "fr";
        QTest::newRow("octets-negatifs") << QByteArray(R"({"octetsTranscrits":-10})") << 2 << qint64(0)
                                         << "fr";
        QTest::newRow("octets-texte") << QByteArray(R"({"octetsTranscrits":"640","langue":null})") << 2
                                      << qint64(640) << "fr";
    }
    void audioDiffere()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, canaux);
        QFETCH(qint64, octets);
        QFETCH(QString, langue);
        const auto a = lu<AudioDiffere>(json);
        QCOMPARE(a.canaux, canaux);
        QCOMPARE(a.octetsTranscrits, octets);
        QCOMPARE(a.langue, langue);
    }

    void participant()
    {
        const auto p = lu<ParticipantReunion>(R"({"genre":"Equipe","refId":42,"nom":"Zoé"})");
        QCOMPARE(p.genre, QStringLiteral("contact")); // only "equipe" is a team member
        QCOMPARE(p.id(), QStringLiteral("contact:42"));
        QCOMPARE(lu<ParticipantReunion>(R"({"genre":"equipe","refId":"u"})").id(),
                 QStringLiteral("equipe:u"));
        QVERIFY(!lireJSON<ParticipantReunion>("\"contact:1\""));
    }
};

QTEST_GUILESS_MAIN(TstCompteRendu)
#include "tst_compterendu.moc"
