#include "MinuteurManuel.h"
#include "store/AlerteSauvegarde.h"
#include "store/Store.h"
#include "support/EnvironnementTest.h"
#include "support/PlanificateurManuel.h"
#include "toasts/Toasts.h"

#include <QFile>
#include <QTest>

class TestAlerteSauvegarde : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void echecAfficheUneFoisPuisRetireQuandLaSauvegardeReussit()
    {
        kvtest::DossierTemporaire dossier;
        // A file where the workspace folder should be: no write can succeed
        // (a read-only folder would not stop a test run as root).
        const QString bloque = dossier.fichier(QStringLiteral("espace"));
        {
            QFile f(bloque);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString chemin = dossier.fichier(QStringLiteral("espace/etat.json"));
        auto *minuteur = new MinuteurManuel;
        Store store(chemin, std::unique_ptr<Minuteur>(minuteur));
        PlanificateurManuel horloge;
        Toasts toasts(horloge);
        AlerteSauvegarde alerte(store, toasts);

        store.modifier([](Etat &e) { e.migrationProfils = QStringLiteral("a"); });
        minuteur->declencher();
        QTRY_COMPARE(toasts.nombre(), 1);
        const Toasts::Toast premier = toasts.toasts().constFirst();
        QCOMPARE(premier.genre, Toasts::Erreur);
        QVERIFY(premier.message.startsWith(QStringLiteral("Sauvegarde impossible : ")));
        QVERIFY(premier.message.contains(QStringLiteral("Vos modifications sont gardées")));
        QCOMPARE(alerte.toastAffiche(), premier.id);

        // A second failure in a row is not told again.
        store.modifier([](Etat &e) { e.migrationProfils = QStringLiteral("b"); });
        store.sauvegarder(true);
        QCOMPARE(toasts.nombre(), 1);

        // The folder can be written again: the next change saves and the
        // message goes.
        QVERIFY(QFile::remove(bloque));
        store.modifier([](Etat &e) { e.migrationProfils = QStringLiteral("c"); });
        store.sauvegarder(true);
        QVERIFY(store.erreurSauvegarde().isEmpty());
        QCOMPARE(toasts.nombre(), 0);
        QVERIFY(alerte.toastAffiche().isNull());
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(Etat::lire(f.readAll())->migrationProfils, QStringLiteral("c"));
    }
};

QTEST_GUILESS_MAIN(TestAlerteSauvegarde)
#include "tst_alertesauvegarde.moc"
