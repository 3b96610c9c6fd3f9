// The JSON form of a call's description: strict on its six required keys and
// on the types of the optional ones, silent on unknown keys, and equal after
// a round trip.

#include "model/call/ConfigAppelJSON.h"

#include <QTest>

namespace {

const QByteArray six = R"({"contactId":"ct_1","type":"decouverte","objectif":"Qualifier","methode":"","langue":"fr","source":"micro+mac")";

QByteArray avec(const QByteArray &fin)
{
    return six + fin + "}";
}

bool lit(const QByteArray &json)
{
    return std::holds_alternative<ConfigAppel>(configAppel::depuisDonnees(json));
}

} // namespace

class TestConfigAppelJSON : public QObject
{
    Q_OBJECT

private slots:
    void sixClesSeulement()
    {
        const auto l = configAppel::depuisDonnees(avec(R"(,"inconnue":3)"));
        QVERIFY(std::holds_alternative<ConfigAppel>(l));
        const ConfigAppel c = std::get<ConfigAppel>(l);
        QCOMPARE(c.contactId, QStringLiteral("ct_1"));
        QVERIFY(!c.brief && !c.enregistrer && !c.offreId && !c.aidesTempsReel && !c.titre && !c.objectifsAjoutes
                && !c.questionsAjoutees && !c.demarrageAuto && !c.participants && !c.prospection);
        QCOMPARE(configAppel::versDonnees(c), avec(""));
    }

    void lectureStricte_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("lu");
        QTest::newRow("enregistrer null") << avec(R"(,"enregistrer":null)") << true;
        QTest::newRow("enregistrer texte") << avec(R"(,"enregistrer":"oui")") << false;
        QTest::newRow("sans langue")
            << QByteArray(R"({"contactId":"c","type":"t","objectif":"o","methode":"m","source":"s"})") << false;
        QTest::newRow("langue null")
            << QByteArray(R"({"contactId":"c","type":"t","objectif":"o","methode":"m","langue":null,"source":"s"})") << false;
        QTest::newRow("type nombre")
            << QByteArray(R"({"contactId":"c","type":1,"objectif":"o","methode":"m","langue":"fr","source":"s"})") << false;
        QTest::newRow("liste mixte") << avec(R"(,"questionsAjoutees":["a",2])") << false;
        QTest::newRow("brief pas objet") << avec(R"(,"brief":[])") << false;
        QTest::newRow("participant pas objet") << avec(R"(,"participants":["x"])") << false;
        QTest::newRow("pas du JSON") << QByteArray("{") << false;
    }
    void lectureStricte()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, lu);
        QCOMPARE(lit(json), lu);
        if (!lu)
            QVERIFY(std::get<QString>(configAppel::depuisDonnees(json)).startsWith(QStringLiteral("Description d'appel illisible")));
    }

    void allerRetourEtEgalite()
    {
        ConfigAppel c;
        c.contactId = QStringLiteral("ct_2");
        c.type = QStringLiteral("suivi");
        c.objectif = QStringLiteral("Closer");
        c.methode = QStringLiteral("spin");
        c.langue = QStringLiteral("en");
        c.source = QStringLiteral("demo");
        Brief b;
        b.pointsCles = {QStringLiteral("Budget validé")};
        c.brief = b;
        c.enregistrer = false;
        c.offreId = QStringLiteral("of_1");
        c.titre = QString();
        c.questionsAjoutees = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        const auto l = configAppel::depuisDonnees(configAppel::versDonnees(c));
        QCOMPARE(std::get<ConfigAppel>(l), c);

        ConfigAppel autre = c;
        autre.questionsAjoutees = QStringList{QStringLiteral("b"), QStringLiteral("a")};
        QVERIFY(!(autre == c));
        autre = c;
        autre.titre.reset();
        QVERIFY(!(autre == c)); // absent is not empty
    }
};

QTEST_GUILESS_MAIN(TestConfigAppelJSON)
#include "tst_configappeljson.moc"
