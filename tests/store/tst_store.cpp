#include "MinuteurManuel.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace {

QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QStringList misDeCote(const QString &dossier)
{
    return QDir(dossier).entryList({QStringLiteral("etat-illisible-*.json")}, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// A write that fails for states whose mark starts with "échec", and for the
// next `echecsRestants` jobs whatever they hold; else the real atomic write.
// It runs on the writer thread, so it decides from what each job carries,
// never from what the test does meanwhile.
EcrivainEtat::Ecriture ecritureQuiEchoue(std::shared_ptr<std::atomic<int>> echecsRestants = nullptr)
{
    return [echecsRestants](const Etat &etat, const QString &chemin) {
        if (etat.migrationProfils.startsWith(QStringLiteral("échec")) || (echecsRestants && (*echecsRestants)-- > 0))
            return QStringLiteral("Sauvegarde impossible : échec voulu.");
        return EcrivainEtat::ecrireFichier(etat, chemin);
    };
}

void marquer(Store &store, const QString &marque)
{
    store.modifier([&](Etat &e) { e.migrationProfils = marque; });
}

struct Banc
{
    kvtest::DossierTemporaire dossier;
    MinuteurManuel *minuteur = new MinuteurManuel;
    QString chemin = dossier.fichier(QStringLiteral("etat.json"));
    std::unique_ptr<Store> store;
    void ouvrir() { store = std::make_unique<Store>(chemin, std::unique_ptr<Minuteur>(minuteur)); }
};

} // namespace

class TstStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void sansFichierRienNEstEcrit()
    {
        Store store;
        QSignalSpy erreurs(&store, &Store::erreurSauvegardeChange);
        store.modifier([](Etat &e) { e.migrationProfils = QStringLiteral("x"); });
        QVERIFY(store.modifie());
        store.sauvegarder(true);
        QCOMPARE(erreurs.count(), 0);
        QCOMPARE(store.etat().migrationProfils, QStringLiteral("x"));
    }

    void fichierAbsentCreeAuPremierChangement()
    {
        Banc b;
        b.ouvrir();
        QCOMPARE(b.store->etat(), Etat::initial());
        QVERIFY(!QFile::exists(b.chemin));
        QVERIFY(misDeCote(b.dossier.chemin()).isEmpty());
        b.store->modifier([](Etat &e) { e.zivelMemoire = {QStringLiteral("m")}; });
        b.store->sauvegarderMaintenant();
        QCOMPARE(Etat::lire(contenu(b.chemin))->zivelMemoire, QStringList{"m"});
    }

    void fichierIllisibleMisDeCoteSansEcraser()
    {
        Banc b;
        ecrire(b.chemin, "pas du json");
        b.ouvrir();
        QCOMPARE(b.store->etat(), Etat::initial());
        QStringList aCote = misDeCote(b.dossier.chemin());
        QCOMPARE(aCote.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^etat-illisible-\\d{8}-\\d{6}\\.json$")).match(aCote[0]).hasMatch());
        QCOMPARE(contenu(b.dossier.fichier(aCote[0])), QByteArray("pas du json"));
        // A second unreadable file in the same second gets its own name.
        b.store.reset();
        ecrire(b.chemin, "encore illisible");
        Store::charger(b.chemin);
        aCote = misDeCote(b.dossier.chemin());
        QCOMPARE(aCote.size(), 2);
        QSet<QByteArray> contenus;
        for (const QString &nom : aCote)
            contenus.insert(contenu(b.dossier.fichier(nom)));
        QCOMPARE(contenus, (QSet<QByteArray>{"pas du json", "encore illisible"}));
    }

    void fichierTropImbriqueMisDeCote()
    {
        // Nesting that once exhausted the stack at every start: the file is
        // set aside like any unreadable one and the workspace opens.
        Banc b;
        const QByteArray profond = "{\"appels\":[{\"id\":\"ap_1\",\"analyse\":{\"meta\":" + QByteArray(50000, '[')
            + QByteArray(50000, ']') + "}}]}";
        ecrire(b.chemin, profond);
        b.ouvrir();
        QCOMPARE(b.store->etat(), Etat::initial());
        const QStringList aCote = misDeCote(b.dossier.chemin());
        QCOMPARE(aCote.size(), 1);
        QCOMPARE(contenu(b.dossier.fichier(aCote[0])), profond);
    }

    void fichierPresentMaisNonLisible()
    {
        // A folder in place of the state file: it exists, but cannot be read.
        // It must not be taken for an absent file and written over.
        Banc b;
        QVERIFY(QDir(b.dossier.chemin()).mkdir(QStringLiteral("etat.json")));
        QString message;
        bool bloque = true;
        const Etat e = Store::charger(b.chemin, &bloque, &message);
        QCOMPARE(e, Etat::initial());
        QVERIFY(!bloque);
        QVERIFY(message.contains(QStringLiteral("mis de côté")));
        QCOMPARE(misDeCote(b.dossier.chemin()).size(), 1);
        QVERIFY(!QFile::exists(b.chemin));
    }

    void rafaleDonneUneSeuleEcriture()
    {
        Banc b;
        b.ouvrir();
        b.store->modifier([](Etat &e) { e.migrationProfils = QStringLiteral("1"); });
        b.store->modifier([](Etat &e) { e.migrationProfils = QStringLiteral("2"); });
        QCOMPARE(b.minuteur->demarrages, 2); // each change restarts the delay
        QCOMPARE(b.minuteur->dernierDelai, 500);
        QVERIFY(!QFile::exists(b.chemin));
        b.minuteur->declencher();
        b.store->sauvegarderMaintenant();
        QCOMPARE(Etat::lire(contenu(b.chemin))->migrationProfils, QStringLiteral("2"));
        QVERIFY(!b.store->modifie());
    }

    void sauvegardeSynchroneAnnuleLeDelai()
    {
        Banc b;
        b.ouvrir();
        b.store->modifier([](Etat &e) { e.migrationProfils = QStringLiteral("a"); });
        b.store->sauvegarder(true);
        QVERIFY(!b.minuteur->actif());
        QCOMPARE(Etat::lire(contenu(b.chemin))->migrationProfils, QStringLiteral("a"));
        // Nothing changed: nothing is written.
        QFile::remove(b.chemin);
        b.store->sauvegarder(true);
        QVERIFY(!QFile::exists(b.chemin));
    }

    void echecRestePendantEtSignaleUneFois()
    {
        kvtest::DossierTemporaire dossier;
        // A file where the workspace folder should be: the write cannot succeed.
        ecrire(dossier.fichier(QStringLiteral("bloque")), "x");
        const QString chemin = dossier.fichier(QStringLiteral("bloque/etat.json"));
        auto *minuteur = new MinuteurManuel;
        Store store(chemin, std::unique_ptr<Minuteur>(minuteur));
        QSignalSpy echecs(&store, &Store::echecSauvegarde);
        store.modifier([](Etat &e) { e.migrationProfils = QStringLiteral("a"); });
        minuteur->declencher();
        QTRY_COMPARE(echecs.count(), 1);
        QVERIFY(store.erreurSauvegarde().startsWith(QStringLiteral("Sauvegarde impossible : ")));
        QVERIFY(store.modifie()); // still pending
        store.sauvegarder(true);   // tried again, fails again, not told twice
        QCOMPARE(echecs.count(), 1);
        QVERIFY(store.modifie());
        // Once the cause is gone, the pending changes reach the disk.
        QFile::remove(dossier.fichier(QStringLiteral("bloque")));
        store.sauvegarder(true);
        QVERIFY(store.erreurSauvegarde().isEmpty());
        QCOMPARE(Etat::lire(contenu(chemin))->migrationProfils, QStringLiteral("a"));
    }

    void seulLeDernierResultatCompte_data()
    {
        QTest::addColumn<QString>("ancien");
        QTest::addColumn<QString>("recent");
        QTest::addColumn<bool>("echecAttendu");
        QTest::addColumn<QString>("surDisque");
        // The background job finishes first, but its result is delivered
        // after the immediate save's.
        QTest::newRow("succès ancien après échec récent") << "ancien" << "échec récent" << true << "ancien";
        QTest::newRow("échec ancien après succès récent") << "échec ancien" << "récent" << false << "récent";
    }

    void seulLeDernierResultatCompte()
    {
        QFETCH(QString, ancien);
        QFETCH(QString, recent);
        QFETCH(bool, echecAttendu);
        QFETCH(QString, surDisque);
        Banc b;
        b.ouvrir();
        b.store->definirEcriture(ecritureQuiEchoue());
        QSignalSpy echecs(b.store.get(), &Store::echecSauvegarde);
        marquer(*b.store, ancien);
        b.minuteur->declencher(); // queued on the writer thread
        marquer(*b.store, recent);
        b.store->sauvegarder(true);
        QCoreApplication::processEvents(); // the older job's result arrives now
        QCOMPARE(!b.store->erreurSauvegarde().isEmpty(), echecAttendu);
        QCOMPARE(b.store->modifie(), echecAttendu);
        QCOMPARE(echecs.count(), echecAttendu ? 1 : 0);
        QCOMPARE(Etat::lire(contenu(b.chemin))->migrationProfils, surDisque);
    }

    void sauvegarderMaintenantPrendLesResultatsEnCours()
    {
        // The background write fails while quitting: the change is tried once
        // more and reaches the disk.
        {
            Banc b;
            b.ouvrir();
            b.store->definirEcriture(ecritureQuiEchoue(std::make_shared<std::atomic<int>>(1)));
            marquer(*b.store, QStringLiteral("a"));
            b.minuteur->declencher();
            QCOMPARE(b.store->sauvegarderMaintenant(), QString());
            QVERIFY(!b.store->modifie());
            QVERIFY(b.store->erreurSauvegarde().isEmpty());
            QCOMPARE(Etat::lire(contenu(b.chemin))->migrationProfils, QStringLiteral("a"));
        }
        // It fails again: the caller and the user are told, the change stays pending.
        {
            Banc b;
            b.ouvrir();
            b.store->definirEcriture(ecritureQuiEchoue());
            QSignalSpy echecs(b.store.get(), &Store::echecSauvegarde);
            marquer(*b.store, QStringLiteral("échec"));
            b.minuteur->declencher();
            QCOMPARE(b.store->sauvegarderMaintenant(), QStringLiteral("Sauvegarde impossible : échec voulu."));
            QVERIFY(b.store->modifie());
            QVERIFY(echecs.count() >= 1);
            QCOMPARE(echecs.last().at(0).toString(), QStringLiteral("Sauvegarde impossible : échec voulu."));
            QVERIFY(!QFile::exists(b.chemin));
        }
    }

    void disquePleinDitCeQuiManque()
    {
        // A size limit cuts the write short as a full disk does.
        kvtest::DossierTemporaire dossier;
        const QString chemin = dossier.fichier(QStringLiteral("etat.json"));
        ecrire(chemin, "ancien contenu");
        rlimit avant{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant;
        limite.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
        const QString erreur = EcrivainEtat::ecrireOctets(QByteArray(256 * 1024, 'x'), chemin);
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);
        QVERIFY2(erreur.startsWith(QStringLiteral("Sauvegarde impossible : le disque est peut-être plein (192,0 ko sur 256,0 ko "
                                                 "n'ont pas pu être écrits).")),
                 qPrintable(erreur));
        QCOMPARE(contenu(chemin), QByteArray("ancien contenu"));
        QCOMPARE(QDir(dossier.chemin()).entryList(QDir::Files), QStringList{"etat.json"});
    }

    void identifiantsEtCleDeComparaison()
    {
        const QRegularExpression forme(QStringLiteral("^ct_[a-z0-9]{12}$"));
        QSet<QString> vus;
        for (int i = 0; i < 200; ++i) {
            const QString id = Store::nouvelIdentifiant(QStringLiteral("ct"));
            QVERIFY2(forme.match(id).hasMatch(), qPrintable(id));
            vus.insert(id);
        }
        QCOMPARE(vus.size(), 200);
        QCOMPARE(Store::cleComparaison(QStringLiteral("  Qu’est-ce   QUI\tbloque  Élodie ? ")),
                 QStringLiteral("qu'est-ce qui bloque elodie ?"));
        QCOMPARE(Store::cleComparaison(QStringLiteral("Ça‘va")), Store::cleComparaison(QStringLiteral("ca'VA")));
    }
};

QTEST_GUILESS_MAIN(TstStore)
#include "tst_store.moc"
