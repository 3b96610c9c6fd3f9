// The call's own brief, asked of the real AI client against a messages
// server on 127.0.0.1 with the real rules script: the contact's context goes
// with the request, the answer is read as a brief and installed on the
// running call; a refused request is a failure the call reports.

#include "ai/ClientIA.h"
#include "ai/FluxReponse.h"
#include "ai/HorlogeManuelle.h"
#include "ai/SourcesIA.h"
#include "app/ExecuteurClientIA.h"
#include "call/SessionEssai.h"
#include "call/aide/GenerateurBriefAuto.h"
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
struct Rapports : TelemetrieAppel
{
    QStringList sources;
    bool peutEnvoyer() const override { return false; }
    void mettreEnFile(const QString &, const JSONValeur &, const QString &) override {}
    void signaler(const QString &source, const QString &, const JSONValeur::Objet &) override { sources.append(source); }
};
} // namespace

class TestGenerateurBriefAuto : public QObject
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
        std::unique_ptr<GenerateurBriefAuto> generateur;
        SessionEssai session;
        PlanificateurManuel plan;
        Rapports rapports;
        std::unique_ptr<BriefAutoAppel> brief;
        int statut = 200;

        Banc()
        {
            serveur.demarrer();
            serveur.definirGestionnaire([this](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
                if (statut != 200)
                    return r->repondre(statut, "{\"type\":\"error\",\"error\":{\"type\":\"invalid_request_error\",\"message\":\"non\"}}");
                r->ouvrirFlux(200);
                r->envoyer(fluxTest::reponse(QStringLiteral(
                    "{\"pointsCles\":[\"Budget serré\"],\"briefEtapes\":[{\"etapeId\":\"besoin\",\"objectif\":\"Creuser\","
                    "\"questions\":[\"Quel délai ?\"],\"transition\":\"\"}]}")));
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
            generateur = std::make_unique<GenerateurBriefAuto>(*executeur, moteur, store);

            Contact c;
            c.id = QStringLiteral("ct_1");
            c.prenom = QStringLiteral("Solenne");
            c.nom = QStringLiteral("Varenne");
            Appel a;
            a.id = QStringLiteral("ap_1");
            a.contactId = c.id;
            store.modifier([&](Etat &e) {
                e.contacts.append(c);
                e.appels.append(a);
            });
            session.descriptionV->type.clear();
            session.descriptionV->contactId = c.id;
            FrameworkVente f;
            EtapeFramework besoin;
            besoin.id = QStringLiteral("besoin");
            besoin.nom = besoin.id;
            besoin.questions = {QStringLiteral("Quel est votre besoin ?")};
            f.etapes = {besoin};
            session.frameworkV = f;
            brief = std::make_unique<BriefAutoAppel>(BriefAutoAppel::Voisins{
                &session, &store, &plan, &rapports, generateur->fonction(), {}, [] { return qint64(0); }});
        }
    };

private Q_SLOTS:
    void briefDeLAppel()
    {
        Banc b;
        QVERIFY(b.brief->lancerSiPermis());
        b.plan.avancer(0ms);
        QTRY_VERIFY(b.brief->briefAuto().has_value());
        QCOMPARE(b.brief->briefAuto()->pointsCles, QStringList{QStringLiteral("Budget serré")});
        QCOMPARE(b.brief->briefAuto()->briefEtapes.first().etapeId, QStringLiteral("besoin"));
        QCOMPARE(b.store.appel(QStringLiteral("ap_1"))->brief, b.brief->briefAuto());
        // The model was told whom the call is with.
        QVERIFY(b.serveur.requetes().last().corps.contains("Solenne"));
        QVERIFY(b.rapports.sources.isEmpty());
    }

    void briefRefuse()
    {
        Banc b;
        b.statut = 400;
        b.brief->lancerSiPermis();
        b.plan.avancer(0ms);
        QTRY_COMPARE(b.rapports.sources, QStringList{QStringLiteral("brief_auto_echec")});
        QVERIFY(!b.brief->briefAuto());
    }
};

QTEST_GUILESS_MAIN(TestGenerateurBriefAuto)
#include "tst_generateurbriefauto.moc"
