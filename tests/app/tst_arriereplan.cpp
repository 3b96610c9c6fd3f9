#include "app/navigation/Navigation.h"
#include "app/system/ArrierePlan.h"
#include "app/system/ConnexionAuDemarrage.h"
#include "app/system/MisesAJour.h"
#include "platform/CadreMisesAJourFactice.h"
#include "platform/IconeBarreMenusFactice.h"
#include "ground/PreferencesMemoire.h"
#include "platform/ServiceDemarrageFactice.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using Statut = ServiceDemarrage::Statut;
using Genre = ReglesArrierePlan::EntreeMenu::Genre;
Q_DECLARE_METATYPE(Statut)

namespace {

/// The desktop's login item, for the default: `estSysteme` true.
class ServiceSysteme : public ServiceDemarrageFactice
{
public:
    bool estSysteme() const override { return true; }
};

struct Banc
{
    PreferencesMemoire preferences;
    ServiceDemarrageFactice *service = nullptr;
    std::unique_ptr<ConnexionAuDemarrage> connexion;
    IconeBarreMenusFactice icone;
    Navigation navigation{nullptr};
    LiensServices liens;
    std::unique_ptr<ArrierePlan> arriere;
    bool fenetreVisible = true;
    QStringList actions;
    QDateTime maintenant{QDate(2026, 12, 1), QTime(9, 0)};
    std::optional<QString> prochain;
    double uptime = 3600;

    explicit Banc(QProcessEnvironment env = {}, QStringList arguments = {"korvalis"},
                  std::unique_ptr<ServiceDemarrageFactice> s = std::make_unique<ServiceSysteme>())
    {
        service = s.get();
        connexion = std::make_unique<ConnexionAuDemarrage>(std::move(s), preferences);
        ArrierePlan::Contexte contexte{env, arguments, [this] { return std::optional<double>(uptime); },
                                       [this] { return maintenant; }};
        ArrierePlan::Actions a;
        a.fenetreVisible = [this] { return fenetreVisible; };
        a.masquerFenetres = [this] { actions.append("masquer"); };
        a.afficherFenetre = [this] { actions.append("afficher"); };
        a.quitter = [this] { actions.append("quitter"); };
        a.prochainRendezVous = [this](const QDateTime &) { return prochain; };
        a.demarrerRendezVous = [this](const QDateTime &) {
            actions.append("rendez-vous");
            return prochain.has_value();
        };
        arriere = std::make_unique<ArrierePlan>(icone, preferences, *connexion, navigation, liens, contexte, a);
    }
};

} // namespace

class TestArrierePlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void basculer()
    {
        PreferencesMemoire prefs;
        auto s = std::make_unique<ServiceDemarrageFactice>();
        ServiceDemarrageFactice *service = s.get();
        ConnexionAuDemarrage c(std::move(s), prefs);
        QVERIFY(!c.actif());
        c.basculer(true);
        QVERIFY(c.actif());
        QVERIFY(prefs.booleen(ConnexionAuDemarrage::cleDefautApplique));

        service->echec = ErreurPlateforme{"refus"};
        c.basculer(false);
        QVERIFY(c.actif()); // unchanged
        QVERIFY(c.erreurTexte().contains(QStringLiteral("retirer Korvalis de l'ouverture de session")));
        service->echec.reset();
        c.basculer(false);
        QVERIFY(!c.actif());
        QVERIFY(!c.erreur());
        QCOMPARE(service->appels, (QStringList{"inscrire", "desinscrire", "desinscrire"}));
    }

    void approbationRequiseCompteCommeActif()
    {
        PreferencesMemoire prefs;
        auto s = std::make_unique<ServiceSysteme>();
        s->etat = Statut::ApprobationRequise;
        ServiceDemarrageFactice *service = s.get();
        ConnexionAuDemarrage c(std::move(s), prefs);
        QVERIFY(c.actif());
        c.appliquerDefaut(true);
        QVERIFY(service->appels.isEmpty());
    }

    void defautUneSeuleFois_data()
    {
        QTest::addColumn<bool>("systeme");
        QTest::addColumn<Statut>("statut");
        QTest::addColumn<bool>("dejaApplique");
        QTest::addColumn<bool>("inscrit");
        QTest::newRow("système non inscrit") << true << Statut::NonInscrit << false << true;
        QTest::newRow("système introuvable") << true << Statut::Introuvable << false << true;
        QTest::newRow("déjà actif") << true << Statut::Actif << false << false;
        QTest::newRow("choix déjà fait") << true << Statut::NonInscrit << true << false;
        QTest::newRow("stand-in de test") << false << Statut::NonInscrit << false << false;
    }

    void defautUneSeuleFois()
    {
        QFETCH(bool, systeme);
        QFETCH(Statut, statut);
        QFETCH(bool, dejaApplique);
        QFETCH(bool, inscrit);
        PreferencesMemoire prefs;
        if (dejaApplique)
            prefs.definir(ConnexionAuDemarrage::cleDefautApplique, true);
        std::unique_ptr<ServiceDemarrageFactice> s = systeme ? std::make_unique<ServiceSysteme>()
                                                             : std::make_unique<ServiceDemarrageFactice>();
        s->etat = statut;
        ServiceDemarrageFactice *service = s.get();
        ConnexionAuDemarrage c(std::move(s), prefs);
        c.appliquerDefaut(false);
        QVERIFY(service->appels.isEmpty());
        c.appliquerDefaut(true);
        c.appliquerDefaut(true);
        QCOMPARE(service->appels.count("inscrire"), inscrit ? 1 : 0);
    }

    void echecDuDefautSilencieux()
    {
        PreferencesMemoire prefs;
        auto s = std::make_unique<ServiceSysteme>();
        s->echec = ErreurPlateforme{"refus"};
        ConnexionAuDemarrage c(std::move(s), prefs);
        c.appliquerDefaut(true);
        QVERIFY(!c.erreur());
        QVERIFY(prefs.booleen(ConnexionAuDemarrage::cleDefautApplique));
    }

    void demarrageDiscret_data()
    {
        QTest::addColumn<bool>("relance");
        QTest::addColumn<bool>("session");
        QTest::addColumn<double>("uptime");
        QTest::addColumn<bool>("ouvertureActive");
        QTest::addColumn<bool>("discret");
        QTest::newRow("lancement ordinaire") << false << false << 3600.0 << true << false;
        QTest::newRow("relance après mise à jour") << true << false << 3600.0 << false << true;
        QTest::newRow("ouverture de session") << false << true << 3600.0 << false << true;
        QTest::newRow("juste après le démarrage, ouverture active") << false << false << 90.0 << true << true;
        QTest::newRow("juste après le démarrage, ouverture coupée") << false << false << 90.0 << false << false;
    }

    void demarrageDiscret()
    {
        QFETCH(bool, relance);
        QFETCH(bool, session);
        QFETCH(double, uptime);
        QFETCH(bool, ouvertureActive);
        QFETCH(bool, discret);
        QStringList args{"korvalis"};
        if (session)
            args << "--ouverture-session";
        auto s = std::make_unique<ServiceSysteme>();
        s->etat = ouvertureActive ? Statut::Actif : Statut::NonInscrit;
        Banc b({}, args, std::move(s));
        b.uptime = uptime;
        if (relance)
            b.preferences.definir(MisesAJour::cleRelanceDiscrete, true);
        QCOMPARE(b.arriere->demarrageDiscret(), discret);
        // The relaunch flag makes one launch discreet, not the next.
        QVERIFY(!b.preferences.contient(MisesAJour::cleRelanceDiscrete));
    }

    void modeTestNeFaitRien()
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("KV_CAPTURES"), QString());
        Banc b(env, {"korvalis", "--ouverture-session"});
        b.preferences.definir(MisesAJour::cleRelanceDiscrete, true);
        QVERIFY(b.arriere->modeTest());
        QVERIFY(!b.arriere->demarrageDiscret());
        QVERIFY(b.preferences.contient(MisesAJour::cleRelanceDiscrete));
        b.arriere->demarrer(false);
        QVERIFY(!b.arriere->demarre());
        QVERIFY(!b.icone.installee());
        QVERIFY(!b.arriere->minuteur().isActive());
    }

    void menuEtSesEntrees()
    {
        Banc b;
        b.arriere->demarrer(false);
        QVERIFY(b.icone.installee());
        QVERIFY(b.arriere->minuteur().isActive());
        QCOMPARE(b.icone.entrees.size(), 6);
        b.prochain = QStringLiteral("Prochain : Démo à 14:30");
        b.icone.ouvrirMenu();
        QCOMPARE(b.icone.entrees.size(), 8);
        QCOMPARE(b.icone.entrees.at(3).genre, Genre::RendezVous);
        QCOMPARE(b.icone.entrees.at(3).titre(), *b.prochain);
    }

    void choixDuMenu()
    {
        Banc b;
        b.arriere->demarrer(false);
        b.icone.choisir("nouvel-appel");
        QCOMPARE(b.navigation.ecran(), Ecran::nouvelAppel());
        b.icone.choisir("reglages");
        QCOMPARE(b.navigation.ecran(), Ecran::reglages());
        b.icone.choisir("ouvrir");
        QCOMPARE(b.actions, (QStringList{"afficher", "afficher", "afficher"}));
        b.actions.clear();
        b.icone.choisir("rendez-vous"); // gone meanwhile: the window instead
        b.prochain = "x";
        b.icone.choisir("rendez-vous"); // the meeting's call, no window
        b.icone.choisir("quitter");
        b.icone.choisir("inconnu");
        QCOMPARE(b.actions, (QStringList{"rendez-vous", "afficher", "rendez-vous", "quitter"}));
    }

    void demarrageDiscretMasqueLaFenetre()
    {
        Banc b;
        b.arriere->demarrer(true);
        QCOMPARE(b.actions, QStringList{"masquer"});
        QCoreApplication::processEvents();
        QCOMPARE(b.actions, (QStringList{"masquer", "masquer"}));
    }

    void seulDepuis()
    {
        Banc b;
        b.arriere->mettreAJourPolitique();
        QVERIFY(!b.arriere->seuleDepuis()); // nothing before the start
        b.arriere->demarrer(false);
        b.fenetreVisible = false;
        b.arriere->mettreAJourPolitique();
        QCOMPARE(b.arriere->seuleDepuis(), std::optional<QDateTime>(b.maintenant));
        const QDateTime debut = b.maintenant;
        b.maintenant = b.maintenant.addSecs(600);
        b.arriere->mettreAJourPolitique();
        QCOMPARE(b.arriere->seuleDepuis(), std::optional<QDateTime>(debut));
        // A call brings the application back.
        b.liens.definirEtatAppel(EtatSession::Connexion);
        QCoreApplication::processEvents();
        QVERIFY(!b.arriere->seuleDepuis());
        b.liens.definirEtatAppel(EtatSession::Termine);
        QCoreApplication::processEvents();
        QCOMPARE(b.arriere->seuleDepuis(), std::optional<QDateTime>(b.maintenant));
        b.arriere->avantAffichageFenetre();
        QVERIFY(!b.arriere->seuleDepuis());
    }

    void onboardeAppliqueLeDefaut()
    {
        Banc b;
        b.arriere->suivreOnboarde(true);
        QVERIFY(b.service->appels.isEmpty()); // not started yet
        b.arriere->demarrer(false);
        QCOMPARE(b.service->appels, QStringList{"inscrire"});
        // The user turns it off: the default never comes back.
        b.connexion->basculer(false);
        b.arriere->suivreOnboarde(false);
        b.arriere->suivreOnboarde(true);
        QCOMPARE(b.service->appels, (QStringList{"inscrire", "desinscrire"}));
    }

    void libelleProchain_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QDateTime>("debut");
        QTest::addColumn<QString>("libelle");
        const QDate jour(2026, 12, 1); // a Tuesday
        QTest::newRow("aujourd'hui") << " Démo\n" << QDateTime(jour, QTime(14, 30)) << "Prochain : Démo à 14:30";
        QTest::newRow("demain") << "Démo" << QDateTime(jour.addDays(1), QTime(9, 0))
                                << "Prochain : demain à 09:00, Démo";
        QTest::newRow("sans titre") << "  " << QDateTime(jour, QTime(18, 5)) << "Prochain : Rendez-vous à 18:05";
    }

    void libelleProchain()
    {
        QFETCH(QString, titre);
        QFETCH(QDateTime, debut);
        QFETCH(QString, libelle);
        QCOMPARE(ArrierePlan::libelleProchain(titre, debut, QDateTime(QDate(2026, 12, 1), QTime(8, 0))), libelle);
    }

    void libelleProchainPlusTard()
    {
        const QDateTime debut(QDate(2026, 12, 4), QTime(11, 0));
        const QString l = ArrierePlan::libelleProchain("Démo", debut, QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
        QVERIFY2(l.startsWith("Prochain : ") && l.endsWith(" à 11:00, Démo") && l.contains("4"), qPrintable(l));
        QVERIFY2(l.contains("vendredi"), qPrintable(l));
    }

    void installationEnArrierePlan()
    {
        Banc b;
        CadreMisesAJourFactice cadre;
        MisesAJour::Configuration config;
        config.environnement = QProcessEnvironment();
        config.cle = "cle";
        config.flux = "https://korvalis.io/flux.xml";
        MisesAJour maj(cadre, b.liens, b.preferences, config);
        maj.definirHorloge([&b] { return b.maintenant; });
        maj.demarrer();
        cadre.annoncer("2.0");
        b.arriere->definirMisesAJour(&maj);
        b.arriere->demarrer(false);
        b.fenetreVisible = false;
        b.arriere->mettreAJourPolitique();
        b.maintenant = b.maintenant.addSecs(29 * 60);
        b.arriere->tic();
        QCOMPARE(cadre.installations, 0);
        b.maintenant = b.maintenant.addSecs(60);
        b.arriere->tic();
        QCOMPARE(cadre.installations, 1);
        QVERIFY(b.preferences.booleen(MisesAJour::cleRelanceDiscrete));
    }
};

QTEST_MAIN(TestArrierePlan)
#include "tst_arriereplan.moc"
