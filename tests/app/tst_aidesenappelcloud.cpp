// A help served by the backend: through the real AI client and the backend's
// AI function on the local backend, the help's latency and model go to the
// table "retours_aides" through the real report queue, and the salesperson's
// verdict on the same help merges into the same row.

#include "ai/ClientIA.h"
#include "ai/FluxReponse.h"
#include "ai/HorlogeManuelle.h"
#include "ai/SourcesIA.h"
#include "app/CanalFonctionCloud.h"
#include "app/ExecuteurClientIA.h"
#include "app/TelemetrieQualite.h"
#include "call/SessionEssai.h"
#include "call/aide/AidesEnAppel.h"
#include "cloud/BancCloud.h"
#include "cloud/Qualite.h"
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "store/Store.h"
#include "support/PlanificateurManuel.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using kvtest::ReponseHttp;
using kvtest::RequeteHttp;

class TestAidesEnAppelCloud : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lignesDuBackend()
    {
        kvtest::BancCloud cloud;
        cloud.connecter(QStringLiteral("u1"));
        QTemporaryDir dossier;
        Qualite qualite(Qualite::Voisins{[&] { return cloud.client.get(); },
                                         [&] { return dossier.filePath(QStringLiteral("cloud")); },
                                         [&] { return cloud.horloge; }});
        TelemetrieQualite telemetrie(qualite);
        CanalFonctionCloud canal([&] { return cloud.client.get(); });
        cloud.backend.avant = [](const RequeteHttp &req, std::shared_ptr<ReponseHttp> r) {
            if (!req.chemin.startsWith("/functions/v1/claude"))
                return false;
            r->ouvrirFlux(200, "text/event-stream", {{"x-kv-modele", "claude-sonnet-5-5"}});
            r->envoyer(fluxTest::reponse(QStringLiteral("{\"questions\":[]}")));
            r->fermer();
            return true;
        };

        HorlogeManuelle horloge;
        QNetworkAccessManager reseau;
        Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
        Catalogue catalogue(JSONValeur(), QStringLiteral("fr"));
        Store store;
        SourcesIA sources(reseau, horloge,
                          SourcesIA::Voisins{[] { return true; }, [](const QString &) { return QString(); },
                                             [] { return ServiceTranscription::Deepgram; }, [] { return QString(); }});
        ClientIA client(ClientIA::Voisins{&reseau, &horloge, &moteur, &catalogue, &store, &sources, &canal,
                                          [](const QString &) { return QString(); }, QUrl(), [] { return false; },
                                          [] { return QStringLiteral("fr"); }});
        ExecuteurClientIA executeur(client);
        SessionEssai session;
        PayloadLive payload(session, store, moteur);
        PlanificateurManuel plan;
        AidesEnAppel aides(AidesEnAppel::Voisins{&session, &payload, &executeur, &store, &plan, &telemetrie,
                                                 catalogue.tachesLive(), {}});

        aides.demanderAide(QStringLiteral("questions"), QString(), std::nullopt, false);
        QTRY_COMPARE_WITH_TIMEOUT(aides.aides().first().statut, AideLive::Statut::Ok, 10000);
        const AideLive &aide = aides.aides().first();
        QCOMPARE(aide.modele, QStringLiteral("claude-sonnet-5-5"));
        QCOMPARE(aide.latenceMs, 0);
        aides.noterAide(aide.id, true);

        QTRY_COMPARE_WITH_TIMEOUT(cloud.backend.ecritures.size(), 2, 10000);
        QCOMPARE(cloud.backend.ecritures.at(0).first, QStringLiteral("retours_aides"));
        QCOMPARE(cloud.backend.ecritures.at(1).first, QStringLiteral("retours_aides"));
        // Both rows merge into one per account and help.
        int fusions = 0;
        for (const RequeteHttp &r : cloud.backend.serveur.requetes())
            if (r.chemin == "/rest/v1/retours_aides?on_conflict=compte_id,aide_id"
                && r.entete("prefer").contains("resolution=merge-duplicates"))
                ++fusions;
        QCOMPARE(fusions, 2);
        auto ligne = [&](int i) { return *JSONValeur::depuisDonnees(cloud.backend.ecritures.at(i).second); };
        auto premiere = [](const JSONValeur &v) { return v.genre() == JSONValeur::Genre::Tableau ? *v.element(0) : v; };
        const JSONValeur fin = premiere(ligne(0));
        QCOMPARE(fin.valeur(QStringLiteral("aide_id")), std::optional<JSONValeur>(aide.id));
        QCOMPARE(fin.valeur(QStringLiteral("tache")), std::optional<JSONValeur>(QStringLiteral("questions")));
        QCOMPARE(fin.valeur(QStringLiteral("appel_id")), std::optional<JSONValeur>(QStringLiteral("ap_1")));
        QCOMPARE(fin.valeur(QStringLiteral("latence_ms")), std::optional<JSONValeur>(0));
        QCOMPARE(fin.valeur(QStringLiteral("modele")), std::optional<JSONValeur>(QStringLiteral("claude-sonnet-5-5")));
        QVERIFY(!fin.valeur(QStringLiteral("utile")));
        const JSONValeur verdict = premiere(ligne(1));
        QCOMPARE(verdict.valeur(QStringLiteral("aide_id")), std::optional<JSONValeur>(aide.id));
        QCOMPARE(verdict.valeur(QStringLiteral("utile")), std::optional<JSONValeur>(true));
        QVERIFY(!verdict.valeur(QStringLiteral("latence_ms")));
    }
};

QTEST_GUILESS_MAIN(TestAidesEnAppelCloud)
#include "tst_aidesenappelcloud.moc"
