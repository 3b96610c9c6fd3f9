#include "ground/DocumentJSON.h"
#include "model/settings/ConfigurationDepart.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstConfigurationDepart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void lectureTolerante()
    {
        const auto c = *lireJSON<ConfigurationDepart>(QByteArray(
            "{\"date\":12,\"frameworks\":[{\"id\":\"fw_1\"},{\"id\":\"\"},3,{\"id\":\"fw_2\"}],"
            "\"frameworkEquipeId\":\"fw_2\",\"idsConnus\":\" fw_1 \\n\\n fw_2\",\"revoir\":\"True\"}"));
        QCOMPARE(c.date, QStringLiteral("12"));
        QCOMPARE(c.frameworks.size(), 2);
        QCOMPARE(c.methode, QStringLiteral("aucune"));
        QCOMPARE(c.idsConnus, (QStringList{"fw_1", "fw_2"}));
        QVERIFY(!c.revoir);
        QCOMPARE(c.frameworkEquipe()->id, QStringLiteral("fw_2"));
        QVERIFY(!ConfigurationDepart().frameworkEquipe());
    }

    void ecritureToutesCles()
    {
        QCOMPARE(QByteArray::fromStdString(*ecrireJSON(ConfigurationDepart())),
                 QByteArray("{\"date\":\"\",\"frameworks\":[],\"frameworkEquipeId\":\"\","
                            "\"methode\":\"aucune\",\"idsConnus\":[],\"revoir\":false}"));
    }
};

QTEST_GUILESS_MAIN(TstConfigurationDepart)
#include "tst_configurationdepart.moc"
