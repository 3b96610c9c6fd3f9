#include "model/method/ParcoursArgumentaireSauve.h"
#include "ground/DocumentJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstParcoursArgumentaire : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void nouveauEtDefauts()
    {
        const auto p = *lireJSON<ParcoursArgumentaireSauve>(QByteArray("{}"));
        QCOMPARE(p, ParcoursArgumentaireSauve());
        QCOMPARE(p.etape, QStringLiteral("choix"));
        QVERIFY(!p.argumentaire);
    }

    void allerRetourComplet()
    {
        const QByteArray json =
            "{\"id\":\"arg_1\",\"creeLe\":\"c\",\"majLe\":\"m\",\"mode\":\"zero\",\"partie\":\"pitch\","
            "\"focus\":\"f\",\"etape\":\"entretien\",\"sources\":[\"Texte collé\"],\"caracteres\":120,"
            "\"reponses\":{\"equipe\":\"3\"},\"passees\":[\"q2\"],\"propositions\":{\"q1\":[\"a\",\"b\"]},"
            "\"question\":2,\"argumentaire\":{\"pitch\":{\"accroche\":\"x/y\"}},\"manques\":[{\"id\":\"m1\","
            "\"partie\":\"demo\",\"cible\":\"c\",\"libelle\":\"l\",\"completable\":true}],\"retouches\":[\"r\"],"
            "\"applications\":{\"pitch\":{\"statut\":\"applique\",\"le\":\"l\",\"annulation\":{\"a\":1}}},"
            "\"jetons\":1234.5,\"demandes\":3,\"demo\":true,\"typesAppel\":[\"demo\"],\"auto\":true,"
            "\"depuisAppels\":false,\"precisions\":[{\"id\":\"p1\"}],\"reponsesPrecisions\":{\"p1\":1},"
            "\"grilleImportee\":{\"items\":[]},\"decisions\":{\"choix\":\"a\"}}";
        const auto p = *lireJSON<ParcoursArgumentaireSauve>(json);
        QVERIFY(p.automatique);
        QCOMPARE(p.reponsesPrecisions.value("p1"), 1);
        QCOMPARE(QByteArray::fromStdString(*ecrireJSON(p)), json);
    }

    void entreesIllisiblesIgnorees()
    {
        const auto p = *lireJSON<ParcoursArgumentaireSauve>(
            QByteArray("{\"applications\":{\"a\":3,\"b\":{\"statut\":\"annule\"}},\"reponsesPrecisions\":{\"x\":\"deux\",\"y\":\"2\"}}"));
        QCOMPARE(p.applications.keys(), QStringList{"b"});
        QCOMPARE(p.reponsesPrecisions.keys(), QStringList{"y"});
    }
};

QTEST_GUILESS_MAIN(TstParcoursArgumentaire)
#include "tst_parcoursargumentaire.moc"
