#include "store/MinuteurManuel.h"
#include "app/Delegue.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using Reponse = Delegue::ReponseFermeture;

namespace {

/// Services that write down what the delegate asks of them.
struct Journal
{
    QStringList appels;
    int retires = 0;
    std::optional<qint64> mois;
    std::optional<qint64> moisRecus;
    QStringList toasts;
    /// What the next save reports (empty: on disk).
    QString erreurSauvegarde;
    QList<QUrl> agenda;
    QList<QUrl> auth;
    QList<std::function<void()>> finsEnAttente;
    int quitter = 0;

    Delegue::Services services(bool discret = false)
    {
        Delegue::Services s;
        auto noter = [this](const QString &nom) { return [this, nom] { appels.append(nom); }; };
        s.demarrageDiscret = [this, discret] {
            appels.append(QStringLiteral("discret?"));
            return discret;
        };
        s.creerStore = noter("store");
        s.demarrerArrierePlan = [this](bool d) { appels.append(d ? "arrierePlan(discret)" : "arrierePlan"); };
        s.demarrerNotifications = noter("notifications");
        s.demarrerGardeAppelOublie = noter("garde");
        s.demarrerCompte = noter("compte");
        s.demarrerCoachingEquipe = noter("coaching");
        s.demarrerPilotageEquipe = noter("pilotage");
        s.demarrerEcritureRelances = noter("relances");
        s.demarrerAgenda = noter("agenda");
        s.demarrerRappelsRendezVous = noter("rappels");
        s.demarrerDetectionVisio = noter("visio");
        s.preparerContenuLocal = noter("contenuLocal");
        s.purgerBriefsAgenda = [this](const QDateTime &) { appels.append("briefs"); };
        s.conservationMois = [this] { return mois; };
        s.appliquerConservation = [this](std::optional<qint64> m, const QDateTime &) {
            appels.append("conservation");
            moisRecus = m;
            return retires;
        };
        s.supprimerEnregistrementsPartiels = noter("partiels");
        s.rangerEnregistrements = noter("rangement");
        s.demarrerMisesAJour = noter("misesAJour");
        s.informer = [this](const QString &m) { toasts.append(m); };
        s.retourConnexionAgenda = [this](const QUrl &u, std::function<void()> fini) {
            agenda.append(u);
            finsEnAttente.append(fini);
        };
        s.ouvrirLienAuth = [this](const QUrl &u, std::function<void()> fini) {
            auth.append(u);
            finsEnAttente.append(fini);
        };
        s.annulerBriefs = noter("annulerBriefs");
        s.sauvegarderMaintenant = [this] {
            appels.append(QStringLiteral("sauvegarde"));
            return erreurSauvegarde;
        };
        s.avantAffichageFenetre = noter("avantAffichage");
        s.afficherFenetre = noter("fenetre");
        s.quitter = [this] { ++quitter; };
        s.horloge = [] { return QDateTime(QDate(2026, 12, 1), QTime(9, 0)); };
        return s;
    }
};

LiensServices::Compte connecte()
{
    LiensServices::Compte c;
    c.avecServeur = true;
    c.connecte = true;
    return c;
}

} // namespace

class TestDelegue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void autoTestAvantTout_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<bool>("reussi");
        QTest::addColumn<int>("sortie");
        QTest::addColumn<bool>("lance");
        QTest::newRow("réussi") << "1" << true << 0 << true;
        QTest::newRow("échoué") << "1" << false << 1 << true;
        QTest::newRow("autre valeur") << "0" << true << -1 << false;
        QTest::newRow("1 avec espace") << "1 " << true << -1 << false;
        QTest::newRow("absent") << QString() << true << -1 << false;
    }

    void autoTestAvantTout()
    {
        QFETCH(QString, valeur);
        QFETCH(bool, reussi);
        QFETCH(int, sortie);
        QFETCH(bool, lance);
        QProcessEnvironment env;
        if (!valeur.isNull())
            env.insert(QStringLiteral("KV_TEST_MOTEUR"), valeur);
        bool appele = false;
        const std::optional<int> code = Delegue::avantLancement(env, [&] {
            appele = true;
            return reussi;
        });
        QCOMPARE(appele, lance);
        QCOMPARE(code.value_or(-1), sortie);
    }

    void ordreDuDemarrage_data()
    {
        QTest::addColumn<bool>("avecServeur");
        QTest::addColumn<bool>("discret");
        QTest::addColumn<QStringList>("attendu");
        const QStringList debut{"discret?", "store"};
        const QStringList services{"notifications", "garde", "compte", "coaching", "pilotage",
                                   "relances",      "agenda", "rappels", "visio"};
        QTest::newRow("local") << false << false
                               << debut + QStringList{"arrierePlan"} + services
                                      + QStringList{"contenuLocal", "briefs", "conservation", "partiels",
                                                    "rangement", "misesAJour"};
        QTest::newRow("compte, discret")
            << true << true
            << debut + QStringList{"arrierePlan(discret)"} + services
                   + QStringList{"briefs", "partiels", "rangement", "misesAJour"};
    }

    void ordreDuDemarrage()
    {
        QFETCH(bool, avecServeur);
        QFETCH(bool, discret);
        QFETCH(QStringList, attendu);
        Journal j;
        LiensServices liens;
        if (avecServeur)
            liens.definirCompte(connecte());
        Delegue d(j.services(discret), liens, std::make_unique<MinuteurManuel>());
        d.demarrer();
        QCOMPARE(j.appels, attendu);
        QVERIFY(d.minuteurQuotidien().isActive());
        QCOMPARE(d.minuteurQuotidien().interval(), 86'400'000);
        d.demarrer();
        QCOMPARE(j.appels, attendu);
    }

    void entretienQuotidien()
    {
        Journal j;
        LiensServices liens;
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        d.entretienQuotidien();
        QCOMPARE(j.appels, (QStringList{"conservation", "partiels", "rangement"}));
    }

    void purgeDesAppels_data()
    {
        QTest::addColumn<std::optional<qint64>>("mois");
        QTest::addColumn<int>("retires");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("sans durée") << std::optional<qint64>() << 0 << QStringList();
        QTest::newRow("rien de trop ancien") << std::optional<qint64>(6) << 0 << QStringList();
        QTest::newRow("trois appels") << std::optional<qint64>(6) << 3
                                      << QStringList{"3 appels plus anciens que la durée de conservation retirés."};
        QTest::newRow("un appel") << std::optional<qint64>(1) << 1
                                  << QStringList{"1 appels plus anciens que la durée de conservation retirés."};
    }

    void purgeDesAppels()
    {
        QFETCH(std::optional<qint64>, mois);
        QFETCH(int, retires);
        QFETCH(QStringList, toasts);
        Journal j;
        j.mois = mois;
        j.retires = retires;
        LiensServices liens;
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        d.purgerAppelsExpires();
        QCOMPARE(j.moisRecus, mois);
        QCOMPARE(j.toasts, toasts);
    }

    void purgeJamaisAvecUnCompte()
    {
        Journal j;
        j.mois = 1;
        j.retires = 4;
        LiensServices liens;
        LiensServices::Compte c;
        c.avecServeur = true; // signed out, but with a backend
        liens.definirCompte(c);
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        d.purgerAppelsExpires();
        QVERIFY(!j.appels.contains("conservation"));
        QVERIFY(j.toasts.isEmpty());
    }

    void enregistrementsPartiels_data()
    {
        QTest::addColumn<EtatSession>("phase");
        QTest::addColumn<bool>("enregistre");
        QTest::addColumn<bool>("supprimes");
        QTest::newRow("inactif") << EtatSession::Inactif << false << true;
        QTest::newRow("terminé") << EtatSession::Termine << false << true;
        QTest::newRow("connexion") << EtatSession::Connexion << false << false;
        QTest::newRow("en cours") << EtatSession::EnCours << false << false;
        QTest::newRow("pause") << EtatSession::Pause << false << false;
        QTest::newRow("enregistre encore") << EtatSession::Termine << true << false;
    }

    void enregistrementsPartiels()
    {
        QFETCH(EtatSession, phase);
        QFETCH(bool, enregistre);
        QFETCH(bool, supprimes);
        Journal j;
        LiensServices liens;
        liens.definirEtatAppel(phase);
        liens.definirEnregistre(enregistre);
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        d.entretenirEnregistrements();
        QCOMPARE(j.appels.contains("partiels"), supprimes);
        QCOMPARE(j.appels.last(), QStringLiteral("rangement"));
    }

    void urls()
    {
        Journal j;
        LiensServices liens;
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        d.ouvrirUrls({QUrl("KORVALIS2://AGENDA/retour?ok=1"), QUrl("https://korvalis.io/x"),
                      QUrl("korvalis2://auth-callback#access_token=x"), QUrl("korvalis2:inconnu"),
                      QUrl("korvalis2://inconnu/chemin")});
        // Each URL is handled in its own turn of the event loop.
        QVERIFY(j.agenda.isEmpty() && j.auth.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(j.agenda, QList<QUrl>{QUrl("KORVALIS2://AGENDA/retour?ok=1")});
        QCOMPARE(j.auth, (QList<QUrl>{QUrl("korvalis2://auth-callback#access_token=x"), QUrl("korvalis2:inconnu"),
                                      QUrl("korvalis2://inconnu/chemin")}));
        // The window comes forward when each handler is done, not before.
        QVERIFY(!j.appels.contains("fenetre"));
        for (const auto &fini : j.finsEnAttente)
            fini();
        QCOMPARE(j.appels.count("fenetre"), 4);
        QCOMPARE(j.appels.first(), QStringLiteral("avantAffichage"));
    }

    void urlSansGestionnaireAfficheLaFenetre()
    {
        Journal j;
        Delegue::Services s = j.services();
        s.ouvrirLienAuth = nullptr;
        LiensServices liens;
        Delegue d(s, liens, std::make_unique<MinuteurManuel>());
        d.ouvrirUrls({QUrl("korvalis2://auth-callback")});
        QCoreApplication::processEvents();
        QCOMPARE(j.appels, (QStringList{"avantAffichage", "fenetre"}));
    }

    void fermetureImmediate_data()
    {
        QTest::addColumn<bool>("avecServeur");
        QTest::addColumn<bool>("estConnecte");
        QTest::addColumn<EtatSession>("phase");
        QTest::newRow("local en appel") << false << false << EtatSession::EnCours;
        QTest::newRow("déconnecté en appel") << true << false << EtatSession::EnCours;
        QTest::newRow("connecté sans appel") << true << true << EtatSession::Inactif;
        QTest::newRow("connecté en connexion") << true << true << EtatSession::Connexion;
        QTest::newRow("connecté appel terminé") << true << true << EtatSession::Termine;
    }

    void fermetureImmediate()
    {
        QFETCH(bool, avecServeur);
        QFETCH(bool, estConnecte);
        QFETCH(EtatSession, phase);
        Journal j;
        LiensServices liens;
        LiensServices::Compte c;
        c.avecServeur = avecServeur;
        c.connecte = estConnecte;
        liens.definirCompte(c);
        liens.definirEtatAppel(phase);
        int terminaisons = 0;
        liens.terminerAppel = [&](std::function<void()>) { ++terminaisons; };
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        QCOMPARE(d.demanderFermeture(), Reponse::Maintenant);
        QCOMPARE(j.quitter, 1);
        QCOMPARE(terminaisons, 0);
    }

    void fermetureApresLAppel_data()
    {
        QTest::addColumn<EtatSession>("phase");
        QTest::addColumn<bool>("finAvantDelai");
        QTest::newRow("pause, appel terminé d'abord") << EtatSession::Pause << true;
        QTest::newRow("en cours, délai d'abord") << EtatSession::EnCours << false;
    }

    void fermetureApresLAppel()
    {
        QFETCH(EtatSession, phase);
        QFETCH(bool, finAvantDelai);
        Journal j;
        LiensServices liens;
        liens.definirCompte(connecte());
        liens.definirEtatAppel(phase);
        std::function<void()> finAppel;
        liens.terminerAppel = [&](std::function<void()> fini) { finAppel = std::move(fini); };
        auto minuteur = std::make_unique<MinuteurManuel>();
        MinuteurManuel *delai = minuteur.get();
        Delegue d(j.services(), liens, std::move(minuteur));

        QCOMPARE(d.demanderFermeture(), Reponse::PlusTard);
        QVERIFY(finAppel);
        QCOMPARE(delai->dernierDelai, 4000);
        QCOMPARE(j.quitter, 0);
        // A second request while waiting starts nothing more.
        QCOMPARE(d.demanderFermeture(), Reponse::PlusTard);

        if (finAvantDelai) {
            finAppel();
            delai->declencher();
        } else {
            delai->declencher();
            finAppel();
        }
        QCOMPARE(j.quitter, 1);
        QVERIFY(!d.fermetureEnAttente());
    }

    void fermetureRetenueUneFoisQuandLaSauvegardeEchoue()
    {
        Journal j;
        j.erreurSauvegarde = QStringLiteral("Sauvegarde impossible : le disque est peut-être plein.");
        LiensServices liens;
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        // The changes cannot be written: the first quit is held and says why.
        QCOMPARE(d.demanderFermeture(), Reponse::Annulee);
        QCOMPARE(j.quitter, 0);
        QCOMPARE(j.toasts.size(), 1);
        QVERIFY(j.toasts.constFirst().startsWith(j.erreurSauvegarde));
        QVERIFY(j.toasts.constFirst().contains(QStringLiteral("Quittez de nouveau")));
        // Asking again quits all the same.
        QCOMPARE(d.demanderFermeture(), Reponse::Maintenant);
        QCOMPARE(j.quitter, 1);
        QCOMPARE(j.toasts.size(), 1);
    }

    void fermetureSauvegardeDAbord()
    {
        Journal j;
        LiensServices liens;
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        QCOMPARE(d.demanderFermeture(), Reponse::Maintenant);
        QVERIFY(j.appels.contains(QStringLiteral("sauvegarde")));
        QCOMPARE(j.toasts.size(), 0);
        QCOMPARE(j.quitter, 1);
    }

    void sortie()
    {
        Journal j;
        LiensServices liens;
        Delegue d(j.services(), liens, std::make_unique<MinuteurManuel>());
        d.terminer();
        d.terminer();
        QCOMPARE(j.appels, (QStringList{"annulerBriefs", "sauvegarde"}));
    }
};

QTEST_GUILESS_MAIN(TestDelegue)
#include "tst_delegue.moc"
