// The Deepgram live client against websocket servers on 127.0.0.1: what it
// sends (address, header, audio, keep-alives, end of stream), what it makes
// of results, refusals, silences, drops and reconnections.

#include "audio/Deepgram.h"
#include "support/EnvironnementTest.h"
#include "support/ServeurHttpLocal.h"
#include "support/ServeurWebSocketLocal.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtTest>

using namespace kvtest;

namespace {

// Fast timers so the tests never wait for the real delays.
Deepgram::Delais delaisCourts()
{
    Deepgram::Delais d;
    d.ouvertureMs = 500;
    d.keepAliveMs = 100;
    d.fermetureMs = 200;
    d.essaiMs = 20;
    return d;
}

struct Suivi
{
    QStringList etats;
    QList<SegmentLive> segments;
    std::optional<std::optional<ErreurTranscription>> demarrage;
};

void lancer(Deepgram &d, Suivi &s, int canaux = 1, const QString &langue = QStringLiteral("fr"))
{
    d.demarrer(langue, canaux, [&s](const SegmentLive &x) { s.segments.append(x); },
               [&s](const QString &e) { s.etats.append(e); },
               [&s](const std::optional<ErreurTranscription> &e) { s.demarrage = e; });
}

AccesTranscription cle(const QString &valeur = QStringLiteral("secret-k"))
{
    AccesTranscription a;
    a.source = [] { return SourceCle::Cle; };
    a.lireCle = [valeur](const QString &nom) { return nom == QLatin1String("deepgram") ? valeur : QString(); };
    return a;
}

QByteArray pcm(int ms, int canaux = 1) { return QByteArray(ms * 32 * canaux, '\x01'); }

QString resultat(const QString &texte, double debut, double duree, bool final = true)
{
    return QStringLiteral(R"({"type":"Results","is_final":%1,"start":%2,"duration":%3,"channel":{"alternatives":[{"transcript":"%4","words":[]}]}})")
        .arg(final ? "true" : "false").arg(debut).arg(duree).arg(texte);
}

} // namespace

class TestDeepgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { preparerEnvironnement(); }

    void adresse_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("canaux");
        QTest::addColumn<QString>("requete");
        QTest::newRow("fr 1") << "fr" << 1
            << "mip_opt_out=true&model=nova-3&language=fr&punctuate=true&smart_format=true&interim_results=true&endpointing=300&utterance_end_ms=1000&encoding=linear16&sample_rate=16000&channels=1&diarize=true";
        QTest::newRow("de 0") << "de" << 0
            << "mip_opt_out=true&model=nova-3&language=fr&punctuate=true&smart_format=true&interim_results=true&endpointing=300&utterance_end_ms=1000&encoding=linear16&sample_rate=16000&channels=1&diarize=true";
        QTest::newRow("multi 3") << "multi" << 3
            << "mip_opt_out=true&model=nova-3&language=multi&punctuate=true&smart_format=true&interim_results=true&endpointing=300&utterance_end_ms=1000&encoding=linear16&sample_rate=16000&channels=2&multichannel=true&diarize=true";
    }
    void adresse()
    {
        QFETCH(QString, langue);
        QFETCH(int, canaux);
        QFETCH(QString, requete);
        const QUrl u = Deepgram::adresseFlux(Deepgram::adresseParDefaut(), langue, canaux);
        QCOMPARE(u.scheme(), QStringLiteral("wss"));
        QCOMPARE(u.path(), QStringLiteral("/v1/listen"));
        QCOMPARE(u.query(), requete);
    }

    // A whole run: the key only in the header, audio sent before the opening
    // delivered in order after it, results become segments, keep-alives during
    // silence, and the close handshake ends the run.
    void parcoursComplet()
    {
        ServeurWebSocketLocal serveur;
        QVERIFY(serveur.demarrer());
        serveur.surTexte = [](ConnexionWebSocket &c, const QString &t) {
            if (t.contains("CloseStream")) {
                c.envoyer(resultat("Au revoir.", 0.5, 0.4));
                c.fermer();
            }
        };
        Deepgram d(cle());
        d.definirAdresse(serveur.url("/v1/listen"));
        d.definirDelais(delaisCourts());
        Suivi s;
        d.envoyer(pcm(100));
        d.envoyer(QByteArray());
        lancer(d, s, 2);
        d.envoyer(pcm(100, 2));
        QTRY_VERIFY_WITH_TIMEOUT(s.demarrage.has_value(), 5000);
        QVERIFY(!s.demarrage->has_value());
        auto c = serveur.derniere();
        QCOMPARE(c->autorisation, QByteArray("Token secret-k"));
        QVERIFY(!c->url.toString().contains("secret"));
        QCOMPARE(QUrlQuery(c->url).queryItemValue("channels"), QStringLiteral("2"));
        QTRY_COMPARE_WITH_TIMEOUT(c->audio.size(), 3200 + 6400, 5000);

        c->envoyer(R"({"type":"Metadata"})");
        c->envoyer(resultat("Bonjour", 0.1, 0.3, false));
        c->envoyer(resultat("Bonjour à vous.", 0.1, 0.35));
        QTRY_COMPARE_WITH_TIMEOUT(s.segments.size(), 2, 5000);
        QCOMPARE(s.segments[1], (SegmentLive{"vous", "Bonjour à vous.", true, 100, 450, std::nullopt}));

        QTRY_VERIFY_WITH_TIMEOUT(c->textes.contains(R"({"type":"KeepAlive"})"), 5000);

        bool fini = false;
        d.terminer([&] { fini = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fini, 5000);
        QVERIFY(c->textes.contains(R"({"type":"CloseStream"})"));
        // The last result came before the end.
        QCOMPARE(s.segments.last().texte, QStringLiteral("Au revoir."));
        QTRY_COMPARE_WITH_TIMEOUT(s.etats, (QStringList{"connexion", "ouvert", "ferme"}), 5000);
        // Closed: audio is dropped, a second close returns at once.
        d.envoyer(pcm(100));
        bool encore = false;
        d.terminer([&] { encore = true; });
        QTRY_VERIFY_WITH_TIMEOUT(encore, 5000);
        QCOMPARE(s.etats.size(), 3);
    }

    // A service that ignores the end of stream is cut after the grace period.
    void finIgnoree()
    {
        ServeurWebSocketLocal serveur;
        QVERIFY(serveur.demarrer());
        Deepgram d(cle());
        d.definirAdresse(serveur.url("/v1/listen"));
        d.definirDelais(delaisCourts());
        Suivi s;
        lancer(d, s);
        QTRY_VERIFY_WITH_TIMEOUT(s.demarrage.has_value(), 5000);
        bool fini = false;
        d.terminer([&] { fini = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fini, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(s.etats.last(), QStringLiteral("ferme"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(serveur.derniere()->fermee, 5000);
    }

    // Refused handshakes: only the user's own key refused by 401/403 is worded
    // as a key problem.
    void refus_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("texte");
        QTest::newRow("401 clé") << 401 << int(SourceCle::Cle) << TexteTranscription::cleRefusee();
        QTest::newRow("403 clé") << 403 << int(SourceCle::Cle) << TexteTranscription::cleRefusee();
        QTest::newRow("500 clé") << 500 << int(SourceCle::Cle) << TexteTranscription::neDemarrePas();
        QTest::newRow("401 nuage") << 401 << int(SourceCle::Cloud) << TexteTranscription::neDemarrePas();
    }
    void refus()
    {
        QFETCH(int, statut);
        QFETCH(int, source);
        QFETCH(QString, texte);
        ServeurHttpLocal http;
        QVERIFY(http.demarrer());
        http.definirGestionnaire([statut](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) {
            r->repondre(statut, R"({"err_msg":"non"})");
        });
        Deepgram d(cle());
        QUrl u = http.url("/v1/listen");
        u.setScheme("ws");
        d.definirAdresse(u);
        d.definirDelais(delaisCourts());
        if (SourceCle(source) == SourceCle::Cloud)
            d.fournisseurJeton = [](auto fini) { fini(QStringLiteral("Bearer jeton-cloud")); };
        Suivi s;
        lancer(d, s);
        QTRY_VERIFY_WITH_TIMEOUT(s.demarrage.has_value(), 5000);
        QVERIFY(s.demarrage->has_value());
        QCOMPARE(s.demarrage->value().texte(), texte);
        QTRY_COMPARE_WITH_TIMEOUT(s.etats, (QStringList{"connexion", "ferme"}), 5000);
        QCOMPARE(http.requetes().first().entete("authorization"),
                 SourceCle(source) == SourceCle::Cloud ? QByteArray("Bearer jeton-cloud") : QByteArray("Token secret-k"));
    }

    // A refused connection is a network failure, even with the user's own key;
    // a server that never answers runs into the opening time limit.
    void reseau()
    {
        QTcpServer libre;
        QVERIFY(libre.listen(QHostAddress::LocalHost, 0));
        const quint16 port = libre.serverPort();
        libre.close();
        Deepgram d(cle());
        d.definirAdresse(QUrl(QStringLiteral("ws://127.0.0.1:%1/v1/listen").arg(port)));
        d.definirDelais(delaisCourts());
        Suivi s;
        lancer(d, s);
        QTRY_VERIFY_WITH_TIMEOUT(s.demarrage.has_value(), 5000);
        QCOMPARE(s.demarrage->value().texte(), TexteTranscription::sansReseau());

        ServeurHttpLocal muet;
        QVERIFY(muet.demarrer());
        muet.definirGestionnaire([](const RequeteHttp &, std::shared_ptr<ReponseHttp>) {});
        Deepgram d2(cle());
        QUrl u = muet.url("/v1/listen");
        u.setScheme("ws");
        d2.definirAdresse(u);
        d2.definirDelais(delaisCourts());
        Suivi s2;
        lancer(d2, s2);
        QTRY_VERIFY_WITH_TIMEOUT(s2.demarrage.has_value(), 5000);
        QCOMPARE(s2.demarrage->value().texte(), TexteTranscription::neRepondPas());

        // A close asked while the opening waits: a cancellation, one "ferme".
        Deepgram d4(cle());
        d4.definirAdresse(u);
        Suivi s4;
        lancer(d4, s4);
        QTRY_COMPARE_WITH_TIMEOUT(muet.requetes().size(), 2, 5000);
        bool fini = false;
        d4.terminer([&] { fini = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fini && s4.demarrage.has_value(), 5000);
        QVERIFY(s4.demarrage->value().estAnnulation());
        QTRY_COMPARE_WITH_TIMEOUT(s4.etats, (QStringList{"connexion", "ferme"}), 5000);

        // Plain websockets leave this machine never.
        Deepgram d3(cle());
        d3.definirAdresse(QUrl("ws://example.com/v1/listen"));
        Suivi s3;
        lancer(d3, s3);
        QTRY_VERIFY_WITH_TIMEOUT(s3.demarrage.has_value(), 5000);
        QCOMPARE(s3.demarrage->value().texte(), TexteTranscription::neDemarrePas());
    }

    // Audio waiting for the socket is bounded to 5 s; what was dropped still
    // moves the timeline, so the first segments are timed after it.
    void attenteBornee()
    {
        ServeurWebSocketLocal serveur;
        QVERIFY(serveur.demarrer());
        Deepgram d(cle());
        d.definirAdresse(serveur.url("/v1/listen"));
        d.definirDelais(delaisCourts());
        for (int i = 0; i < 60; ++i)
            d.envoyer(pcm(100));
        Suivi s;
        lancer(d, s);
        QTRY_VERIFY_WITH_TIMEOUT(s.demarrage.has_value(), 5000);
        auto c = serveur.derniere();
        QTRY_COMPARE_WITH_TIMEOUT(c->audio.size(), 160000, 5000);
        QCOMPARE(d.octetsPerdus(), 32000);
        c->envoyer(resultat("Oui", 0.2, 0.3));
        QTRY_COMPARE_WITH_TIMEOUT(s.segments.size(), 1, 5000);
        QCOMPARE(s.segments[0].debutMs, 1200);
    }

    // A service that stops reading: the audio waits in our bounded queue, the
    // oldest dropped and counted, instead of piling up in the socket.
    void envoiBloque()
    {
        QTcpServer brut;
        QVERIFY(brut.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&brut, &QTcpServer::newConnection, [&] {
            QTcpSocket *s = brut.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                const QByteArray demande = s->readAll();
                const int i = demande.indexOf("Sec-WebSocket-Key:");
                const QByteArray cle = demande.mid(i + 18, demande.indexOf("\r\n", i) - i - 18).trimmed();
                const QByteArray accord = QCryptographicHash::hash(cle + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                                   QCryptographicHash::Sha1).toBase64();
                s->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Accept: " + accord + "\r\n\r\n");
                // From now on nothing is read: the connection stalls.
                s->disconnect();
                s->setReadBufferSize(1024);
            });
        });
        Deepgram d(cle());
        d.definirAdresse(QUrl(QStringLiteral("ws://127.0.0.1:%1/v1/listen").arg(brut.serverPort())));
        d.definirDelais(delaisCourts());
        Suivi s;
        lancer(d, s);
        QTRY_VERIFY_WITH_TIMEOUT(s.demarrage.has_value(), 5000);
        QVERIFY(!s.demarrage->has_value());
        const qint64 total = 1000LL * 32000;
        for (int i = 0; i < 1000; ++i)
            d.envoyer(QByteArray(32000, '\x01'));
        QTRY_VERIFY_WITH_TIMEOUT(d.octetsPerdus() > total / 2, 20000);
        d.arreter();
    }

    // An open stream that drops reconnects and the times continue; when the
    // service stays away, three tries then "coupee".
    void reconnexion()
    {
        ServeurWebSocketLocal serveur;
        QVERIFY(serveur.demarrer());
        Deepgram d(cle());
        d.definirAdresse(serveur.url("/v1/listen"));
        d.definirDelais(delaisCourts());
        Suivi s;
        lancer(d, s);
        QTRY_VERIFY_WITH_TIMEOUT(s.demarrage.has_value(), 5000);
        for (int i = 0; i < 20; ++i)
            d.envoyer(pcm(100));
        QTRY_COMPARE_WITH_TIMEOUT(serveur.derniere()->audio.size(), 64000, 5000);
        serveur.derniere()->couper();
        QTRY_COMPARE_WITH_TIMEOUT(serveur.connexions().size(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(s.etats, (QStringList{"connexion", "ouvert", "reconnexion", "ouvert"}), 5000);
        serveur.derniere()->envoyer(resultat("Suite", 0.5, 0.5));
        QTRY_COMPARE_WITH_TIMEOUT(s.segments.size(), 1, 5000);
        QCOMPARE(s.segments[0].debutMs, 2500);

        serveur.arreterEcoute();
        serveur.derniere()->couper();
        QTRY_COMPARE_WITH_TIMEOUT(s.etats.last(), QStringLiteral("coupee"), 5000);
        QCOMPARE(s.etats.count("reconnexion"), 1 + 3);
        d.envoyer(pcm(100));
        bool fini = false;
        d.terminer([&] { fini = true; });
        QTRY_VERIFY(fini);
        QCOMPARE(s.etats.last(), QStringLiteral("coupee"));
    }

    // The user's relay hands a token; its refusals carry its own words.
    void relais_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("jeton") << 200 << QByteArray(R"({"access_token":"tk"})") << "Bearer tk";
        QTest::newRow("jeton vide") << 200 << QByteArray(R"({"access_token":""})")
                                    << "Impossible d'ouvrir la transcription. Réessayez dans un instant.";
        QTest::newRow("erreur") << 500 << QByteArray(R"({"erreur":"Quota atteint"})") << "Quota atteint";
        QTest::newRow("pas du JSON") << 200 << QByteArray("<html>")
                                     << "Impossible d'ouvrir la transcription. Réessayez dans un instant.";
    }
    void relais()
    {
        QFETCH(int, statut);
        QFETCH(QByteArray, corps);
        QFETCH(QString, attendu);
        ServeurHttpLocal http;
        QVERIFY(http.demarrer());
        http.definirGestionnaire([&](const RequeteHttp &, std::shared_ptr<ReponseHttp> r) { r->repondre(statut, corps); });
        QNetworkAccessManager reseau;
        AccesTranscription a;
        a.source = [] { return SourceCle::Relais; };
        a.adresseRelais = [&] { return http.url("/base"); };
        a.reseau = &reseau;
        QObject contexte;
        std::optional<Resultat<Identifiant>> r;
        identifiantsDeepgram(a, &contexte, [&](const Resultat<Identifiant> &x) { r = x; });
        QTRY_VERIFY_WITH_TIMEOUT(r.has_value(), 5000);
        QCOMPARE(http.requetes().first().methode, QByteArray("POST"));
        QCOMPARE(http.requetes().first().chemin, QByteArray("/base/api/deepgram/token"));
        if (auto *id = std::get_if<Identifiant>(&*r)) {
            QCOMPARE(id->autorisation, attendu);
            QCOMPARE(id->source, SourceCle::Relais);
        } else {
            QCOMPARE(std::get<ErreurTranscription>(*r).texte(), attendu);
        }
    }

    void sansIdentifiant()
    {
        QObject contexte;
        AccesTranscription a;
        a.source = [] { return SourceCle::Relais; };
        std::optional<Resultat<Identifiant>> r;
        identifiantsDeepgram(a, &contexte, [&](const Resultat<Identifiant> &x) { r = x; });
        QTRY_VERIFY(r.has_value());
        QCOMPARE(std::get<ErreurTranscription>(*r), ErreurTranscription::indisponible());
        a.source = [] { return SourceCle::Cloud; };
        r.reset();
        identifiantsDeepgram(a, &contexte, [&](const Resultat<Identifiant> &x) { r = x; });
        QTRY_VERIFY(r.has_value());
        QCOMPARE(std::get<ErreurTranscription>(*r).texte(), QStringLiteral("Connectez-vous pour lancer la transcription."));
    }
};

QTEST_GUILESS_MAIN(TestDeepgram)
#include "tst_deepgram.moc"
