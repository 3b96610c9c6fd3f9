#include "BancStore.h"
#include "store/AnnulationEcosysteme.h"
#include "support/PlanificateurManuel.h"
#include "toasts/Toasts.h"

#include <QTest>

using namespace bancStore;
using namespace std::chrono_literals;

namespace {

// A workspace with offers A and B, each with a profile, on a clock of its own
// for the toasts.
struct BancAnnulation
{
    Banc b;
    PlanificateurManuel planificateur;
    Toasts toasts{planificateur};
    int rechargements = 0;
    AnnulationEcosysteme service{b.store, toasts, [this] { ++rechargements; }};

    BancAnnulation()
    {
        b.etat([](Etat &e) {
            e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}"), lire<OffreVente>("{\"id\":\"of_b\"}")};
            e.offres[0].entreprise.nom = QStringLiteral("A");
            e.profilsClients = {lire<ProfilClient>("{\"id\":\"pa\",\"nom\":\"Acheteur\",\"offreId\":\"of_a\"}"),
                                lire<ProfilClient>("{\"id\":\"pb\",\"nom\":\"DSI\",\"offreId\":\"of_b\"}")};
            e.reglages.offreAffichee = QStringLiteral("of_a");
        });
    }
    QString nomProfil(const QString &id) const { return b.store.profilClient(id)->nom; }
};

} // namespace

class TstAnnulation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void rienNAChange()
    {
        BancAnnulation t;
        const InstantaneEcosysteme avant = t.service.capturer();
        QVERIFY(!t.service.enregistrerAvecAnnulation(avant, QStringLiteral("Modifications enregistrées")));
        QCOMPARE(t.toasts.nombre(), 0);

        // Only a modification date moved: still nothing changed.
        t.b.store.modifierProfilClient(QStringLiteral("pa"), [](ProfilClient &) {});
        QVERIFY(!t.service.enregistrerAvecAnnulation(avant, QStringLiteral("Modifications enregistrées"),
                                                     QStringLiteral("Rien à enregistrer")));
        QCOMPARE(t.toasts.nombre(), 1);
        QCOMPARE(t.toasts.toasts()[0].message, QStringLiteral("Rien à enregistrer"));
        QVERIFY(!t.toasts.toasts()[0].action);
        t.planificateur.avancer(3500ms);
        QCOMPARE(t.toasts.nombre(), 0);
    }

    void annulerRemetToutCommeAvant()
    {
        BancAnnulation t;
        const Etat initial = t.b.store.etat();
        const InstantaneEcosysteme avant = t.service.capturer();
        QCOMPARE(avant.offre, QStringLiteral("of_a"));
        t.b.store.modifierProfilClient(QStringLiteral("pa"), [](ProfilClient &p) { p.nom = QStringLiteral("Changé"); });
        t.b.store.enregistrerProfilClient(lire<ProfilClient>("{\"nom\":\"Nouveau\"}"));
        t.b.store.modifierEntreprise(std::nullopt, [](Entreprise &e) { e.nom = QStringLiteral("A2"); });
        // Another offer displayed meanwhile: the save still concerns A.
        t.b.store.choisirOffreAffichee(QStringLiteral("of_b"));

        QVERIFY(t.service.enregistrerAvecAnnulation(avant, QStringLiteral("Modifications enregistrées")));
        const Toasts::Toast toast = t.toasts.toasts().last();
        QCOMPARE(toast.genre, Toasts::Ok);
        QCOMPARE(toast.action->libelle, QStringLiteral("Annuler"));
        QVERIFY(toast.raccourciAnnuler);

        // Command-Z undoes it.
        QVERIFY(t.toasts.annulerDernier());
        QCOMPARE(t.nomProfil(QStringLiteral("pa")), QStringLiteral("Acheteur"));
        QCOMPARE(t.b.store.etat().profilsClients.size(), 2);
        QCOMPARE(t.b.store.etat().offres[0].entreprise.nom, QStringLiteral("A"));
        QCOMPARE(t.nomProfil(QStringLiteral("pb")), QStringLiteral("DSI"));
        QCOMPARE(t.b.store.etat().reglages.offreAffichee, QStringLiteral("of_b"));
        QVERIFY(InstantaneEcosysteme::capturer(t.b.store.etat(), QStringLiteral("of_a")).memeContenu(avant));
        QVERIFY(!(t.b.store.etat().profilsClients == initial.profilsClients)); // restored records are stamped
        QCOMPARE(t.rechargements, 1);
        QCOMPARE(t.toasts.toasts().last().message, QStringLiteral("C'est annulé : tout est revenu comme avant."));
        QCOMPARE(t.toasts.toasts().last().genre, Toasts::Info);
    }

    void offreEnConfigurationQuandToutesSontAffichees_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("offre");
        QTest::newRow("config vivante") << " of_b " << "of_b";
        QTest::newRow("config vide") << "" << "";
        QTest::newRow("config inconnue") << "of_x" << "";
    }
    void offreEnConfigurationQuandToutesSontAffichees()
    {
        QFETCH(QString, config);
        QFETCH(QString, offre);
        BancAnnulation t;
        t.b.etat([&](Etat &e) {
            e.reglages.offreAffichee = QStringLiteral("*");
            e.reglages.offreConfig = config;
        });
        QCOMPARE(t.service.capturer().offre, offre);
    }

    void lOffreAnnuleeNExistePlus()
    {
        BancAnnulation t;
        const InstantaneEcosysteme avant = t.service.capturer();
        t.b.store.supprimerOffre(QStringLiteral("of_a"));
        t.b.etat([](Etat &e) { e.profilsClients.append(lire<ProfilClient>("{\"id\":\"p0\"}")); });
        const Etat apres = t.b.store.etat();
        t.service.annulerModifications(avant);
        // The default offer's records are not replaced by the deleted offer's.
        QCOMPARE(t.b.store.etat().profilsClients, apres.profilsClients);
    }

    void cinquiemeToastEmporteLaPlusAncienne()
    {
        BancAnnulation t;
        const InstantaneEcosysteme avant = t.service.capturer();
        t.b.store.modifierProfilClient(QStringLiteral("pa"), [](ProfilClient &p) { p.nom = QStringLiteral("Changé"); });
        QVERIFY(t.service.enregistrerAvecAnnulation(avant, QStringLiteral("Modifications enregistrées")));
        for (int i = 0; i < 4; ++i)
            t.toasts.afficher(QString::number(i), Toasts::Info);
        QCOMPARE(t.toasts.nombre(), 4);
        QVERIFY(!t.toasts.annulerDernier());
        QCOMPARE(t.nomProfil(QStringLiteral("pa")), QStringLiteral("Changé"));
    }

    void lAnnulationExpireApresDixSecondes()
    {
        BancAnnulation t;
        const InstantaneEcosysteme avant = t.service.capturer();
        t.b.store.modifierProfilClient(QStringLiteral("pa"), [](ProfilClient &p) { p.nom = QStringLiteral("Changé"); });
        t.service.enregistrerAvecAnnulation(avant, QStringLiteral("Modifications enregistrées"));
        t.planificateur.avancer(9999ms);
        QVERIFY(t.toasts.annulable());
        t.planificateur.avancer(1ms);
        QCOMPARE(t.toasts.nombre(), 0);
    }
};

QTEST_GUILESS_MAIN(TstAnnulation)
#include "tst_annulation.moc"
