#include "ground/DocumentJSON.h"
#include "model/OffreVente.h"
#include "support/EnvironnementTest.h"

#include <QTest>

static QByteArray ecrit(const OffreVente &o)
{
    const std::string s = *ecrireJSON(o);
    return QByteArray(s.data(), qsizetype(s.size()));
}

class TstOffreVente : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void objetVide()
    {
        const OffreVente o = *lireJSON<OffreVente>("{}");
        QCOMPARE(o, OffreVente());
        QCOMPARE(o.couleur, QStringLiteral("violet"));
        QCOMPARE(o.entreprise, Entreprise());
        QVERIFY(!o.archivee);
        QCOMPARE(o.ordre, 0);
        QVERIFY(!lireJSON<OffreVente>("[{}]"));
    }

    void allerRetour()
    {
        OffreVente o = *lireJSON<OffreVente>("{}");
        o.id = QStringLiteral("of_1");
        o.nom = QStringLiteral("Formation");
        o.nomCourt = QStringLiteral("Form.");
        o.couleur = QStringLiteral("turquoise");
        o.entreprise.nom = QStringLiteral("Lumen");
        o.entreprise.offreParDefaut = ReperesOffre{"x", "rose", {}, {}};
        o.langue = QStringLiteral("en");
        o.registre = QStringLiteral("vous");
        o.mention = QStringLiteral("Nouveau");
        o.archivee = true;
        o.ordre = -3;
        o.creeLe = QStringLiteral("2026-03-04T09:05:00.123Z");
        o.majLe = QStringLiteral("2026-03-05T09:05:00Z");
        o.creePar = QStringLiteral("u1");
        o.majPar = QStringLiteral("u2");
        o.proprietaireId = QStringLiteral(" u3 ");
        o.proprietaireNom = QStringLiteral("Zoé");
        const QByteArray une = ecrit(o);
        QVERIFY(une.startsWith("{\"id\":\"of_1\",\"nom\":\"Formation\",\"nomCourt\":\"Form.\",\"couleur\":\"turquoise\","
                               "\"entreprise\":{\"nom\":\"Lumen\""));
        QVERIFY(une.contains("\"archivee\":true,\"ordre\":-3,"));
        const OffreVente relu = *lireJSON<OffreVente>(une);
        QCOMPARE(relu, o);
        QCOMPARE(ecrit(relu), une);
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("couleur");
        QTest::addColumn<QString>("registre");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("proprietaire");
        QTest::addColumn<qint64>("ordre");
        QTest::addColumn<bool>("archivee");
        QTest::newRow("Bleu-majuscule") << QByteArray(R"({"couleur":"Bleu"})") << "violet" << "-" << "-" << "-"
                                        << qint64(0) << false;
        QTest::newRow("bleu") << QByteArray(R"({"couleur":"bleu"})") << "bleu" << "-" << "-" << "-" << qint64(0)
                              << false;
        QTest::newRow("turquoise") << QByteArray(R"({"couleur":"turquoise"})") << "turquoise" << "-" << "-" << "-"
                                   << qint64(0) << false;
        QTest::newRow("Vous-majuscule") << QByteArray(R"({"registre":"Vous"})") << "violet" << "-" << "-" << "-"
                                        << qint64(0) << false;
        QTest::newRow("tu") << QByteArray(R"({"registre":"tu"})") << "violet" << "tu" << "-" << "-" << qint64(0)
                            << false;
        QTest::newRow("langue-vide") << QByteArray(R"({"langue":""})") << "violet" << "-" << "-" << "-" << qint64(0)
                                     << false;
        QTest::newRow("proprietaire-espaces") << QByteArray(R"({"proprietaireId":"   "})") << "violet" << "-" << "-"
                                              << "-" << qint64(0) << false;
        QTest::newRow("proprietaire-non-rogne") << QByteArray(R"({"proprietaireId":" u1"})") << "violet" << "-"
                                                << "-" << " u1" << qint64(0) << false;
        QTest::newRow("ordre-texte") << QByteArray(R"({"ordre":"2,5","archivee":1})") << "violet" << "-" << "-"
                                     << "-" << qint64(3) << true;
        QTest::newRow("archivee-texte") << QByteArray(R"({"ordre":null,"archivee":"true","langue":"fr"})")
                                        << "violet" << "-" << "fr" << "-" << qint64(0) << true;
    }
    void lecture()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, couleur);
        QFETCH(QString, registre);
        QFETCH(QString, langue);
        QFETCH(QString, proprietaire);
        QFETCH(qint64, ordre);
        QFETCH(bool, archivee);
        const OffreVente o = *lireJSON<OffreVente>(json);
        QCOMPARE(o.couleur, couleur);
        QCOMPARE(o.registre.value_or("-"), registre);
        QCOMPARE(o.langue.value_or("-"), langue);
        QCOMPARE(o.proprietaireId.value_or("-"), proprietaire);
        QCOMPARE(o.ordre, ordre);
        QCOMPARE(o.archivee, archivee);
        const QByteArray reecrit = ecrit(o);
        QCOMPARE(reecrit.contains("\"langue\""), o.langue.has_value());
        QCOMPARE(reecrit.contains("\"proprietaireId\""), o.proprietaireId.has_value());
        QCOMPARE(*lireJSON<OffreVente>(reecrit), o);
    }

    void libelle_data()
    {
        QTest::addColumn<QString>("nomCourt");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("court") << " Pro " << "Pack Pro" << "Pro";
        QTest::newRow("court-blanc") << "  " << " Pack Pro\n" << "Pack Pro";
        QTest::newRow("sans-nom") << " " << "\n" << "Offre sans nom";
    }
    void libelle()
    {
        QFETCH(QString, nomCourt);
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        OffreVente o;
        o.nomCourt = nomCourt;
        o.nom = nom;
        QCOMPARE(o.libelle(), attendu);
    }
};

QTEST_GUILESS_MAIN(TstOffreVente)
#include "tst_offrevente.moc"
