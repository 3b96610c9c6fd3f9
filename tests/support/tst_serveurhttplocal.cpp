// The loopback server that the tests of remote-service clients rely on:
// a real HTTP client meets whole answers, streamed (chunked) answers and cuts.

#include "support/EnvironnementTest.h"
#include "support/ServeurHttpLocal.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

class TstServeurHttpLocal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void reponseEntiereEtRequeteNotee()
    {
        kvtest::ServeurHttpLocal serveur;
        QVERIFY(serveur.demarrer());
        serveur.definirGestionnaire([](const kvtest::RequeteHttp &r, std::shared_ptr<kvtest::ReponseHttp> rep) {
            rep->repondre(201, "{\"recu\":\"" + r.corps + "\"}", "application/json", {{"X-Essai", "oui"}});
        });
        QNetworkAccessManager reseau;
        QNetworkRequest requete(serveur.url(QStringLiteral("/rest/v1/contacts?select=*")));
        requete.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        requete.setRawHeader("apikey", "cle-publique");
        QNetworkReply *reponse = reseau.post(requete, QByteArray("abc"));
        QSignalSpy fini(reponse, &QNetworkReply::finished);
        QVERIFY(fini.wait(10000));
        QCOMPARE(reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
        QCOMPARE(reponse->readAll(), QByteArray("{\"recu\":\"abc\"}"));
        QCOMPARE(reponse->rawHeader("X-Essai"), QByteArray("oui"));
        QCOMPARE(serveur.requetes().size(), 1);
        const kvtest::RequeteHttp &r = serveur.requetes().first();
        QCOMPARE(r.methode, QByteArray("POST"));
        QCOMPARE(r.chemin, QByteArray("/rest/v1/contacts?select=*"));
        QCOMPARE(r.entete("APIKEY"), QByteArray("cle-publique"));
        reponse->deleteLater();
    }

    void fluxEnMorceaux()
    {
        kvtest::ServeurHttpLocal serveur;
        QVERIFY(serveur.demarrer());
        std::shared_ptr<kvtest::ReponseHttp> flux;
        serveur.definirGestionnaire([&](const kvtest::RequeteHttp &, std::shared_ptr<kvtest::ReponseHttp> rep) {
            flux = rep;
            rep->ouvrirFlux(200);
            rep->envoyer("event: debut\ndata: {\"n\":1}\n\n");
        });
        QNetworkAccessManager reseau;
        QNetworkReply *reponse = reseau.get(QNetworkRequest(serveur.url(QStringLiteral("/flux"))));
        QByteArray recu;
        connect(reponse, &QIODevice::readyRead, [&] { recu += reponse->readAll(); });
        QTRY_VERIFY_WITH_TIMEOUT(recu.contains("data: {\"n\":1}"), 10000);
        // The client sees the first event before the second is even sent.
        QVERIFY(!recu.contains("n\":2"));
        flux->envoyer("data: {\"n\":2}\n\n");
        flux->fermer();
        QSignalSpy fini(reponse, &QNetworkReply::finished);
        QVERIFY(reponse->isFinished() || fini.wait(10000));
        recu += reponse->readAll();
        QVERIFY(recu.contains("data: {\"n\":2}"));
        QCOMPARE(reponse->error(), QNetworkReply::NoError);
        reponse->deleteLater();
    }

    void coupure()
    {
        kvtest::ServeurHttpLocal serveur;
        QVERIFY(serveur.demarrer());
        serveur.definirGestionnaire([](const kvtest::RequeteHttp &, std::shared_ptr<kvtest::ReponseHttp> rep) { rep->couper(); });
        QNetworkAccessManager reseau;
        QNetworkReply *reponse = reseau.get(QNetworkRequest(serveur.url()));
        QSignalSpy fini(reponse, &QNetworkReply::finished);
        QVERIFY(fini.wait(10000));
        QVERIFY(reponse->error() != QNetworkReply::NoError);
        reponse->deleteLater();
    }
};

QTEST_GUILESS_MAIN(TstServeurHttpLocal)
#include "tst_serveurhttplocal.moc"
