#include "app/navigation/Navigation.h"
#include "app/shell/Racine.h"
#include "support/EnvironnementTest.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(DecisionOnboarding)

namespace {

struct Banc
{
    Navigation navigation{nullptr};
    LiensServices liens;
    Store store;
    bool revoir = false;
    bool entrepriseVide = true;
    bool synchro = false;
    bool parcoursAvance = false;
    bool progression = false;
    QStringList faits;
    QList<DecisionOnboarding> decisions;
    std::unique_ptr<Racine> racine;

    explicit Banc(bool modeOutille = false)
    {
        Racine::Services s;
        s.configurationDepartARevoir = [this] { return revoir; };
        s.entrepriseVide = [this] { return entrepriseVide; };
        s.synchroEtablie = [this] { return synchro; };
        s.parcoursAvance = [this] { return parcoursAvance; };
        s.onboardingEnCoursPourCompte = [this] { return progression; };
        s.appliquerDecision = [this](DecisionOnboarding d) { decisions.append(d); };
        s.assurerProspectTest = [this] { faits.append("prospectTest"); };
        s.terminerParcours = [this] { faits.append("parcoursTermine"); };
        racine = std::make_unique<Racine>(navigation, liens, s, modeOutille);
    }
    void onboarder(bool valeur)
    {
        store.modifier([valeur](Etat &e) { e.reglages.onboarde = valeur; });
    }
    void connecter()
    {
        LiensServices::Compte c;
        c.avecServeur = true;
        c.connecte = true;
        liens.definirCompte(c);
    }
};

} // namespace

class TestRacine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void chargementPuisContenu()
    {
        Banc b;
        QVERIFY(!b.racine->pret());
        QCOMPARE(b.racine->porte(), QStringLiteral("chargement"));
        QSignalSpy pret(b.racine.get(), &Racine::pretChange);
        b.racine->definirStore(&b.store);
        QCOMPARE(pret.count(), 1);
        QCOMPARE(b.racine->porte(), QStringLiteral("app"));
        QCOMPARE(b.racine->contenu(), QStringLiteral("onboarding"));
        b.onboarder(true);
        QCOMPARE(b.racine->contenu(), QStringLiteral("coque"));
        b.revoir = true;
        QCOMPARE(b.racine->contenu(), QStringLiteral("onboarding"));
        b.revoir = false;
        b.racine->definirConfiguration(QStringLiteral("of_1"));
        QCOMPARE(b.racine->contenu(), QStringLiteral("onboardingOffre"));
        QCOMPARE(b.racine->offreConfiguree(), QStringLiteral("of_1"));
        // Not onboarded: the first-run wizard, not the offer's.
        b.onboarder(false);
        QCOMPARE(b.racine->contenu(), QStringLiteral("onboarding"));
    }

    void onboardingTermineRemetAujourdhui_data()
    {
        QTest::addColumn<bool>("modeOutille");
        QTest::addColumn<QStringList>("faits");
        QTest::newRow("ordinaire") << false << QStringList{"prospectTest", "parcoursTermine"};
        QTest::newRow("outillé") << true << QStringList{"parcoursTermine"};
    }

    void onboardingTermineRemetAujourdhui()
    {
        QFETCH(bool, modeOutille);
        QFETCH(QStringList, faits);
        Banc b(modeOutille);
        b.racine->definirStore(&b.store);
        b.navigation.aller(Ecran::reglages());
        b.navigation.aller(Ecran::crm());
        b.racine->terminerOnboarding();
        QCOMPARE(b.navigation.ecran(), Ecran::aujourdhui());
        QVERIFY(b.navigation.historique().isEmpty());
        QCOMPARE(b.faits, faits);
        // Other changes of the state, and turning false, do nothing more.
        b.store.modifier([](Etat &e) { e.reglages.commercial.prenom = "Léa"; });
        b.onboarder(false);
        QCOMPARE(b.faits, faits);
    }

    void onboardeDejaVraiAuDemarrage()
    {
        Banc b;
        b.onboarder(true);
        b.navigation.aller(Ecran::crm());
        b.racine->definirStore(&b.store);
        b.store.modifier([](Etat &e) { e.reglages.commercial.nom = "Martin"; });
        QCOMPARE(b.navigation.ecran(), Ecran::crm());
        QVERIFY(b.faits.isEmpty());
    }

    void decider_data()
    {
        QTest::addColumn<bool>("onboarde");
        QTest::addColumn<bool>("vide");
        QTest::addColumn<bool>("avance");
        QTest::addColumn<bool>("progression");
        QTest::addColumn<DecisionOnboarding>("decision");
        QTest::newRow("onboardé, espace vide") << true << true << false << false << DecisionOnboarding::Reprendre;
        QTest::newRow("onboardé, vide, parcours avancé") << true << true << true << false << DecisionOnboarding::Aucune;
        QTest::newRow("onboardé, entreprise remplie") << true << false << false << false << DecisionOnboarding::Aucune;
        QTest::newRow("pas onboardé, vide") << false << true << false << false << DecisionOnboarding::Aucune;
        QTest::newRow("pas onboardé, progression du compte") << false << false << false << true
                                                             << DecisionOnboarding::Aucune;
        QTest::newRow("pas onboardé, entreprise remplie") << false << false << false << false
                                                          << DecisionOnboarding::Passer;
    }

    void decider()
    {
        QFETCH(bool, onboarde);
        QFETCH(bool, vide);
        QFETCH(bool, avance);
        QFETCH(bool, progression);
        QFETCH(DecisionOnboarding, decision);
        QCOMPARE(Racine::decider(onboarde, vide, avance, progression), decision);
    }

    void decisionAttendLaSynchro()
    {
        Banc b;
        b.racine->definirStore(&b.store);
        b.entrepriseVide = false;
        b.racine->deciderOnboarding(); // local mode: never
        QVERIFY(b.decisions.isEmpty());
        b.connecter();
        b.racine->deciderOnboarding(); // sync not settled: stays pending
        QVERIFY(b.decisions.isEmpty());
        QVERIFY(b.racine->decisionEnAttente());
        b.synchro = true;
        b.racine->deciderOnboarding();
        QCOMPARE(b.decisions, QList<DecisionOnboarding>{DecisionOnboarding::Passer});
        b.racine->deciderOnboarding(); // taken: not again
        QCOMPARE(b.decisions.size(), 1);
        // A switch of workspace makes it pending until the next change.
        b.racine->espaceActifChange();
        QCOMPARE(b.decisions.size(), 1);
        b.racine->porteChangee("app", "app");
        QCOMPARE(b.decisions.size(), 2);
    }

    void porteRevenantSurAppRendLaDecisionEnAttente()
    {
        Banc b;
        b.racine->definirStore(&b.store);
        b.connecter();
        b.synchro = true;
        b.racine->deciderOnboarding();
        QCOMPARE(b.decisions.size(), 1);
        b.racine->porteChangee("app", "connexion");
        QCOMPARE(b.decisions.size(), 1);
        b.racine->porteChangee("connexion", "app");
        QCOMPARE(b.decisions.size(), 2);
    }

    void tailleParPasDeVingt()
    {
        Banc b;
        QSignalSpy taille(b.racine.get(), &Racine::tailleFenetreChange);
        QCOMPARE(b.racine->tailleFenetre(), QSize(1280, 820));
        b.racine->signalerTaille(1093, 711);
        QCOMPARE(b.racine->tailleFenetre(), QSize(1080, 700));
        b.racine->signalerTaille(1099, 719);
        b.racine->signalerTaille(0, 719);
        b.racine->signalerTaille(1200, 0);
        QCOMPARE(taille.count(), 1);
        QCOMPARE(b.racine->tailleFenetre(), QSize(1080, 700));
    }

    void feuilles()
    {
        Banc b;
        QCOMPARE(b.racine->feuille(), QString());
        b.racine->ouvrirFeuille(Racine::Feuille::VideoDemo);
        b.racine->ouvrirFeuille(Racine::Feuille::NouvelleOffre, QStringLiteral("of_2"));
        // One at a time, in their order.
        QCOMPARE(b.racine->feuille(), QStringLiteral("nouvelleOffre"));
        QCOMPARE(b.racine->titreFeuille(), QStringLiteral("Nouvelle offre"));
        QCOMPARE(b.racine->copieDe(), std::optional<QString>("of_2"));
        b.racine->fermerFeuille();
        QVERIFY(!b.racine->feuilleOuverte(Racine::Feuille::NouvelleOffre));
        QVERIFY(!b.racine->copieDe());
        QCOMPARE(b.racine->feuille(), QStringLiteral("videoDemo"));
        b.racine->fermerFeuille();
        QCOMPARE(b.racine->feuille(), QString());
        b.racine->ouvrirFeuille(Racine::Feuille::Prospection, QStringLiteral("recap"));
        QCOMPARE(b.racine->feuille(), QStringLiteral("prospection"));
    }

    void bulleAide()
    {
        Banc b;
        QVERIFY(!b.racine->bulleAideVisible());
        b.connecter();
        QVERIFY(b.racine->bulleAideVisible());
    }
};

QTEST_GUILESS_MAIN(TestRacine)
#include "tst_racine.moc"
