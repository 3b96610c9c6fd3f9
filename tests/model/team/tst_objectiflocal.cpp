#include "ground/DocumentJSON.h"
#include "support/EnvironnementTest.h"
#include "model/team/ObjectifLocal.h"

#include <QTest>

class TstObjectifLocal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void defautsEtTolerance()
    {
        const ObjectifLocal o = *lireJSON<ObjectifLocal>(QByteArray("{\"id\":\"ob_1\",\"competence\":\"\"}"));
        QCOMPARE(o.type, QStringLiteral("questions_par_appel"));
        QCOMPARE(o.cible, 5.0);
        QVERIFY(o.actif);
        QVERIFY(!o.competence);
        const ObjectifLocal p = *lireJSON<ObjectifLocal>(
            QByteArray("{\"type\":\"score_moyen\",\"cible\":\"72,5\",\"actif\":0,\"competence\":\"ecoute\"}"));
        QCOMPARE(p.cible, 72.5);
        QVERIFY(!p.actif);
        QCOMPARE(*p.competence, QStringLiteral("ecoute"));
        QVERIFY(!lireJSON<ObjectifLocal>(QByteArray("[]")));
    }

    void allerRetour()
    {
        const QByteArray json = "{\"id\":\"ob_1\",\"type\":\"autre\",\"cible\":1.5,\"actif\":false,"
                                "\"creeLe\":\"c\",\"majLe\":\"m\"}";
        QCOMPARE(QByteArray::fromStdString(*ecrireJSON(*lireJSON<ObjectifLocal>(json))), json);
    }
};

QTEST_GUILESS_MAIN(TstObjectifLocal)
#include "tst_objectiflocal.moc"
