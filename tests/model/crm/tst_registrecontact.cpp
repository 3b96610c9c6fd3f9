#include "model/crm/RegistreContact.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstRegistreContact : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("ecrit");
        QTest::newRow("complet") << QByteArray(R"({"force":"vous","le":"l","valeur":"tu","appelId":"ap","confiance":1})")
                                 << QByteArray(R"({"valeur":"tu","confiance":1,"le":"l","appelId":"ap","force":"vous"})");
        QTest::newRow("registres-inconnus") << QByteArray(R"({"valeur":"toi","force":"Vous"})") << QByteArray("{}");
        QTest::newRow("confiance-virgule") << QByteArray(R"({"confiance":" 0,85 "})")
                                           << QByteArray(R"({"confiance":0.85})");
        QTest::newRow("confiance-mot") << QByteArray(R"({"confiance":"haute","le":""})") << QByteArray("{}");
        QTest::newRow("appel-nombre") << QByteArray(R"({"appelId":12})") << QByteArray(R"({"appelId":"12"})");
    }
    void lecture()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, ecrit);
        const RegistreContact r = kvtest::lu<RegistreContact>(json);
        QCOMPARE(kvtest::ecrit(r), ecrit);
        QVERIFY(kvtest::faitAllerRetour(r));
    }
};

QTEST_GUILESS_MAIN(TstRegistreContact)
#include "tst_registrecontact.moc"
