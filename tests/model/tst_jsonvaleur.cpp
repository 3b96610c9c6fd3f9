#include "ground/JSONValeur.h"
#include "support/EnvironnementTest.h"

#include <QTest>

#include <cmath>
#include <limits>

using Genre = JSONValeur::Genre;

static JSONValeur lu(const char *json)
{
    return *JSONValeur::depuisTexte(QString::fromUtf8(json));
}

class TstJSONValeur : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void texteEtTextes()
    {
        QCOMPARE(JSONValeur(3.0).texte(), QStringLiteral("3"));
        QCOMPARE(JSONValeur(2.5).texte(), QStringLiteral("2.5"));
        QCOMPARE(JSONValeur(-0.0).texte(), QStringLiteral("0"));
        QCOMPARE(JSONValeur(true).texte(), QStringLiteral("oui"));
        QCOMPARE(JSONValeur().texte(), QString());
        QCOMPARE(lu("{\"a\":1}").texte(), QString());
        QCOMPARE(lu("[\"a\",\"\",3,true,null,[],{}]").textes(), (QStringList{"a", "3", "oui"}));
        QCOMPARE(JSONValeur("a").textes(), QStringList());
    }

    void nombre_data()
    {
        QTest::addColumn<JSONValeur>("valeur");
        QTest::addColumn<bool>("present");
        QTest::addColumn<qint64>("attendu");
        QTest::newRow("2.5") << JSONValeur(2.5) << true << qint64(3);
        QTest::newRow("-2.5") << JSONValeur(-2.5) << true << qint64(-3);
        QTest::newRow("2.4999") << JSONValeur(2.4999) << true << qint64(2);
        QTest::newRow("virgule") << JSONValeur(" 1,5 ") << true << qint64(2);
        QTest::newRow("insecable") << JSONValeur(QStringLiteral("\u00a07\u00a0")) << true << qint64(7);
        QTest::newRow("mot") << JSONValeur("douze") << false << qint64(0);
        QTest::newRow("vide") << JSONValeur("") << false << qint64(0);
        QTest::newRow("saut") << JSONValeur("12\n") << false << qint64(0);
        QTest::newRow("euro") << JSONValeur("12 €") << false << qint64(0);
        QTest::newRow("milliers") << JSONValeur("1 000") << false << qint64(0);
        QTest::newRow("booleen") << JSONValeur(true) << false << qint64(0);
        QTest::newRow("infini") << JSONValeur(std::numeric_limits<double>::infinity()) << false << qint64(0);
    }
    void nombre()
    {
        QFETCH(JSONValeur, valeur);
        QFETCH(bool, present);
        QFETCH(qint64, attendu);
        QCOMPARE(valeur.nombre().has_value(), present);
        if (present)
            QCOMPARE(*valeur.nombre(), attendu);
    }

    void lireBooleen()
    {
        QVERIFY(!JSONValeur("True").lireBooleen());
        QCOMPARE(JSONValeur("true").lireBooleen(), std::optional<bool>(true));
        QCOMPARE(JSONValeur(0.5).lireBooleen(), std::optional<bool>(true));
        QCOMPARE(JSONValeur(-0.0).lireBooleen(), std::optional<bool>(false));
        QVERIFY(!JSONValeur().lireBooleen());
    }

    void accesseurs()
    {
        JSONValeur t = JSONValeur::tableau({1, 2});
        QVERIFY(!t.element(-1));
        QVERIFY(!t.element(2));
        QCOMPARE(*t.element(1), JSONValeur(2));
        t.definirValeur(JSONValeur("x"), QStringLiteral("k"));
        QCOMPARE(t, JSONValeur::objet({{"k", "x"}}));
        t.definirValeur(std::nullopt, QStringLiteral("k"));
        QCOMPARE(t, JSONValeur(JSONValeur::Objet()));
        QCOMPARE(JSONValeur::objet({{"a", 1}, {"a", 2}}), JSONValeur::objet({{"a", 2}}));
    }

    void ecriture()
    {
        const JSONValeur o = JSONValeur::objet({{"b", 1}, {"a", "x/y"}, {"c", 1.5}, {"d", 3.0}});
        QCOMPARE(o.donneesJSON(), QByteArray("{\"a\":\"x/y\",\"b\":1,\"c\":1.5,\"d\":3}"));
        const JSONValeur infini = JSONValeur::tableau({std::numeric_limits<double>::infinity()});
        QCOMPARE(infini.donneesJSON(), QByteArray("null"));
        QCOMPARE(JSONValeur(9007199254740991.0).donneesJSON(), QByteArray("9007199254740991"));
        QCOMPARE(JSONValeur(1e20).donneesJSON(), QByteArray("1e+20"));
        // A text written, read back and written again gives the same text.
        const QByteArray texte = "{\"a\":[1,2.25,-3,\"é\\n\\\"q\\\"\",null,true],\"b\":{\"z\":{},\"y\":[]},\"c\":1e300}";
        const QByteArray une = JSONValeur::depuisDonnees(texte)->donneesJSON();
        QCOMPARE(JSONValeur::depuisDonnees(une)->donneesJSON(), une);
        QCOMPARE(*JSONValeur::depuisDonnees(une), *JSONValeur::depuisDonnees(texte));
    }

    void lecture()
    {
        QVERIFY(!JSONValeur::depuisTexte(QString()));
        QCOMPARE(lu("42"), JSONValeur(42));
        QCOMPARE(lu("  \"a\"  "), JSONValeur("a"));
        QVERIFY(!JSONValeur::depuisTexte(QStringLiteral("[1,")));
        QCOMPARE(lu("1.0"), JSONValeur(1));
        QCOMPARE(qHash(lu("{\"a\":1,\"b\":-0}")), qHash(lu("{\"b\":0,\"a\":1.0}")));
    }

    void reponseModele_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu"); // JSON text, or "" for absent
        QTest::newRow("tableau") << "[1,2]" << "[1,2]";
        QTest::newRow("nombre-nu") << "42" << "";
        QTest::newRow("bloc-json") << "```JSON\n{\"a\":1}\n```" << "{\"a\":1}";
        QTest::newRow("prose-et-bloc") << "Voici :\n```json\n{\"a\":1}\n```\nFin." << "{\"a\":1}";
        QTest::newRow("prose-autour") << "Bien sûr ! {\"a\":{\"b\":2}} Bonne journée" << "{\"a\":{\"b\":2}}";
        QTest::newRow("accolade-avant") << "} puis {" << "";
        QTest::newRow("bloc-seul") << "```" << "";
    }
    void reponseModele()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        const auto v = JSONValeur::depuisReponseModele(texte);
        QCOMPARE(v ? v->texteJSON() : QString(), attendu);
    }

    void texteTronque_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("dans-chaine") << "{\"a\":\"bonj" << "{\"a\":\"bonj\"}";
        QTest::newRow("apres-antislash") << "{\"a\":\"x\\" << "{\"a\":\"x\"}";
        QTest::newRow("apres-cle") << "{\"a\":1,\"b\"" << "{\"a\":1}";
        QTest::newRow("apres-deux-points") << "{\"a\":1,\"b\":" << "{\"a\":1}";
        QTest::newRow("dans-cle") << "{\"a\":1,\"bc" << "{\"a\":1}";
        QTest::newRow("premiere-cle") << "{\"a\"" << "";
        QTest::newRow("apres-virgule") << "{\"a\":1," << "{\"a\":1}";
        QTest::newRow("tableau-nombres") << "{\"a\":[1,2,3" << "{\"a\":[1,2,3]}";
        QTest::newRow("tableau-textes") << "{\"a\":[\"x\",\"y" << "{\"a\":[\"x\"]}";
        QTest::newRow("premier-texte") << "{\"a\":[\"xy" << "{\"a\":[\"xy\"]}";
        QTest::newRow("mot-cle-coupe") << "{\"a\":1,\"b\":tr" << "{\"a\":1}";
        QTest::newRow("decimal-coupe") << "{\"a\":1." << "";
        QTest::newRow("sans-accolade") << "pas d'objet" << "";
        QTest::newRow("bloc") << "```json\n{\"a\":1}\n```" << "{\"a\":1}";
        QTest::newRow("prose-apres") << "{\"a\":1,\"b\":2}\nVoilà" << "{\"a\":1}";
        QTest::newRow("bloc-seul") << "```" << "";
    }
    void texteTronque()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        const auto v = JSONValeur::depuisTexteTronque(texte);
        QCOMPARE(v ? v->texteJSON() : QString(), attendu);
    }
};

QTEST_GUILESS_MAIN(TstJSONValeur)
#include "tst_jsonvaleur.moc"
