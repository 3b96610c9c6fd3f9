#include "model/assistant/ConversationZivel.h"
#include "ground/DocumentJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

static ConversationZivel conversation(const QByteArray &json)
{
    return *lireJSON<ConversationZivel>(json);
}

static ElementZivel element(const QByteArray &json)
{
    return *lireJSON<ElementZivel>(json);
}

class TstConversationZivel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void mode_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("appel") << QByteArray("{\"mode\":\"appel\"}") << "appel";
        QTest::newRow("Appel") << QByteArray("{\"mode\":\"Appel\"}") << "page";
        QTest::newRow("absent") << QByteArray("{}") << "page";
    }
    void mode()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, attendu);
        QCOMPARE(conversation(json).mode, attendu);
    }

    void messagesEnTextesJSON()
    {
        const auto c = conversation("{\"messages\":[{\"role\":\"user\",\"content\":\"a/b\"},\"abc\"]}");
        QCOMPARE(c.messages, (QStringList{"{\"content\":\"a/b\",\"role\":\"user\"}", "\"abc\""}));
        QCOMPARE(conversation("{\"messages\":[\"x\",\"y\"]}").messages, (QStringList{"x", "y"}));
        QVERIFY(!conversation("{\"enAttente\":3}").enAttente);
    }

    void listesStrictesEtOptionnels()
    {
        const auto c = conversation("{\"memoire\":[\"a\",2],\"notesApp\":[\"n\"],\"aujourdhui\":\"\","
                                    "\"affichage\":[{\"genre\":\"image\"},4,{\"genre\":12},{\"genre\":\"outil\"}]}");
        QVERIFY(!c.memoire);
        QCOMPARE(*c.notesApp, QStringList{"n"});
        QVERIFY(!c.aujourdhui);
        QCOMPARE(c.affichage.size(), 3);
        QCOMPARE(c.affichage[0].genre, ElementZivel::Genre::reponse);
        QCOMPARE(c.affichage[1].genre, ElementZivel::Genre::reponse);
        QCOMPARE(c.affichage[2].genre, ElementZivel::Genre::outil);
    }

    void tMs_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("attendu"); // -1: absent
        QTest::newRow("virgule") << QByteArray("{\"tMs\":\"1234,6\"}") << qint64(1235);
        QTest::newRow("demi") << QByteArray("{\"tMs\":1234.5}") << qint64(1235);
        QTest::newRow("negatif") << QByteArray("{\"tMs\":-2.5}") << qint64(-3);
        QTest::newRow("trop-grand") << QByteArray("{\"tMs\":1e15}") << qint64(-1);
        QTest::newRow("mot") << QByteArray("{\"tMs\":\"abc\"}") << qint64(-1);
    }
    void tMs()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, attendu);
        QCOMPARE(element(json).tMs.value_or(-1), attendu);
    }

    void attendReponse()
    {
        QVERIFY(element("{\"genre\":\"proposition\",\"statut\":\"attente\"}").attendReponse());
        QVERIFY(!element("{\"genre\":\"proposition\"}").attendReponse());
        QVERIFY(!element("{\"genre\":\"proposition\",\"statut\":\"accepte\"}").attendReponse());
        QVERIFY(!element("{\"genre\":\"question\",\"statut\":\"attente\"}").attendReponse());
    }

    void ecritureEtAllerRetour()
    {
        QCOMPARE(QByteArray::fromStdString(*ecrireJSON(ConversationZivel())),
                 QByteArray("{\"id\":\"\",\"titre\":\"\",\"mode\":\"page\",\"creeLe\":\"\",\"majLe\":\"\","
                            "\"messages\":[],\"affichage\":[]}"));
        const QByteArray complet =
            "{\"id\":\"cz_1\",\"titre\":\"T\",\"mode\":\"appel\",\"creeLe\":\"2026-01-01T00:00:00.000Z\","
            "\"majLe\":\"x\",\"messages\":[\"{}\"],\"affichage\":[{\"id\":\"ez_1\",\"genre\":\"proposition\","
            "\"texte\":\"t\",\"le\":\"l\",\"outil\":\"o\",\"enCours\":false,\"ecran\":\"e\",\"cible\":\"c\","
            "\"proposition\":{\"a\":[1,2.5]},\"toolUseId\":\"tu\",\"statut\":\"attente\",\"choix\":\"c\","
            "\"annulation\":{\"b\":null},\"detail\":\"d\",\"tMs\":12}],\"aujourdhui\":\"2026-01-01\","
            "\"memoire\":[\"m\"],\"appelId\":\"ap_1\",\"enAttente\":[\"{}\"],\"notesApp\":[\"n\"],\"offreId\":\"of\"}";
        const ConversationZivel c = conversation(complet);
        QCOMPARE(QByteArray::fromStdString(*ecrireJSON(c)), complet);
    }
};

QTEST_GUILESS_MAIN(TstConversationZivel)
#include "tst_conversationzivel.moc"
