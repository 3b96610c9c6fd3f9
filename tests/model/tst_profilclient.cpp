#include "ground/DocumentJSON.h"
#include "model/ObjectionLib.h"
#include "model/ProfilClient.h"
#include "support/EnvironnementTest.h"

#include <QTest>

static QByteArray ecrit(const auto &record)
{
    const std::string s = *ecrireJSON(record);
    return QByteArray(s.data(), qsizetype(s.size()));
}

class TstProfilClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void valeursVides()
    {
        const ProfilClient p = *lireJSON<ProfilClient>("{}");
        QCOMPARE(p, ProfilClient());
        QCOMPARE(p.typeVente, QStringLiteral("B2B"));
        QVERIFY(!p.pitch && !p.offreId);
        const ObjectionLib o = *lireJSON<ObjectionLib>("{}");
        QCOMPARE(o, ObjectionLib());
        QCOMPARE(o.categorie, QStringLiteral("autre"));
        QCOMPARE(ecrit(o), QByteArray("{\"id\":\"\",\"categorie\":\"autre\",\"libelle\":\"\",\"reponse\":\"\","
                                      "\"autresReponses\":[],\"creeLe\":\"\",\"majLe\":\"\"}"));
        QVERIFY(!lireJSON<ProfilClient>("[]"));
        QVERIFY(!lireJSON<ObjectionLib>("3"));
    }

    void allerRetour()
    {
        const QByteArray profil =
            "{\"id\":\"pc_abcdefghijkl\",\"nom\":\"DAF\",\"typeVente\":\"B2C\",\"role\":\"r\",\"secteur\":\"s\","
            "\"taille\":\"10-50\",\"maturite\":\"m\",\"douleurs\":[\"d\"],\"objectifs\":[\"o\"],"
            "\"declencheurs\":[\"t\"],\"criteres\":[\"c\"],"
            "\"qualification\":[{\"id\":\"budget\",\"nom\":\"Budget\",\"pourquoi\":\"\",\"questions\":[\"Combien ?\"]}],"
            "\"creeLe\":\"2026-03-04T09:05:00.123Z\",\"majLe\":\"2026-03-05T10:00:00Z\","
            "\"pitch\":{\"accroche\":\"a\",\"promesse\":\"\",\"benefices\":[{\"texte\":\"t\",\"preuve\":\"p\"}]},"
            "\"offreId\":\"of_1\"}";
        const ProfilClient p = *lireJSON<ProfilClient>(profil);
        QCOMPARE(p.qualification.size(), 1);
        QVERIFY(p.pitch);
        QCOMPARE(ecrit(p), profil);
        QCOMPARE(*lireJSON<ProfilClient>(ecrit(p)), p);

        const QByteArray objection =
            "{\"id\":\"ob_1\",\"categorie\":\"prix\",\"libelle\":\"C'est trop cher\",\"reponse\":\"r\","
            "\"autresReponses\":[\"a\",\"b\"],\"creeLe\":\"c\",\"majLe\":\"m\",\"offreId\":\"of_2\"}";
        const ObjectionLib o = *lireJSON<ObjectionLib>(objection);
        QCOMPARE(ecrit(o), objection);
        QCOMPARE(*lireJSON<ObjectionLib>(ecrit(o)), o);
    }

    void lectureProfil_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("typeVente");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("pitch");
        QTest::addColumn<QString>("offreId");
        QTest::newRow("typeVente-vide") << QByteArray(R"({"typeVente":""})") << "" << QStringList() << false << "-";
        QTest::newRow("typeVente-null") << QByteArray(R"({"typeVente":null})") << "B2B" << QStringList() << false
                                        << "-";
        QTest::newRow("items-filtres")
            << QByteArray(R"({"qualification":[{"id":"a","nom":"  "},3,"x",{"id":"b","nom":"Besoin"},{"id":"c"},)"
                          R"({"id":"d","nom":7}]})")
            << "B2B" << QStringList{"b", "d"} << false << "-";
        QTest::newRow("qualification-objet") << QByteArray(R"({"qualification":{"nom":"x"}})") << "B2B"
                                             << QStringList() << false << "-";
        QTest::newRow("pitch-vide-avec-preuve")
            << QByteArray("{\"pitch\":{\"accroche\":\" \",\"promesse\":\"\\n\","
                          "\"benefices\":[{\"texte\":\" \",\"preuve\":\"42 clients\"}]}}")
            << "B2B" << QStringList() << false << "-";
        QTest::newRow("pitch-benefice") << QByteArray(R"({"pitch":{"benefices":[{"texte":"Gain"}]}})") << "B2B"
                                        << QStringList() << true << "-";
        QTest::newRow("pitch-promesse") << QByteArray(R"({"pitch":{"promesse":"P"}})") << "B2B" << QStringList()
                                        << true << "-";
        QTest::newRow("pitch-texte") << QByteArray(R"({"pitch":"accroche"})") << "B2B" << QStringList() << false
                                     << "-";
        QTest::newRow("offreId-vide") << QByteArray(R"({"offreId":""})") << "B2B" << QStringList() << false << "-";
        QTest::newRow("offreId-non-rogne") << QByteArray(R"({"offreId":" of_1"})") << "B2B" << QStringList()
                                           << false << " of_1";
    }
    void lectureProfil()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, typeVente);
        QFETCH(QStringList, items);
        QFETCH(bool, pitch);
        QFETCH(QString, offreId);
        const ProfilClient p = *lireJSON<ProfilClient>(json);
        QCOMPARE(p.typeVente, typeVente);
        QStringList ids;
        for (const ItemQualification &item : p.qualification)
            ids.append(item.id);
        QCOMPARE(ids, items);
        QCOMPARE(p.pitch.has_value(), pitch);
        QCOMPARE(p.offreId.value_or("-"), offreId);
        const QByteArray reecrit = ecrit(p);
        QCOMPARE(reecrit.contains("\"offreId\""), p.offreId.has_value());
        QCOMPARE(reecrit.contains("\"pitch\""), pitch);
        QCOMPARE(*lireJSON<ProfilClient>(reecrit), p);
    }

    void lectureObjection_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("categorie");
        QTest::addColumn<QStringList>("autres");
        QTest::newRow("reponses-rognees") << QByteArray(R"({"autresReponses":["  Voyons  ",""," \n ","b"]})")
                                          << "autre" << QStringList{"Voyons", "b"};
        QTest::newRow("reponses-lignes") << QByteArray(R"({"autresReponses":"un\n\ndeux"})") << "autre"
                                         << QStringList{"un", "deux"};
        QTest::newRow("categorie-vide") << QByteArray(R"({"categorie":""})") << "" << QStringList();
        QTest::newRow("categorie-tableau") << QByteArray(R"({"categorie":["prix"]})") << "autre" << QStringList();
        QTest::newRow("categorie-casse") << QByteArray(R"({"categorie":"Prix "})") << "Prix " << QStringList();
    }
    void lectureObjection()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, categorie);
        QFETCH(QStringList, autres);
        const ObjectionLib o = *lireJSON<ObjectionLib>(json);
        QCOMPARE(o.categorie, categorie);
        QCOMPARE(o.autresReponses, autres);
    }
};

QTEST_GUILESS_MAIN(TstProfilClient)
#include "tst_profilclient.moc"
