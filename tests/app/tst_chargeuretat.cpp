// The state file read off the main thread: the state the store would read,
// told once from the event loop, taken at once by whoever cannot wait, and the
// shared objects creating their store from it.

#include "app/ChargeurEtat.h"
#include "app/Partages.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"
#include "support/EtatDemo.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

class TestChargeurEtat : public QObject
{
    Q_OBJECT

    kvtest::DossierTemporaire m_dossier;
    QString m_fichier;

private slots:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        m_fichier = m_dossier.fichier(QStringLiteral("etat.json"));
        QFile f(m_fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kvtest::etatDemoJSON());
    }

    void litSurUnAutreFil()
    {
        ChargeurEtat chargeur(m_fichier);
        QSignalSpy lu(&chargeur, &ChargeurEtat::lu);
        QVERIFY(lu.wait(10000));
        QVERIFY(chargeur.estLu());
        const EtatLu etat = chargeur.prendre();
        QCOMPARE(etat.fichier, m_fichier);
        QCOMPARE(etat.etat, kvtest::etatDemo());
        QVERIFY(!etat.ecritureBloquee);
        QVERIFY(etat.message.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(lu.count(), 1);
    }

    void prendreSansAttendreLeSignal()
    {
        // Taken at once: the state is there, and `lu` comes afterwards from
        // the event loop, once, never from inside the call.
        ChargeurEtat chargeur(m_fichier);
        QSignalSpy lu(&chargeur, &ChargeurEtat::lu);
        const EtatLu etat = chargeur.prendre();
        QCOMPARE(etat.etat.contacts.size(), kvtest::etatDemo().contacts.size());
        QCOMPARE(lu.count(), 0);
        QTRY_COMPARE(lu.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(lu.count(), 1);
    }

    void fichierAbsentEtatInitial()
    {
        ChargeurEtat chargeur(m_dossier.fichier(QStringLiteral("absent/etat.json")));
        const EtatLu etat = chargeur.prendre();
        QCOMPARE(etat.etat, Etat::initial());
        QVERIFY(!etat.ecritureBloquee);
    }

    void partagesCreentLeStoreDuFichierLu()
    {
        Partages::Options options;
        options.environnement = QProcessEnvironment();
        options.fichierEtat = m_fichier;
        Partages partages(options);
        int prets = 0;
        partages.lireEtat([&] { ++prets; });
        // Asked for before the reading is told: the store waits for it, and
        // the waiting start-up still hears of it, later and once.
        QVERIFY(!partages.storeCree());
        Store &store = partages.store();
        QCOMPARE(store.fichier(), m_fichier);
        QCOMPARE(store.etat(), kvtest::etatDemo());
        QCOMPARE(prets, 0);
        QTRY_COMPARE(prets, 1);
        // Once the store is there, nothing to wait for.
        partages.lireEtat([&] { ++prets; });
        QCOMPARE(prets, 2);
        QCOMPARE(&partages.store(), &store);
    }

    void autoTestSansFichier()
    {
        // The rules self-test run works in memory and never reads a file.
        Partages::Options options;
        options.environnement.insert(QStringLiteral("KV_TEST_MOTEUR"), QStringLiteral("1"));
        options.fichierEtat = m_fichier;
        Partages partages(options);
        bool pret = false;
        partages.lireEtat([&] { pret = true; });
        QVERIFY(pret);
        QVERIFY(partages.store().fichier().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestChargeurEtat)
#include "tst_chargeuretat.moc"
