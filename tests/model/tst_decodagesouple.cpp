#include "ground/DecodageSouple.h"
#include "ground/DocumentJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

// Reads one field "v" of a small document.
static rapidjson::Document doc(const char *json)
{
    return *analyserJSON(QByteArrayView(json));
}

class TstDecodageSouple : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void texteSouple_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("entier") << QByteArray(R"({"v":42})") << "42";
        QTest::newRow("entier-flottant") << QByteArray(R"({"v":42.0})") << "42";
        QTest::newRow("decimal") << QByteArray(R"({"v":3.5})") << "3.5";
        QTest::newRow("moins-zero") << QByteArray(R"({"v":-0})") << "0";
        QTest::newRow("telephone") << QByteArray(R"({"v":33612345678})") << "33612345678";
        QTest::newRow("vrai") << QByteArray(R"({"v":true})") << "true";
        QTest::newRow("null") << QByteArray(R"({"v":null})") << "defaut";
        QTest::newRow("objet") << QByteArray(R"({"v":{}})") << "defaut";
        QTest::newRow("tableau") << QByteArray(R"({"v":[]})") << "defaut";
        QTest::newRow("absent") << QByteArray(R"({})") << "defaut";
        QTest::newRow("vide") << QByteArray(R"({"v":""})") << "";
        QTest::newRow("espaces") << QByteArray(R"({"v":" a "})") << " a ";
    }
    void texteSouple()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, attendu);
        const auto d = doc(json.constData());
        QCOMPARE(LecteurJSON(d).decoderTexteSouple("v", QStringLiteral("defaut")), attendu);
    }

    void texteOptionnelVideEstAbsent()
    {
        const auto d = doc(R"({"v":""})");
        QVERIFY(!LecteurJSON(d).decoderTexteOptionnel("v"));
    }

    void listeTextes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("melange") << QByteArray(R"({"v":["a",1,true,null,{}]})") << QStringList{"a", "1"};
        QTest::newRow("tableau-non-rogne") << QByteArray(R"({"v":[" a ",""]})") << QStringList{" a ", ""};
        QTest::newRow("lignes") << QByteArray("{\"v\":\"un\\n\\n  deux  \\ntrois\\r\\n\"}")
                                << QStringList{"un", "deux", "trois"};
        QTest::newRow("separateurs-unicode") << QByteArray("{\"v\":\"a\\u2028b\\u0085c\\u000bd\"}")
                                             << QStringList{"a", "b", "c", "d"};
        QTest::newRow("vide") << QByteArray(R"({"v":""})") << QStringList{};
        QTest::newRow("espaces") << QByteArray(R"({"v":"   "})") << QStringList{};
        QTest::newRow("nombre") << QByteArray(R"({"v":3})") << QStringList{};
    }
    void listeTextes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, attendu);
        const auto d = doc(json.constData());
        QCOMPARE(LecteurJSON(d).decoderListeTextes("v"), attendu);
    }

    void booleenSouple_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("vrai") << QByteArray(R"({"v":true})") << true;
        QTest::newRow("un") << QByteArray(R"({"v":1})") << true;
        QTest::newRow("zero") << QByteArray(R"({"v":0})") << false;
        QTest::newRow("texte-false") << QByteArray(R"({"v":"false"})") << false;
        QTest::newRow("texte-True") << QByteArray(R"({"v":"True"})") << true; // default
        QTest::newRow("null") << QByteArray(R"({"v":null})") << true;
    }
    void booleenSouple()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, attendu);
        const auto d = doc(json.constData());
        QCOMPARE(LecteurJSON(d).decoderBooleenSouple("v", true), attendu);
    }

    void nombreSouple_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("attendu");
        QTest::newRow("nombre") << QByteArray(R"({"v":2.5})") << true << 2.5;
        QTest::newRow("virgule") << QByteArray(R"({"v":" 12,5\t"})") << true << 12.5;
        QTest::newRow("espace insécable") << QByteArray("{\"v\":\"\u00a02,5\u202f\"}") << true << 2.5;
        QTest::newRow("saut de ligne en tête") << QByteArray(R"({"v":"\n3"})") << false << 0.0;
        QTest::newRow("deux virgules") << QByteArray(R"({"v":"1,2,3"})") << false << 0.0;
        QTest::newRow("exposant") << QByteArray(R"({"v":"1e3"})") << true << 1000.0;
        QTest::newRow("mot") << QByteArray(R"({"v":"douze"})") << false << 0.0;
        QTest::newRow("suffixe") << QByteArray(R"({"v":"12 €"})") << false << 0.0;
        QTest::newRow("infini") << QByteArray(R"({"v":"1e400"})") << false << 0.0;
        QTest::newRow("inf-texte") << QByteArray(R"({"v":"inf"})") << false << 0.0;
        QTest::newRow("booleen") << QByteArray(R"({"v":true})") << false << 0.0;
    }
    void nombreSouple()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, present);
        QFETCH(double, attendu);
        const auto d = doc(json.constData());
        const auto x = LecteurJSON(d).decoderNombreSouple("v");
        QCOMPARE(x.has_value(), present);
        if (present)
            QCOMPARE(*x, attendu);
    }

    void entierSouple()
    {
        const auto d = doc(R"({"a":2.5,"b":-2.5,"c":1e15,"d":"7"})");
        LecteurJSON l(d);
        QCOMPARE(*l.decoderEntierSouple("a"), 3);
        QCOMPARE(*l.decoderEntierSouple("b"), -3);
        QVERIFY(!l.decoderEntierSouple("c"));
        QCOMPARE(*l.decoderEntierSouple("d"), 7);
    }

    void lectureHorsOrdre()
    {
        // The cursor lookup must still find keys read in another order.
        const auto d = doc(R"({"a":1,"b":2,"c":3})");
        LecteurJSON l(d);
        QCOMPARE(l.decoderTexteSouple("c"), QStringLiteral("3"));
        QCOMPARE(l.decoderTexteSouple("a"), QStringLiteral("1"));
        QCOMPARE(l.decoderTexteSouple("b"), QStringLiteral("2"));
        QCOMPARE(l.decoderTexteSouple("z", QStringLiteral("x")), QStringLiteral("x"));
    }

    void dates()
    {
        // Day texts: local midnight (TZ is pinned to Europe/Paris).
        const auto jour = dateDepuisTexte(QStringLiteral(" 2026-03-04 "));
        QVERIFY(jour);
        QCOMPARE(jour->toUTC(), QDateTime(QDate(2026, 3, 3), QTime(23, 0), Qt::UTC));
        QVERIFY(!dateDepuisTexte(QStringLiteral("2026-03-04\n")));
        QVERIFY(!dateDepuisTexte(QStringLiteral("2026-3-04")));
        QVERIFY(!dateDepuisTexte(QStringLiteral("2026-13-04")));
        QVERIFY(!dateDepuisTexte(QStringLiteral("2026-03-04 10:00:00Z")));
        QVERIFY(!dateDepuisTexte(std::nullopt));

        const QDateTime instant(QDate(2026, 3, 4), QTime(9, 5, 7, 123), Qt::UTC);
        const QString ecrit = formateurISO::texte(instant);
        QCOMPARE(ecrit, QStringLiteral("2026-03-04T09:05:07.123Z"));
        QCOMPARE(*dateDepuisTexte(ecrit), instant);
        QCOMPARE(*dateDepuisTexte(QStringLiteral("2026-03-04T09:05:07Z")),
                 QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7), Qt::UTC));
        QCOMPARE(*dateDepuisTexte(QStringLiteral("2026-03-04T10:05:07+01:00")),
                 QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7), Qt::UTC));

        QVERIFY(estJourISO(QStringLiteral("2026-03-04")));
        QVERIFY(!estJourISO(QStringLiteral("2026/03/04")));
        QVERIFY(!estJourISO(QStringLiteral("2026-03-04T10")));
    }
};

QTEST_GUILESS_MAIN(TstDecodageSouple)
#include "tst_decodagesouple.moc"
