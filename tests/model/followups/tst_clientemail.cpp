#include "model/followups/ClientEmail.h"
#include "support/EnvironnementTest.h"

#include <QTest>

class TstClientEmail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void valeursBrutes()
    {
        // The stored settings hold these exact texts.
        QStringList bruts;
        for (ClientEmail c : tousClientsEmail()) {
            bruts << texteBrut(c);
            QCOMPARE(clientEmailDepuisTexte(texteBrut(c)), std::optional(c));
        }
        QCOMPARE(bruts, (QStringList{"gmail", "outlook_web", "outlook_app", "mail", "defaut"}));
        QVERIFY(!clientEmailDepuisTexte(QStringLiteral("Gmail")));
        QVERIFY(!clientEmailDepuisTexte(QString()));
    }
};

QTEST_GUILESS_MAIN(TstClientEmail)
#include "tst_clientemail.moc"
