// The backend AI call through the backend client, against the local backend
// on 127.0.0.1 playing the function "claude": the request, the model and
// prompt headers, the stream's endings, the retries of a refused opening
// with their waits, the time limits, the reports, and the latency measured
// across attempts.

#include "ai/AppelCloud.h"
#include "ai/ErreursIA.h"
#include "ai/FluxReponse.h"
#include "ai/HorlogeManuelle.h"
#include "app/CanalFonctionCloud.h"
#include "cloud/ClientSupabase.h"
#include "support/BackendLocal.h"

#include <QJsonDocument>

#include <QTest>
#include <QTimer>

using kvtest::ReponseHttp;
using kvtest::RequeteHttp;
using kvtest::ServeurHttpLocal;

namespace {
const QString reponseJSON = QStringLiteral(R"({"resume":"Bon appel","score":7})");
}

class TestAppelCloud : public QObject
{
    Q_OBJECT

    using Gestion = std::function<void(const RequeteHttp &, std::shared_ptr<ReponseHttp>)>;

    struct Rapport
    {
        QString source;
        QString message;
        JSONValeur details;
    };

    struct Banc
    {
        HorlogeManuelle horloge;
        kvtest::BackendLocal backend;
        MemoireSession stockage;
        std::unique_ptr<ClientSupabase> client;
        std::unique_ptr<CanalFonctionCloud> canal;
        QList<Rapport> rapports;
        QList<RequeteHttp> requetes;
        QList<Gestion> reponses;
        QList<std::shared_ptr<ReponseHttp>> ouvertes;
        QList<JSONValeur> partiels;
        std::optional<ResultatCloud> resultat;
        std::optional<ErreurSouffleur> erreur;
        bool fini = false;
        std::unique_ptr<AppelCloud> appel;

        explicit Banc(bool connecte = true)
        {
            backend.demarrer();
            backend.ajouterCompte({QStringLiteral("u1"), QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), {}});
            ConfigCloud config;
            config.supabaseUrl = QUrl(backend.url());
            config.anonKey = QStringLiteral("cle-publique");
            client = ClientSupabase::creer(config, stockage);
            canal = std::make_unique<CanalFonctionCloud>(
                [this] { return client.get(); },
                [this](const QString &source, const QString &message, const JSONValeur::Objet &details) {
                    rapports.append({source, message, JSONValeur(details)});
                });
            backend.avant = [this](const RequeteHttp &req, std::shared_ptr<ReponseHttp> r) {
                if (!req.chemin.startsWith("/functions/v1/claude"))
                    return false;
                requetes << req;
                ouvertes << r;
                if (!reponses.isEmpty())
                    reponses[std::min(requetes.size() - 1, reponses.size() - 1)](req, r);
                return true;
            };
            if (connecte) {
                const QJsonObject jetons = backend.emettreJetons(QStringLiteral("u1"));
                const QDateTime maintenant = QDateTime::currentDateTimeUtc();
                auto s = SessionAuth::depuisReponseJeton(
                    *JSONValeur::depuisDonnees(QJsonDocument(jetons).toJson(QJsonDocument::Compact)), std::nullopt,
                    maintenant);
                s->expireLe = maintenant.addSecs(3600);
                client->installerSession(*s, ClientSupabase::Evenement::Connexion);
            }
        }
        void lancer(const QString &tache, std::optional<QString> appelId = std::nullopt)
        {
            appel = std::make_unique<AppelCloud>(
                canal.get(), horloge, QStringList(), tache, JSONValeur::objet({{QStringLiteral("a"), QStringLiteral("x/y")}}),
                appelId, [this](const JSONValeur &v) { partiels << v; },
                [this](std::optional<ResultatCloud> r, std::exception_ptr e) {
                    resultat = std::move(r);
                    if (e) {
                        try {
                            std::rethrow_exception(e);
                        } catch (const ErreurSouffleur &s) {
                            erreur = s;
                        } catch (...) {
                        }
                    }
                    fini = true;
                });
            appel->demarrer();
        }
    };

    static Gestion flux(const QByteArray &corps, QList<QPair<QByteArray, QByteArray>> entetes = {}, bool fermer = true)
    {
        return [=](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
            r->ouvrirFlux(200, "text/event-stream", entetes);
            r->envoyer(corps);
            if (fermer)
                r->fermer();
        };
    }
    static Gestion refus(int statut, const QByteArray &code, QList<QPair<QByteArray, QByteArray>> entetes = {})
    {
        return [=](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
            r->repondre(statut, R"({"error":{"type":")" + code + R"(","message":"Message du serveur"}})",
                        "application/json", entetes);
        };
    }

private Q_SLOTS:
    void sansSession()
    {
        Banc b(false);
        b.lancer(QStringLiteral("analyse"));
        QVERIFY(b.fini);
        QCOMPARE(*b.erreur, ErreurSouffleur(QStringLiteral("session"), 401, QStringLiteral("Connectez-vous pour utiliser Zivel.")));
        QTest::qWait(20);
        QCOMPARE(b.backend.serveur.requetes().size(), 0);
    }

    void reponseEtFaits()
    {
        Banc b;
        b.reponses = {flux(fluxTest::reponse(reponseJSON), {{"x-kv-modele", "claude-sonnet-5-5"}, {"x-kv-prompt", "Analyse v3"}})};
        b.lancer(QStringLiteral("framework_depuis_texte"), QStringLiteral("ap_1"));
        QTRY_VERIFY(b.fini);
        QVERIFY(b.resultat);
        QCOMPARE(b.resultat->reponse, *JSONValeur::depuisTexte(reponseJSON));
        const InfosGeneration attendu{SourceIA::Cloud, QStringLiteral("claude-sonnet-5-5"), 0, QStringLiteral("Analyse v3"),
                                      QMap<QString, qint64>{{QStringLiteral("input_tokens"), 12}, {QStringLiteral("output_tokens"), 40}}};
        QCOMPARE(b.resultat->infos, attendu);
        QCOMPARE(b.partiels.last(), b.resultat->reponse);
        const RequeteHttp &req = b.requetes[0];
        QCOMPARE(req.chemin, QByteArray("/functions/v1/claude"));
        QVERIFY(req.entete("authorization").startsWith("Bearer "));
        QCOMPARE(req.entete("accept"), QByteArray("text/event-stream"));
        QCOMPARE(req.corps, QByteArray(R"({"appelId":"ap_1","payload":{"a":"x/y"},"tache":"framework_depuis_texte"})"));
        QCOMPARE(AppelCloud::delaiRequeteMs(QStringLiteral("framework_depuis_texte")), 300000);
        QVERIFY(b.rapports.isEmpty());
    }

    void finsDeFlux_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QString>("type"); // empty: success
        QTest::addColumn<int>("statut");
        using namespace fluxTest;
        QTest::newRow("objet sans fin") << debut() + delta(reponseJSON) << QString() << 0;
        QTest::newRow("moitié d'objet") << debut() + delta(reponseJSON.left(12)) << "flux_coupe" << 0;
        QTest::newRow("longueur maximale") << reponse(reponseJSON, 2, "max_tokens") << "reponse_incomplete" << 200;
        QTest::newRow("refus") << reponse(QStringLiteral("{}"), 1, "refusal") << "refus" << 200;
        QTest::newRow("tableau") << reponse(QStringLiteral("[1]")) << "reponse_illisible" << 200;
        QTest::newRow("événement d'erreur") << debut() + evenement("error", R"({"type":"error","error":{"type":"overloaded_error"}})")
                                            << "flux_coupe" << 529;
    }
    void finsDeFlux()
    {
        QFETCH(QByteArray, corps);
        QFETCH(QString, type);
        QFETCH(int, statut);
        Banc b;
        b.reponses = {flux(corps)};
        b.lancer(QStringLiteral("analyse"));
        QTRY_VERIFY(b.fini);
        if (type.isEmpty()) {
            QVERIFY(b.resultat);
            return;
        }
        QCOMPARE(b.erreur->type(), type);
        QCOMPARE(b.erreur->statut(), statut);
        QCOMPARE(b.requetes.size(), 1);
        const bool signale = statut == 529;
        QCOMPARE(b.rapports.size(), signale ? 1 : 0);
        if (signale) {
            QCOMPARE(b.rapports[0].source, QStringLiteral("relais_claude"));
            QCOMPARE(b.rapports[0].message, QStringLiteral("Flux coupé : overloaded_error"));
            QCOMPARE(b.rapports[0].details.valeur(QStringLiteral("appel_id")), std::optional<JSONValeur>(JSONValeur()));
        }
    }

    void ouverturesRefusees_data()
    {
        QTest::addColumn<QString>("tache");
        QTest::addColumn<QByteArray>("apres");
        QTest::addColumn<QList<qint64>>("attentes");
        QTest::newRow("en direct, sans en-tête") << "recap" << QByteArray() << QList<qint64>{2000};
        QTest::newRow("ordinaire, 0.05") << "analyse" << QByteArray("0.05") << QList<qint64>{200, 200};
        QTest::newRow("ordinaire, 30") << "analyse" << QByteArray(" 30 ") << QList<qint64>{10000, 10000};
        QTest::newRow("ordinaire, illisible") << "analyse" << QByteArray("bientôt") << QList<qint64>{2000, 2000};
    }
    void ouverturesRefusees()
    {
        QFETCH(QString, tache);
        QFETCH(QByteArray, apres);
        QFETCH(QList<qint64>, attentes);
        Banc b;
        QList<QPair<QByteArray, QByteArray>> entetes;
        if (!apres.isEmpty())
            entetes.append({"retry-after", apres});
        b.reponses = {refus(429, "rate_limit_error", entetes)};
        b.lancer(tache);
        for (int i = 0; i < attentes.size(); ++i) {
            QTRY_COMPARE(b.requetes.size(), i + 1);
            QTRY_VERIFY(b.horloge.prochaine().has_value());
            QCOMPARE(*b.horloge.prochaine(), attentes[i]);
            b.horloge.avancer(attentes[i]);
        }
        QTRY_VERIFY(b.fini);
        QCOMPARE(b.requetes.size(), attentes.size() + 1);
        // The backend client's own sentence for the code reaches the user.
        QCOMPARE(b.erreur->type(), QStringLiteral("rate_limit_error"));
        QCOMPARE(b.erreur->statut(), 429);
        QVERIFY(!b.erreur->message().isEmpty());
        QVERIFY(b.erreur->message() != QStringLiteral("Message du serveur"));
        QVERIFY(b.rapports.isEmpty());
    }

    void refusSignale()
    {
        Banc b;
        b.reponses = {refus(500, "erreur_interne")};
        b.lancer(QStringLiteral("brief"), QString());
        QTRY_VERIFY(b.fini);
        QCOMPARE(b.erreur->type(), QStringLiteral("erreur_interne"));
        QCOMPARE(b.requetes[0].corps, QByteArray(R"({"payload":{"a":"x/y"},"tache":"brief"})"));
        QCOMPARE(b.rapports.size(), 1);
        QCOMPARE(b.rapports[0].message, QStringLiteral("claude : erreur_interne (500)"));
        QCOMPARE(b.rapports[0].details,
                 JSONValeur::objet({{QStringLiteral("tache"), QStringLiteral("brief")},
                                    {QStringLiteral("type"), QStringLiteral("erreur_interne")},
                                    {QStringLiteral("statut"), 500},
                                    {QStringLiteral("appel_id"), QString()}}));
        QCOMPARE(AppelCloud::delaiRequeteMs(QStringLiteral("brief")), 150000);
    }

    void latenceSurPlusieursTentatives()
    {
        Banc b;
        std::shared_ptr<ReponseHttp> seconde;
        b.reponses = {[&b](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
                          // The first attempt fails 3 s in.
                          QTimer::singleShot(0, [&b, r] {
                              b.horloge.avancer(3000);
                              r->repondre(529, R"({"error":{"type":"overloaded_error","message":"Plein"}})");
                          });
                      },
                      [&seconde](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
                          seconde = r;
                          r->ouvrirFlux(200);
                          r->envoyer(fluxTest::debut());
                      }};
        b.lancer(QStringLiteral("analyse"));
        QTRY_VERIFY(b.horloge.prochaine() == std::optional<qint64>(2000));
        b.horloge.avancer(2000);
        QTRY_VERIFY(seconde);
        QTRY_VERIFY(b.horloge.prochaine().has_value()); // the stream's watchdog runs
        b.horloge.avancer(1000);
        seconde->envoyer(fluxTest::reponse(reponseJSON).mid(fluxTest::debut().size()));
        seconde->fermer();
        QTRY_VERIFY(b.fini);
        QCOMPARE(b.resultat->infos.latenceMs, std::optional<qint64>(6000));
    }

    void limitesDeTemps()
    {
        Banc enDirect;
        enDirect.reponses = {flux(fluxTest::debut(), {}, false)};
        enDirect.lancer(QStringLiteral("recap"));
        QTRY_VERIFY(enDirect.horloge.prochaine().has_value());
        enDirect.horloge.avancer(20000);
        QTRY_VERIFY(enDirect.fini);
        QCOMPARE(*enDirect.erreur, ErreurSouffleur(QStringLiteral("delai_depasse"), 0,
                                                   QStringLiteral("Zivel met trop de temps à répondre. Réessayez.")));
        QVERIFY(enDirect.rapports.isEmpty());

        Banc b;
        b.reponses = {flux(fluxTest::debut() + fluxTest::delta(QStringLiteral("{\"resume\":\"B")), {}, false)};
        b.lancer(QStringLiteral("analyse"), QStringLiteral("ap_9"));
        QTRY_VERIFY(!b.partiels.isEmpty());
        // Pings keep bytes coming, without progress.
        while (!b.fini) {
            b.horloge.avancer(10000);
            b.ouvertes[0]->envoyer(fluxTest::evenement("ping", R"({"type":"ping"})"));
            QTest::qWait(5);
        }
        QCOMPARE(b.erreur->type(), QStringLiteral("delai_depasse"));
        QCOMPARE(b.rapports.size(), 1);
        QCOMPARE(b.rapports[0].message, QStringLiteral("Délai dépassé : sansProgres"));
        QCOMPARE(b.rapports[0].details.valeur(QStringLiteral("texte_recu")), std::optional<JSONValeur>(true));
        QCOMPARE(b.rapports[0].details.valeur(QStringLiteral("appel_id")), std::optional<JSONValeur>(QStringLiteral("ap_9")));
    }

    void fluxCoupeEtAnnulation()
    {
        Banc b;
        b.reponses = {[](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
            r->ouvrirFlux(200);
            r->envoyer(fluxTest::debut() + fluxTest::delta(QStringLiteral("{\"resume\":")));
            QTimer::singleShot(30, [r] { r->couper(); });
        }};
        b.lancer(QStringLiteral("analyse"));
        QTRY_VERIFY(b.fini);
        QCOMPARE(b.erreur->type(), QStringLiteral("flux_coupe"));
        QCOMPARE(b.erreur->statut(), 0);
        QCOMPARE(b.requetes.size(), 1);
        QVERIFY(b.rapports.isEmpty());

        Banc a;
        a.reponses = {flux(fluxTest::debut() + fluxTest::delta(QStringLiteral("{\"resume\":\"x\"")), {}, false)};
        a.lancer(QStringLiteral("analyse"));
        QTRY_VERIFY(!a.partiels.isEmpty());
        a.appel->annuler();
        QTRY_VERIFY(!a.ouvertes[0]->ouverte());
        a.horloge.avancer(600000);
        QTest::qWait(20);
        QVERIFY(!a.fini);
    }
};

QTEST_GUILESS_MAIN(TestAppelCloud)
#include "tst_appelcloud.moc"
