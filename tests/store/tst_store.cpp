#include "MinuteurManuel.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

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
