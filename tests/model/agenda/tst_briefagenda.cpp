#include "model/agenda/BriefAgenda.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstBriefAgenda : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void defauts()
    {
        const auto b = kvtest::lu<BriefAgenda>("{\"offre\":12,\"partiel\":\"true\",\"invites\":\"a@x.fr\\nb@x.fr\"}");
        QCOMPARE(b.fournisseur, QStringLiteral("google"));
        QCOMPARE(b.methode, QStringLiteral("aucune"));
        QCOMPARE(b.langue, QStringLiteral("fr"));
        QCOMPARE(b.brief, Brief());
        QVERIFY(!b.offre); // only a string names the offer
        QVERIFY(b.partiel);
        QCOMPARE(b.invites, (QStringList{"a@x.fr", "b@x.fr"}));
        QCOMPARE(kvtest::champEcrit(b, QStringLiteral("offre")), QByteArray("absent"));
    }

    void allerRetour()
    {
        BriefAgenda b = kvtest::lu<BriefAgenda>(
            "{\"id\":\"google.abc.1714642200\",\"fournisseur\":\"microsoft\",\"evenementId\":\"abc\","
            "\"debut\":\"2024-05-02T09:30:00.750Z\",\"contactId\":\"ct_1\",\"titre\":\"Démo\","
            "\"invites\":[\"a@x.fr\"],\"type\":\"demo\",\"objectif\":\"o\",\"methode\":\"fw_1\","
            "\"langue\":\"en\",\"brief\":{},\"creeLe\":\"c\",\"offre\":\"\",\"partiel\":false,\"appelId\":\"ap_1\"}");
        QCOMPARE(*b.offre, QString());
        QVERIFY(kvtest::faitAllerRetour(b));
        QVERIFY(!lireJSON<BriefAgenda>(QByteArray("\"x\"")));
    }
};

QTEST_GUILESS_MAIN(TstBriefAgenda)
#include "tst_briefagenda.moc"
