// The AI client is one shared instance, built once, that reads the relay
// address from the workspace's settings as they change.

#include "ai/ClientIA.h"
#include "ai/ErreursIA.h"
#include "ai/SourcesIA.h"
#include "app/Partages.h"
#include "store/Store.h"

#include <QTest>

class TestPartagesIA : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clientPartageEtRelaisDesReglages()
    {
        Partages partages;
        partages.installerStore(std::make_unique<Store>());
        ClientIA &client = partages.clientIA();
        QCOMPARE(&partages.clientIA(), &client);

        QVERIFY(!partages.sourcesIA().adresseRelais());
        partages.store().modifier([](Etat &e) { e.reglages.relais = QStringLiteral(" relais.exemple.fr/api/ "); });
        QCOMPARE(partages.sourcesIA().adresseRelais(), std::optional(QUrl(QStringLiteral("https://relais.exemple.fr"))));

        std::optional<QString> message;
        client.generer(QString(), JSONValeur(), std::nullopt, std::nullopt, {}, {},
                       [&message](std::optional<ReponseIA>, std::exception_ptr e) {
                           message = texteErreurIA(e, QString());
                       });
        QTRY_COMPARE(message, std::optional<QString>(QStringLiteral("Tâche manquante.")));
    }
};

QTEST_MAIN(TestPartagesIA)
#include "tst_partagesia.moc"
