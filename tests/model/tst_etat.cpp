#include "model/Etat.h"
#include "support/EnvironnementTest.h"

#include <QTest>

#include <clocale>
#include <limits>

static Etat lu(const char *json)
{
    std::optional<Etat> e = Etat::lire(QByteArray(json));
    if (!e)
        qFatal("state did not read: %s", json);
    return *e;
}

class TstEtat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void objetVideDonneInitial() { QCOMPARE(lu("{}"), Etat::initial()); }

    void racineIllisible_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::newRow("tableau") << QByteArray("[]");
        QTest::newRow("pas-json") << QByteArray("{\"version\":");
        QTest::newRow("chaine") << QByteArray("\"x\"");
        QTest::newRow("nombre") << QByteArray("42");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("vide") << QByteArray("");
    }
    void racineIllisible()
    {
        QFETCH(QByteArray, texte);
        QVERIFY(!Etat::lire(texte));
    }

    void version_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<qint64>("attendu");
        QTest::newRow("absente") << QByteArray("{}") << qint64(2);
        QTest::newRow("null") << QByteArray("{\"version\":null}") << qint64(2);
        QTest::newRow("un") << QByteArray("{\"version\":1}") << qint64(1);
        QTest::newRow("texte") << QByteArray("{\"version\":\"2\"}") << qint64(2);
        QTest::newRow("demi") << QByteArray("{\"version\":2.5}") << qint64(3);
    }
    void version()
    {
        QFETCH(QByteArray, texte);
        QFETCH(qint64, attendu);
        const Etat e = *Etat::lire(texte);
        QCOMPARE(e.version, attendu);
        QVERIFY(Etat::lire(*e.ecrire())->version == attendu);
    }

    void listesFiltrees()
    {
        const Etat e = lu("{\"contacts\":{\"id\":\"x\"},"
                          "\"interactions\":[{\"id\":\"a\"},42,{\"id\":\"a\"}],"
                          "\"questionsFavorites\":[{\"id\":\"\",\"texte\":\"q\"},"
                          "{\"id\":\"q1\",\"texte\":\" \\n \"},{\"id\":\"q2\",\"texte\":\"  Et vous ?  \"}],"
                          "\"tachesReunion\":[{\"id\":\"t1\",\"texte\":\"   \"},{\"id\":\"t2\",\"texte\":\"\"}],"
                          "\"offres\":[{\"nom\":\"sans id\"}],\"frameworks\":[{\"id\":\"\"}],"
                          "\"objectifs\":[{}],\"briefsAgenda\":[{\"id\":\"b\"}],"
                          "\"zivelConversations\":[{\"id\":\"\"},{\"id\":\"c\"}],"
                          "\"choixRendezVous\":[{\"cle\":\"\"},{\"cle\":\"k\"}]}");
        QVERIFY(e.contacts.isEmpty());
        QCOMPARE(e.interactions.size(), 2); // the number is dropped, duplicate ids stay
        QCOMPARE(e.questionsFavorites.size(), 1);
        QCOMPARE(e.questionsFavorites.first().texte, QStringLiteral("  Et vous ?  "));
        QCOMPARE(e.tachesReunion.size(), 1);
        QCOMPARE(e.tachesReunion.first().id, QStringLiteral("t1"));
        QVERIFY(e.offres.isEmpty());
        QVERIFY(e.frameworks.isEmpty());
        QVERIFY(e.objectifs.isEmpty());
        QCOMPARE(e.briefsAgenda.size(), 1);
        QCOMPARE(e.zivelConversations.size(), 1);
        QCOMPARE(e.choixRendezVous.size(), 1);
    }

    void dictionnaires()
    {
        Etat e = lu("{\"zivelMemoireOffres\":{\"\":[\"a\"],\"of_1\":[\"b\"],\"of_2\":[]}}");
        QCOMPARE(e.zivelMemoireOffres.size(), 2);
        QCOMPARE(e.zivelMemoireOffres.value("of_1"), QStringList{"b"});
        QVERIFY(e.zivelMemoireOffres.contains("of_2"));
        e = lu("{\"zivelMemoireOffres\":{\"of_1\":[\"b\"],\"of_2\":[\"c\",3]}}");
        QVERIFY(e.zivelMemoireOffres.isEmpty());
        e = lu("{\"argumentairesOffres\":{\"of_1\":{},\"of_2\":3}}");
        QVERIFY(e.argumentairesOffres.isEmpty());
        e = lu("{\"argumentairesOffres\":{\"of_1\":{\"x\":1}}}");
        QCOMPARE(e.argumentairesOffres.size(), 1);
    }

    void champsOptionnelsEtTextes()
    {
        const Etat e = lu("{\"configurationDepart\":null,\"migrationProfils\":12,\"inconnue\":true}");
        QVERIFY(!e.configurationDepart);
        QCOMPARE(e.migrationProfils, QStringLiteral("12"));
        const QByteArray ecrit = *e.ecrire();
        QVERIFY(!ecrit.contains("configurationDepart"));
        QVERIFY(!ecrit.contains("argumentaire\""));
        QVERIFY(!ecrit.contains("inconnue"));
        QVERIFY(ecrit.startsWith("{\"version\":2,\"reglages\":"));
        QCOMPARE(lu("{\"zivelMemoire\":\"un\\n deux \"}").zivelMemoire, (QStringList{"un", "deux"}));
    }

    void allerRetourStableSousLocaleFrancaise()
    {
        // Qt sets the C locale from the environment: with a French locale, a
        // printf-based writer would put a comma in numbers.
        const char *avant = std::setlocale(LC_ALL, nullptr);
        const std::string sauve = avant ? avant : "C";
        QVERIFY2(std::setlocale(LC_ALL, "fr_FR.UTF-8"), "fr_FR.UTF-8 locale missing");
        const QByteArray source =
            "{\"version\":2,\"zivelMemoire\":[\"é/è\",\"\"],\"migrationProfils\":\"x\","
            "\"frameworkIgnorees\":[\"a|b\"],\"zivelMemoireOffres\":{\"of_1\":[\"m\"]},"
            "\"configurationDepart\":{\"idsConnus\":[\"fw_1\"],\"revoir\":true},"
            "\"argumentaire\":{\"jetons\":0.125,\"argumentaire\":{\"pitch\":[1.5,-2]}},"
            "\"argumentairesOffres\":{\"of_1\":{\"sources\":[\"1/2\"]}},"
            "\"objectifs\":[{\"id\":\"ob_1\",\"cible\":12.75}]}";
        const Etat e = lu(source);
        const QByteArray une = *e.ecrire();
        QVERIFY(une.contains("\"jetons\":0.125"));
        QVERIFY(une.contains("12.75"));
        QVERIFY(une.contains("\"é/è\""));
        const Etat relu = lu(une);
        QCOMPARE(relu, e);
        QCOMPARE(*relu.ecrire(), une);
        std::setlocale(LC_ALL, sauve.c_str());
    }

    void hachageSuitLEgalite()
    {
        const Etat a = lu("{\"contacts\":[{\"id\":\"ct_1\",\"valeur\":\"12,5\"}],\"zivelMemoireOffres\":{\"b\":[],\"a\":[\"x\"]}}");
        const Etat b = lu("{\"zivelMemoireOffres\":{\"a\":[\"x\"],\"b\":[]},\"contacts\":[{\"valeur\":12.5,\"id\":\"ct_1\"}]}");
        QCOMPARE(a, b);
        QCOMPARE(qHash(a, 0), qHash(b, 0));
        QCOMPARE(qHash(a.contacts[0], 0), qHash(b.contacts[0], 0));
        Etat c = b;
        c.contacts[0].valeur = 13;
        QVERIFY(qHash(c, 0) != qHash(a, 0));
        QSet<Contact> contacts{a.contacts[0], b.contacts[0], c.contacts[0]};
        QCOMPARE(contacts.size(), 2);
    }

    void nombreNonFiniRefuse()
    {
        Etat e = lu("{\"objectifs\":[{\"id\":\"ob_1\",\"cible\":1}]}");
        QVERIFY(e.ecrire());
        e.objectifs[0].cible = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(!e.ecrire());
    }
};

QTEST_GUILESS_MAIN(TstEtat)
#include "tst_etat.moc"
