// The end-of-call synthesis and its recap, asked of the real AI client
// against a messages server on 127.0.0.1: speaker turns, a synthesis without
// recap, the recap read tolerantly, a failed recap and a late answer of an
// earlier call.

#include "ai/ClientIA.h"
#include "ai/FluxReponse.h"
#include "ai/HorlogeManuelle.h"
#include "ai/SourcesIA.h"
#include "app/ExecuteurClientIA.h"
#include "call/SessionEssai.h"
#include "call/aide/PayloadLive.h"
#include "call/aide/RecapFinAppel.h"
#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "store/Store.h"
#include "support/ServeurHttpLocal.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using kvtest::ReponseHttp;
using kvtest::RequeteHttp;
using kvtest::ServeurHttpLocal;

class TestRecapFinAppel : public QObject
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
        std::unique_ptr<RecapFinAppel> recap;
        QString reponse = QStringLiteral("{\"points\":[\"Budget validé\"],\"prochaineEtape\":\"Démo mardi\"}");
        int statut = 200;
        bool retenir = false;
        QList<std::shared_ptr<ReponseHttp>> ouvertes;

        Banc()
        {
            serveur.demarrer();
            serveur.definirGestionnaire([this](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
                if (statut != 200)
                    return r->repondre(statut, "{\"type\":\"error\",\"error\":{\"type\":\"invalid_request_error\",\"message\":\"non\"}}");
                r->ouvrirFlux(200);
                if (retenir) {
                    r->envoyer(fluxTest::debut());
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
            recap = std::make_unique<RecapFinAppel>(
                RecapFinAppel::Voisins{&session, &payload, nullptr, executeur.get(), &store});
            session.finalsV = {SessionEssai::segment(QStringLiteral("vous"), QStringLiteral("Bonjour"), 0, 1000),
                               SessionEssai::segment(QStringLiteral("prospect"), QStringLiteral("Oui"), 1000, 2000)};
        }

        static SyntheseFin synthese(const QString &appelId, bool enCours)
        {
            SyntheseFin s;
            s.appelId = appelId;
            s.enCours = enCours;
            s.metriques = Metriques{120, 40, 60, 3, 30, 140, 1, 4};
            s.objections = {Detection{5000, QStringLiteral("prix"), QStringLiteral("trop cher")}};
            return s;
        }
    };

private Q_SLOTS:
    void tours_data()
    {
        QTest::addColumn<QString>("voix");
        QTest::addColumn<qint64>("tours");
        QTest::newRow("aucun segment") << QString() << qint64(0);
        QTest::newRow("un seul") << QStringLiteral("A") << qint64(1);
        QTest::newRow("alternés") << QStringLiteral("ABAB") << qint64(4);
        QTest::newRow("même voix de suite") << QStringLiteral("AABBBA") << qint64(3);
    }
    void tours()
    {
        QFETCH(QString, voix);
        QFETCH(qint64, tours);
        QList<Segment> finals;
        for (const QChar c : voix)
            finals.append(SessionEssai::segment(c == QLatin1Char('A') ? QStringLiteral("vous") : QStringLiteral("prospect"),
                                                QStringLiteral("x"), 0, 1));
        QCOMPARE(RecapFinAppel::nombreDeTours(finals), tours);
    }

    void sansRecap()
    {
        Banc b;
        QSignalSpy publie(b.recap.get(), &RecapFinAppel::syntheseModifiee);
        b.recap->publier(Banc::synthese(QStringLiteral("ap_1"), false));
        QCOMPARE(publie.size(), 1);
        QCOMPARE(*b.recap->synthese(), Banc::synthese(QStringLiteral("ap_1"), false));
        QTest::qWait(0);
        QCOMPARE(b.serveur.requetes().size(), 0);
    }

    void recapLuSouplement()
    {
        Banc b;
        b.recap->publier(Banc::synthese(QStringLiteral("ap_1"), true));
        QVERIFY(b.recap->synthese()->enCours);
        QTRY_VERIFY(!b.recap->synthese()->enCours);
        QVERIFY(b.serveur.requetes().last().corps.contains("Bonjour"));
        ResultatRecap attendu;
        attendu.points = {QStringLiteral("Budget validé")};
        attendu.prochaineEtape = QStringLiteral("Démo mardi");
        QCOMPARE(b.recap->synthese()->recap, attendu);
        QVERIFY(!b.recap->synthese()->erreur);
        QCOMPARE(b.recap->synthese()->metriques, Banc::synthese(QStringLiteral("ap_1"), true).metriques);
    }

    void recapEchoue()
    {
        Banc b;
        b.statut = 400;
        b.recap->publier(Banc::synthese(QStringLiteral("ap_1"), true));
        QTRY_VERIFY(!b.recap->synthese()->enCours);
        QCOMPARE(b.recap->synthese()->erreur,
                 QStringLiteral("Le récap n'a pas pu être préparé. L'analyse complète arrive."));
        QVERIFY(!b.recap->synthese()->recap);
        QCOMPARE(b.recap->synthese()->objections.size(), 1);
    }

    void reponseDUnAppelPrecedent()
    {
        Banc b;
        b.retenir = true;
        b.recap->publier(Banc::synthese(QStringLiteral("ap_1"), true));
        QTRY_COMPARE(b.ouvertes.size(), 1);
        // The next call starts: the pending recap stops and its synthesis goes.
        b.session.generationV = 2;
        b.recap->reinitialiser();
        QVERIFY(!b.recap->synthese());
        QTRY_VERIFY(!b.ouvertes.first()->ouverte());

        // An answer that comes for another call than the synthesis shown changes nothing.
        Banc c;
        c.retenir = true;
        c.recap->publier(Banc::synthese(QStringLiteral("ap_1"), true));
        QTRY_COMPARE(c.ouvertes.size(), 1);
        c.session.generationV = 2;
        c.ouvertes.first()->envoyer(fluxTest::delta(QStringLiteral("{\"points\":[\"x\"]}")) + fluxTest::fin());
        c.ouvertes.first()->fermer();
        QTRY_VERIFY(!c.client->findChild<TacheIA *>());
        QTest::qWait(0);
        QVERIFY(c.recap->synthese()->enCours);
        QVERIFY(!c.recap->synthese()->recap);
    }
};

QTEST_GUILESS_MAIN(TestRecapFinAppel)
#include "tst_recapfinappel.moc"
