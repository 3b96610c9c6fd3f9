// The effective audio source and sales method of a call.

#include "call/guidage/ResolutionAppel.h"

#include "store/Store.h"

#include <QTest>

using namespace resolutionAppel;

class TestResolutionAppel : public QObject
{
    Q_OBJECT

private slots:
    void source_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("demo au telephone") << "demo" << "telephone" << "demo";
        QTest::newRow("type telephone") << "micro+mac" << "telephone" << "telephone";
        QTest::newRow("source telephone") << "telephone" << "decouverte" << "telephone";
        QTest::newRow("vide") << "" << "decouverte" << "micro+mac";
        QTest::newRow("inconnue") << "micro" << "decouverte" << "micro+mac";
        QTest::newRow("entrainement") << "entrainement" << "telephone" << "entrainement";
    }
    void source()
    {
        QFETCH(QString, source);
        QFETCH(QString, type);
        QFETCH(QString, attendue);
        QCOMPARE(resoudreSource(source, type), attendue);
    }

    void methode()
    {
        Store store;
        Etat etat;
        etat.reglages.methode = QString();
        store.remplacerEtat(etat);
        ConfigAppel c;
        c.contactId = QStringLiteral("ct_x");
        QCOMPARE(resoudreMethode(store, QString(), c), QStringLiteral("aucune"));
        QCOMPARE(resoudreMethode(store, QStringLiteral("aucune"), c), QStringLiteral("aucune"));
        QCOMPARE(resoudreMethode(store, QStringLiteral("spin"), c), QStringLiteral("spin"));

        FrameworkVente f;
        f.nom = QStringLiteral("Notre méthode");
        const FrameworkVente enregistre = store.enregistrerFramework(f);
        QCOMPARE(resoudreMethode(store, enregistre.id, c), enregistre.id);

        etat = store.etat();
        etat.reglages.methode = QStringLiteral("bant");
        store.remplacerEtat(etat);
        QCOMPARE(resoudreMethode(store, QString(), c), QStringLiteral("bant"));

        // Matching nothing: the framework the call's offer uses.
        VoisinsStore v;
        v.choisirFramework = [](const Store &, const QString &offre) { return QStringLiteral("fw_de_") + offre; };
        store.definirVoisins(v);
        c.offreId = QStringLiteral("inexistante");
        QCOMPARE(resoudreMethode(store, QStringLiteral("disparue"), c),
                 QStringLiteral("fw_de_") + store.etat().offreIdExistant(c.offreId));
    }
};

QTEST_GUILESS_MAIN(TestResolutionAppel)
#include "tst_resolutionappel.moc"
