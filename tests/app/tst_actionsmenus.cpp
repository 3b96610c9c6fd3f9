#include "app/ActionsMenus.h"
#include "app/LiensServices.h"
#include "app/navigation/Navigation.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using Commande = CommandesApp::Commande;
Q_DECLARE_METATYPE(Ecran)

namespace {

struct Banc
{
    CommandesApp commandes;
    Navigation navigation{nullptr};
    LiensServices liens;
    QStringList faits;
    QStringList messages;
    bool raccourcis = false;
    std::unique_ptr<ActionsMenus> actions;

    explicit Banc(QProcessEnvironment env = {}, bool complet = true)
    {
        ActionsMenus::Actions a;
        auto noter = [this](const QString &nom) { return [this, nom] { faits.append(nom); }; };
        a.afficherFenetre = noter("fenetre");
        a.quitter = noter("quitter");
        a.verifierMisesAJour = noter("misesAJour");
        a.basculerSouffleur = noter("souffleur");
        a.raccourcisActifs = [this] { return raccourcis; };
        a.lancerAide = [this](const QString &tache, const QString &q) { faits.append("aide " + tache + q); };
        a.demanderFocusZivel = noter("focusZivel");
        a.ouvrirPriseEnMain = [this](bool persister) { faits.append(persister ? "priseEnMain" : "priseEnMain!"); };
        a.ouvrirVideoDemo = noter("video");
        a.informer = [this](const QString &m) { faits.append("toast"); messages.append(m); };
        if (!complet) {
            a.basculerSouffleur = nullptr;
            a.ouvrirPriseEnMain = nullptr;
        }
        actions = std::make_unique<ActionsMenus>(commandes, navigation, liens, a, env);
    }
    void choisir(Commande c) { commandes.commande(c)->declencher(); }
};

} // namespace

class TestActionsMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void pages_data()
    {
        QTest::addColumn<Commande>("commande");
        QTest::addColumn<Ecran>("page");
        QTest::newRow("nouvel appel") << CommandesApp::NouvelAppel << Ecran::nouvelAppel();
        QTest::newRow("réglages") << CommandesApp::Reglages << Ecran::reglages();
        QTest::newRow("revenir à l'appel") << CommandesApp::RevenirAppel << Ecran::enAppel();
        QTest::newRow("aujourd'hui") << CommandesApp::Aujourdhui << Ecran::aujourdhui();
        QTest::newRow("planning") << CommandesApp::Planning << Ecran::planning();
        QTest::newRow("pipeline") << CommandesApp::Pipeline << Ecran::crm();
        QTest::newRow("appels") << CommandesApp::Appels << Ecran::appels();
        QTest::newRow("relances") << CommandesApp::Relances << Ecran::relances();
        QTest::newRow("progresser") << CommandesApp::Progresser << Ecran::progression("objectifs");
        QTest::newRow("statistiques") << CommandesApp::Statistiques << Ecran::tableauDeBord();
        QTest::newRow("écosystème") << CommandesApp::MonEcosysteme << Ecran::monOffre("entreprise", "", "");
        QTest::newRow("zivel") << CommandesApp::Zivel << Ecran::zivel();
    }

    void pages()
    {
        QFETCH(Commande, commande);
        QFETCH(Ecran, page);
        Banc b;
        b.navigation.aller(Ecran::ficheContact("c")); // a page none of them opens
        b.choisir(commande);
        QCOMPARE(b.navigation.ecran(), page);
        QVERIFY(b.faits.contains("fenetre"));
    }

    void nouvelAppelDejaAffiche()
    {
        Banc b;
        b.choisir(CommandesApp::NouvelAppel);
        const auto historique = b.navigation.historique();
        b.choisir(CommandesApp::NouvelAppel);
        QCOMPARE(b.navigation.historique(), historique);
        QCOMPARE(b.faits.count("fenetre"), 2);
        // From a contact's new call it is another page.
        b.navigation.aller(Ecran::nouvelAppel("ct_1"));
        b.choisir(CommandesApp::NouvelAppel);
        QCOMPARE(b.navigation.historique().last(), Ecran::nouvelAppel("ct_1"));
    }

    void zivelDemandeLeFocusAChaqueFois()
    {
        Banc b;
        b.choisir(CommandesApp::Zivel);
        b.choisir(CommandesApp::Zivel);
        QCOMPARE(b.faits.count("focusZivel"), 2);
        QCOMPARE(b.navigation.historique().size(), 1);
    }

    void retourEtRecherche()
    {
        Banc b;
        b.choisir(CommandesApp::Retour);
        QCOMPARE(b.navigation.ecran(), Ecran::aujourdhui());
        QVERIFY(!b.faits.contains("fenetre"));
        b.choisir(CommandesApp::Rechercher);
        QCOMPARE(b.navigation.ecran(), Ecran::crm());
        QCOMPARE(b.faits, (QStringList{"fenetre", "toast"}));
        b.choisir(CommandesApp::Retour);
        QCOMPARE(b.navigation.ecran(), Ecran::aujourdhui());
    }

    void autresCommandes()
    {
        Banc b;
        b.commandes.definirActive(CommandesApp::MisesAJour, true);
        for (Commande c : {CommandesApp::MisesAJour, CommandesApp::AfficherZivel, CommandesApp::Quitter,
                           CommandesApp::VideoDemo, CommandesApp::PriseEnMain})
            b.choisir(c);
        QCOMPARE(b.faits, (QStringList{"misesAJour", "souffleur", "quitter", "fenetre", "video", "fenetre",
                                       "priseEnMain"}));
        QCOMPARE(b.navigation.ecran(), Ecran::aujourdhui());
    }

    void commandesSansFonctionLeDisent()
    {
        // Until the prompter panel and the getting-started checklist exist, their
        // commands say that they are coming instead of doing nothing.
        Banc b({}, false);
        b.choisir(CommandesApp::AfficherZivel);
        b.choisir(CommandesApp::PriseEnMain);
        QCOMPARE(b.faits, (QStringList{"toast", "fenetre", "toast"}));
        QCOMPARE(b.messages.size(), 2);
        for (const QString &m : b.messages)
            QVERIFY2(m.contains("prochaine version"), qPrintable(m));
        QVERIFY(b.messages[0].contains("Zivel"));
        QVERIFY(b.messages[1].contains("prise en main"));
    }

    void priseEnMainSansPersistanceEnModeOutille()
    {
        QProcessEnvironment env;
        env.insert("KV_PERF", "1");
        Banc b(env);
        b.choisir(CommandesApp::PriseEnMain);
        QCOMPARE(b.faits, (QStringList{"fenetre", "priseEnMain!"}));
    }

    void misesAJourDesactivees()
    {
        Banc b;
        QVERIFY(!b.commandes.commande(CommandesApp::MisesAJour)->actif());
        b.choisir(CommandesApp::MisesAJour);
        QVERIFY(b.faits.isEmpty());
        b.actions->suivreMisesAJour(true);
        b.choisir(CommandesApp::MisesAJour);
        QCOMPARE(b.faits, QStringList{"misesAJour"});
    }

    void raccourcisPendantUnAppel_data()
    {
        QTest::addColumn<EtatSession>("phase");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("en cours") << EtatSession::EnCours
                                  << QStringList{"aide objection", "aide questions", "aide recap"};
        QTest::newRow("pause") << EtatSession::Pause << QStringList{"aide objection", "aide questions", "aide recap"};
        QTest::newRow("connexion") << EtatSession::Connexion << QStringList{};
        QTest::newRow("terminé") << EtatSession::Termine << QStringList{};
    }

    void raccourcisPendantUnAppel()
    {
        QFETCH(EtatSession, phase);
        QFETCH(QStringList, attendu);
        Banc b;
        b.raccourcis = true;
        b.liens.definirEtatAppel(phase);
        for (Commande c : {CommandesApp::Aujourdhui, CommandesApp::Planning, CommandesApp::Pipeline})
            b.choisir(c);
        QCOMPARE(b.faits, attendu);
        QCOMPARE(b.navigation.ecran(), Ecran::aujourdhui());
        QVERIFY(b.navigation.historique().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestActionsMenus)
#include "tst_actionsmenus.moc"
