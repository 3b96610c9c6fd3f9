// The in-call AI helps, run through the real AI client and its adapter
// against a messages server on 127.0.0.1: the requests dropped without a
// trace, a help growing with partial answers then finished, a newer request
// of the same task cancelling the running one, failures, late answers of an
// ended call, the deferred call's refusal, and the salesperson's verdict with
// its rows. The real rules script builds the payloads and the requests.

#include "ai/FluxReponse.h"
#include "ai/HorlogeManuelle.h"
#include "ai/ClientIA.h"
#include "ai/SourcesIA.h"
#include "app/ExecuteurClientIA.h"
#include "call/SessionEssai.h"
#include "call/aide/AidesEnAppel.h"
#include "call/aide/TelemetrieAppel.h"
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "store/Store.h"
#include "support/PlanificateurManuel.h"
#include "support/ServeurHttpLocal.h"

#include <QNetworkAccessManager>
#include <QTest>

using kvtest::ReponseHttp;
using kvtest::RequeteHttp;
using kvtest::ServeurHttpLocal;
using namespace std::chrono_literals;

namespace {
/// The report queue's side as the call sees it: what was queued.
struct TelemetrieNotee : TelemetrieAppel
{
    bool connecte = true;
    QList<JSONValeur> lignes;
    QList<QString> signalements;
    bool peutEnvoyer() const override { return connecte; }
    void mettreEnFile(const QString &table, const JSONValeur &ligne, const QString &surConflit) override
    {
        QCOMPARE(table, QStringLiteral("retours_aides"));
        QCOMPARE(surConflit, QStringLiteral("compte_id,aide_id"));
        lignes.append(ligne);
    }
    void signaler(const QString &source, const QString &, const JSONValeur::Objet &) override
    {
        signalements.append(source);
    }
};
} // namespace

class TestAidesEnAppel : public QObject
{
    Q_OBJECT

    struct Banc
    {
        HorlogeManuelle horloge;
        QNetworkAccessManager reseau;
        ServeurHttpLocal serveur;
        Moteur moteur{SourceScript::ressource(), QStringLiteral("fr")};
        Catalogue catalogue{JSONValeur(), QStringLiteral("fr")};
        Store store;
        std::unique_ptr<SourcesIA> sources;
        std::unique_ptr<ClientIA> client;
        std::unique_ptr<ExecuteurClientIA> executeur;
        SessionEssai session;
        PayloadLive payload{session, store, moteur};
        PlanificateurManuel plan;
        TelemetrieNotee telemetrie;
        std::unique_ptr<AidesEnAppel> aides;
        /// The answer text; empty keeps the stream open after a first piece.
        QString reponse = QStringLiteral(R"({"aDire":"Je comprends.","analyse":"prix"})");
        int statut = 200;
        QList<std::shared_ptr<ReponseHttp>> ouvertes;
        int finis = 0;

        Banc()
        {
            serveur.demarrer();
            serveur.definirGestionnaire([this](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
                if (statut != 200)
                    return r->repondre(statut, R"({"type":"error","error":{"type":"api_error","message":"panne"}})");
                r->ouvrirFlux(200);
                if (reponse.isEmpty()) {
                    r->envoyer(fluxTest::debut() + fluxTest::delta(QStringLiteral("{\"aDire\":\"Je comp")));
                    ouvertes.append(r);
                    return;
                }
                r->envoyer(fluxTest::reponse(reponse));
                r->fermer();
            });
            sources = std::make_unique<SourcesIA>(
                reseau, horloge,
                SourcesIA::Voisins{[] { return false; }, [](const QString &) { return QStringLiteral("k"); },
                                   [] { return ServiceTranscription::Deepgram; }, [] { return QString(); }});
            client = std::make_unique<ClientIA>(ClientIA::Voisins{
                &reseau, &horloge, &moteur, &catalogue, &store, sources.get(), nullptr,
                [](const QString &) { return QStringLiteral("k"); }, serveur.url(QStringLiteral("/v1/messages")),
                [] { return false; }, [] { return QStringLiteral("fr"); }});
            executeur = std::make_unique<ExecuteurClientIA>(*client);
            aides = std::make_unique<AidesEnAppel>(AidesEnAppel::Voisins{
                &session, &payload, executeur.get(), &store, &plan, &telemetrie, catalogue.tachesLive(),
                [this] { return synthese; }});
        }
        std::optional<QString> synthese;

        void demander(const QString &tache, const QString &demande = QString(), bool automatique = false,
                      std::optional<Detection> detection = std::nullopt)
        {
            aides->demanderAide(tache, demande, detection, automatique, [this] { ++finis; });
        }
        const AideLive &premiere() const { return aides->aides().first(); }
        /// Whether the last request sent to the model carried `texte`.
        bool dernierCorpsContient(const QString &texte) const
        {
            return !serveur.requetes().isEmpty() && serveur.requetes().last().corps.contains(texte.toUtf8());
        }
    };

private Q_SLOTS:
    void demandesAbandonnees_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::newRow("tâche inconnue") << QStringLiteral("inconnue");
        QTest::newRow("appel arrêté") << QStringLiteral("arrete");
        QTest::newRow("sans appel enregistré") << QStringLiteral("sansId");
        QTest::newRow("question libre blanche") << QStringLiteral("blanche");
        QTest::newRow("objection en réunion") << QStringLiteral("reunion");
        QTest::newRow("questions d'un appel différé") << QStringLiteral("differe");
        QTest::newRow("automatique refusée") << QStringLiteral("refusee");
    }
    void demandesAbandonnees()
    {
        QFETCH(QString, cas);
        Banc b;
        QString tache = QStringLiteral("objection");
        QString demande;
        bool automatique = false;
        if (cas == QLatin1String("inconnue"))
            tache = QStringLiteral("analyse");
        else if (cas == QLatin1String("arrete"))
            b.session.enCoursV = false;
        else if (cas == QLatin1String("sansId"))
            b.session.appelIdV.reset();
        else if (cas == QLatin1String("blanche"))
            tache = QStringLiteral("libre"), demande = QStringLiteral("  \n\t ");
        else if (cas == QLatin1String("reunion"))
            b.session.descriptionV->type = QStringLiteral("reunion");
        else if (cas == QLatin1String("differe"))
            tache = QStringLiteral("questions"), b.session.differeV = true;
        else if (cas == QLatin1String("refusee"))
            automatique = true, b.session.autorisee = false;
        b.demander(tache, demande, automatique);
        QCOMPARE(b.finis, 1);
        QVERIFY(b.aides->aides().isEmpty());
        QVERIFY(!b.aides->enVol(tache));
        QCOMPARE(b.session.compteur, 0);
        QTest::qWait(0);
        QCOMPARE(b.serveur.requetes().size(), 0);
    }

    void aideQuiGrandit()
    {
        Banc b;
        b.reponse.clear();
        b.demander(QStringLiteral("libre"), QStringLiteral("  Que répondre ?\n"));
        QCOMPARE(b.aides->aides().size(), 1);
        QCOMPARE(b.premiere().statut, AideLive::Statut::EnCours);
        QCOMPARE(b.premiere().demande, QStringLiteral("Que répondre ?"));
        QCOMPARE(b.premiere().tMs, 120000);
        QVERIFY(b.premiere().id.startsWith(QStringLiteral("ai_")) && b.premiere().id.size() == 15);
        QCOMPARE(b.session.compteur, 1);

        // The partial answer shows while the model writes.
        QTRY_VERIFY(b.premiere().partiel.has_value());
        QCOMPARE(b.premiere().partiel->valeur(QStringLiteral("aDire")),
                 std::optional<JSONValeur>(QStringLiteral("Je comp")));
        QVERIFY(b.dernierCorpsContient(QStringLiteral("Que répondre ?")));
        QCOMPARE(b.finis, 0);

        b.horloge.avancer(700);
        b.ouvertes.first()->envoyer(fluxTest::delta(QStringLiteral("rends.\"}")) + fluxTest::fin());
        b.ouvertes.first()->fermer();
        QTRY_COMPARE(b.premiere().statut, AideLive::Statut::Ok);
        QCOMPARE(b.premiere().resultat, JSONValeur::objet({{QStringLiteral("aDire"), QStringLiteral("Je comprends.")}}));
        QVERIFY(!b.premiere().partiel);
        QCOMPARE(b.premiere().latenceMs, 0);
        QCOMPARE(b.session.sauvegardes, 1);
        QCOMPARE(b.finis, 1);
        QVERIFY(!b.aides->enVol(QStringLiteral("libre")));
        // Served with the user's own key: no completion row for the backend.
        QVERIFY(b.telemetrie.lignes.isEmpty());
    }

    void nouvelleDemandeRemplaceLaPrecedente()
    {
        Banc b;
        b.reponse.clear();
        b.demander(QStringLiteral("questions"));
        QTRY_COMPARE(b.ouvertes.size(), 1);
        const QString premiere = b.premiere().id;
        b.demander(QStringLiteral("questions"));
        // The first one is cancelled, its connection closed, its entry gone.
        QCOMPARE(b.finis, 1);
        QCOMPARE(b.aides->aides().size(), 1);
        QVERIFY(b.premiere().id != premiere);
        QTRY_VERIFY(!b.ouvertes.first()->ouverte());

        // An automatic objection never replaces one in flight; a manual one does.
        b.demander(QStringLiteral("objection"));
        QTRY_COMPARE(b.ouvertes.size(), 3);
        const QString manuelle = b.premiere().id;
        b.demander(QStringLiteral("objection"), QString(), true);
        QCOMPARE(b.premiere().id, manuelle);
        QCOMPARE(b.aides->aides().size(), 2);

        // Finished helps of the same task stay, newest first.
        Banc r;
        r.demander(QStringLiteral("recap"));
        QTRY_COMPARE(r.premiere().statut, AideLive::Statut::Ok);
        r.session.dureeSec = 130;
        r.demander(QStringLiteral("recap"));
        QTRY_COMPARE(r.premiere().statut, AideLive::Statut::Ok);
        QCOMPARE(r.aides->aides().size(), 2);
        QCOMPARE(r.premiere().tMs, 130000);
        QCOMPARE(r.aides->aides().last().tMs, 120000);
        QCOMPARE(r.finis, 2);
        // The earlier recap is sent back so the model does not repeat it.
        QVERIFY(r.dernierCorpsContient(QStringLiteral("Je comprends.")));
    }

    void effetsDuResultat()
    {
        auto banc = [](Banc &b) {
            b.session.descriptionV->type.clear();
            FrameworkVente f;
            EtapeFramework besoin;
            besoin.id = QStringLiteral("besoin");
            besoin.nom = besoin.id;
            besoin.questions = {QStringLiteral("Quel est votre besoin ?"), QStringLiteral("Qui décide ?")};
            f.etapes = {besoin};
            b.session.frameworkV = f;
            // The engine keeps the open questions of the steps the call's context knows.
            b.session.contexte = *JSONValeur::depuisTexte(
                QStringLiteral("{\"framework\":{\"etapes\":[{\"id\":\"besoin\"}]}}"));
            GrilleQualification g;
            ItemQualification budget;
            budget.id = QStringLiteral("budget");
            budget.nom = QStringLiteral("Budget");
            g.items = {budget};
            b.session.grille = g;
            b.reponse = QStringLiteral("{\"questionsPosees\":[2],\"qualification\":[{\"item\":\"budget\","
                                       "\"valeur\":\"20 000 €\",\"preuve\":\"vingt mille\"}]}");
        };
        Banc b;
        banc(b);
        b.demander(QStringLiteral("questions"));
        QTRY_COMPARE(b.premiere().statut, AideLive::Statut::Ok);
        QCOMPARE(b.session.questionsCocheesParIA, QStringList{QStringLiteral("besoin#1")});
        QCOMPARE(b.session.qualificationsEnregistrees.size(), 1);
        QCOMPARE(b.session.qualificationsEnregistrees.first().valeur, QStringLiteral("20 000 €"));

        // A free question's answer changes nothing of the call.
        Banc libre;
        banc(libre);
        libre.demander(QStringLiteral("libre"), QStringLiteral("Et le budget ?"));
        QTRY_COMPARE(libre.premiere().statut, AideLive::Statut::Ok);
        QVERIFY(libre.session.questionsCocheesParIA.isEmpty());
        QVERIFY(libre.session.qualificationsEnregistrees.isEmpty());

        // No question left open when the help was asked: nothing is ticked.
        Banc toutes;
        banc(toutes);
        toutes.session.questionsCochees = {QStringLiteral("besoin#0"), QStringLiteral("besoin#1")};
        toutes.demander(QStringLiteral("questions"));
        QTRY_COMPARE(toutes.premiere().statut, AideLive::Statut::Ok);
        QVERIFY(toutes.session.questionsCocheesParIA.isEmpty());
        QCOMPARE(toutes.session.qualificationsEnregistrees.size(), 1);
    }

    void echecs()
    {
        Banc b;
        b.statut = 400;
        b.demander(QStringLiteral("questions"));
        QTRY_COMPARE(b.premiere().statut, AideLive::Statut::Erreur);
        QVERIFY(!b.premiere().erreur->isEmpty());
        QVERIFY(!b.aides->enVol(QStringLiteral("questions")));
        QCOMPARE(b.session.sauvegardes, 0);

        // An automatic help that fails goes without a word; the manual one stays.
        b.demander(QStringLiteral("objection"), QString(), true);
        QCOMPARE(b.aides->aides().size(), 2);
        QTRY_COMPARE(b.finis, 2);
        QCOMPARE(b.aides->aides().size(), 1);
        QCOMPARE(b.premiere().tache, QStringLiteral("questions"));

        AideLive a;
        a.partiel = JSONValeur(1);
        a.resultat = JSONValeur(2);
        a.marquerErreur(QString());
        QCOMPARE(a.erreur, QStringLiteral("Zivel n'a pas pu répondre. Réessayez."));
        QVERIFY(!a.partiel);
        QCOMPARE(a.resultat, JSONValeur(2));
    }

    void reponseApresLaFinDeLAppel()
    {
        Banc b;
        b.reponse.clear();
        b.demander(QStringLiteral("recap"));
        QTRY_COMPARE(b.ouvertes.size(), 1);
        QTRY_VERIFY(b.premiere().partiel.has_value());
        b.session.generationV = 2;
        b.ouvertes.first()->envoyer(fluxTest::delta(QStringLiteral("rends.\"}")) + fluxTest::fin());
        b.ouvertes.first()->fermer();
        QTRY_VERIFY(!b.client->findChild<TacheIA *>());
        QTest::qWait(0);
        QCOMPARE(b.premiere().statut, AideLive::Statut::EnCours);
        QVERIFY(!b.premiere().resultat);
        QCOMPARE(b.session.sauvegardes, 0);

        // The end of the call cancels what still runs and removes it.
        Banc fin;
        fin.reponse.clear();
        fin.demander(QStringLiteral("recap"));
        QTRY_COMPARE(fin.ouvertes.size(), 1);
        fin.aides->annulerEnVol();
        QVERIFY(fin.aides->aides().isEmpty());
        QCOMPARE(fin.finis, 1);
        QTRY_VERIFY(!fin.ouvertes.first()->ouverte());
    }

    void detectionRecente_data()
    {
        QTest::addColumn<qint64>("entendueIlYaMs");
        QTest::addColumn<bool>("retenue");
        QTest::newRow("à 45 s") << qint64(45000) << true;
        QTest::newRow("à 45,001 s") << qint64(45001) << false;
    }
    void detectionRecente()
    {
        QFETCH(qint64, entendueIlYaMs);
        QFETCH(bool, retenue);
        Banc b;
        b.session.detectionsV = {Detection{1000, QStringLiteral("delai"), QStringLiteral("pas le temps")},
                                 Detection{120000 - entendueIlYaMs, QStringLiteral("prix"),
                                           QStringLiteral("c'est trop cher")}};
        QCOMPARE(b.aides->detectionRecente().has_value(), retenue);
        b.demander(QStringLiteral("objection"));
        QTRY_COMPARE(b.premiere().statut, AideLive::Statut::Ok);
        QCOMPARE(b.dernierCorpsContient(QStringLiteral("c'est trop cher")), retenue);
    }

    void appelDiffere()
    {
        Banc b;
        b.session.differeV = true;
        b.session.ecrivain = true;
        b.session.rattrapage = true;
        b.demander(QStringLiteral("recap"));
        // The catch-up running still, the help waits for it.
        b.plan.avancer(300ms);
        QCOMPARE(b.session.rattrapages, 0);
        b.session.rattrapage = false;
        b.plan.avancer(100ms);
        QCOMPARE(b.session.rattrapages, 1);
        // Nothing transcribed: a failed help with the refusal, and the model is not asked.
        QCOMPARE(b.aides->aides().size(), 1);
        QCOMPARE(b.premiere().statut, AideLive::Statut::Erreur);
        QCOMPARE(b.premiere().erreur, QStringLiteral("Rien n'a encore été transcrit."));
        QCOMPARE(b.finis, 1);
        QTest::qWait(0);
        QCOMPARE(b.serveur.requetes().size(), 0);

        // Once something was transcribed, the help goes to the model.
        b.session.differes = {SessionEssai::segment(QStringLiteral("prospect"), QStringLiteral("Bonjour"), 0, 900)};
        b.demander(QStringLiteral("libre"), QStringLiteral("Et alors ?"));
        QTRY_COMPARE(b.premiere().statut, AideLive::Statut::Ok);
        QCOMPARE(b.session.rattrapages, 2);

        // The wait gives up after 90 seconds.
        Banc l;
        l.session.differeV = true;
        l.session.ecrivain = true;
        l.session.rattrapage = true;
        l.demander(QStringLiteral("recap"));
        l.plan.avancer(89900ms);
        QCOMPARE(l.session.rattrapages, 0);
        l.plan.avancer(100ms);
        QCOMPARE(l.session.rattrapages, 1);
    }

    void verdictDuCommercial()
    {
        Banc b;
        b.demander(QStringLiteral("questions"));
        QTRY_COMPARE(b.premiere().statut, AideLive::Statut::Ok);
        const QString id = b.premiere().id;
        Appel appel;
        appel.id = QStringLiteral("ap_1");
        appel.aides = {Aide{id, QStringLiteral("questions"), 120000, QString(), JSONValeur(), std::nullopt, std::nullopt}};
        b.store.modifier([&](Etat &e) { e.appels.append(appel); });

        b.aides->noterAide(id, true);
        b.aides->noterAide(id, false);
        QCOMPARE(b.premiere().utile, false);
        QCOMPARE(b.store.appel(QStringLiteral("ap_1"))->aides.first().utile, false);
        QCOMPARE(b.telemetrie.lignes.size(), 2);
        QCOMPARE(b.telemetrie.lignes.last(),
                 JSONValeur::objet({{QStringLiteral("aide_id"), id},
                                    {QStringLiteral("tache"), QStringLiteral("questions")},
                                    {QStringLiteral("appel_id"), QStringLiteral("ap_1")},
                                    {QStringLiteral("modele"), b.store.etat().reglages.modeles.live},
                                    {QStringLiteral("utile"), false}}));

        // After the call: the call of the synthesis.
        b.session.appelIdV.reset();
        b.synthese = QStringLiteral("ap_1");
        b.aides->noterAide(id, true);
        QCOMPARE(b.store.appel(QStringLiteral("ap_1"))->aides.first().utile, true);
        QCOMPARE(b.telemetrie.lignes.last().valeur(QStringLiteral("appel_id")),
                 std::optional<JSONValeur>(QStringLiteral("ap_1")));

        // Signed out: only local; an unknown or failed help takes no verdict.
        b.telemetrie.connecte = false;
        b.aides->noterAide(id, false);
        QCOMPARE(b.telemetrie.lignes.size(), 3);
        QCOMPARE(b.premiere().utile, false);
        b.aides->noterAide(QStringLiteral("ai_inconnue"), true);
        QCOMPARE(b.premiere().utile, false);
    }
};

QTEST_GUILESS_MAIN(TestAidesEnAppel)
#include "tst_aidesenappel.moc"
