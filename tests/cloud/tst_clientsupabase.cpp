// The request core against a local backend: the envelope on the wire, the
// session guard and its single refresh, unreadable and cut replies, time-outs,
// cancellation and streamed replies.

#include "BancCloud.h"

#include <QSignalSpy>
#include <QTimer>

using namespace kvtest;

class TestClientSupabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pasDeClientSansConfigurationComplete();
    void enveloppeSurLeFil_data();
    void enveloppeSurLeFil();
    void adresseSansRequeteNiPointInterrogation();
    void enteteSupplementaireRemplace();
    void sessionRafraichieAvantUsage_data();
    void sessionRafraichieAvantUsage();
    void refusPuisNouvelEssai();
    void doubleRefusTermineLaSession();
    void secondFacteurRenduSansRafraichir();
    void changementDeCompteDonneSessionAbsente();
    void refusConcurrentsPartagentUnRafraichissement();
    void jetonMortExpireUneFois();
    void rafraichissementTemporairementImpossibleGardeLaSession_data();
    void rafraichissementTemporairementImpossibleGardeLaSession();
    void rafraichissementApresDeconnexion();
    void reponsesIllisibles_data();
    void reponsesIllisibles();
    void erreursParFamille_data();
    void erreursParFamille();
    void delaiDepasseLuCommeDelai();
    void annulation();
    void coupureAvantReponseSansRenvoiCache();
    void lectureAnonymeSansSession();
    void jetonJamaisHorsDuBackendNiCookie();
    void upsertEnTetesEtRequete();
    void fluxRenduDesLaTete();
    void fluxRefusPuisRafraichi();
    void fluxConnexionPerdueRenvoyeeUneFois();
    void fluxErreurBornee();
};

void TestClientSupabase::pasDeClientSansConfigurationComplete()
{
    MemoireSession s;
    ConfigCloud c;
    c.supabaseUrl = QUrl(QStringLiteral("https://exemple.supabase.co"));
    QVERIFY(!ClientSupabase::creer(c, s));
    c.anonKey = QStringLiteral("cle");
    QVERIFY(ClientSupabase::creer(c, s));
}

void TestClientSupabase::enveloppeSurLeFil_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<QByteArray>("accept");
    QTest::newRow("fonction") << "fonction" << QByteArray("POST /functions/v1/agenda/lier")
                              << QByteArray(R"({"offreId":"o/1","z":[1,2.5,"é"]})") << QByteArray("application/json");
    QTest::newRow("rpc") << "rpc" << QByteArray("POST /rest/v1/rpc/poser_langue")
                         << QByteArray(R"({"p_langue":"en"})") << QByteArray("application/json");
    QTest::newRow("table") << "table"
                           << QByteArray("GET /rest/v1/consommations?select=id,cree_le&order=cree_le.desc&limit=5000&email=eq.a%2Bb%26c%3Dd")
                           << QByteArray() << QByteArray("application/json");
    QTest::newRow("flux") << "flux" << QByteArray("POST /functions/v1/claude") << QByteArray(R"({"a":1})")
                          << QByteArray("text/event-stream");
}

void TestClientSupabase::enveloppeSurLeFil()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, ligne);
    QFETCH(QByteArray, corps);
    QFETCH(QByteArray, accept);
    BancCloud b;
    const SessionAuth s = b.connecter(QStringLiteral("u1"));
    b.backend.reponsesFonctions.insert(QStringLiteral("claude"), "data: x\n\n");
    if (operation == QLatin1String("fonction")) {
        const auto r = attendre<JSONValeur>([&](auto rappel) {
            return b.client->appelerFonction(
                QStringLiteral("agenda/lier"),
                JSONValeur::objet({{"z", JSONValeur::tableau({1, 2.5, "é"})}, {"offreId", "o/1"}}), 30, rappel);
        });
        QVERIFY(r.ok());
    } else if (operation == QLatin1String("rpc")) {
        const auto r = attendre<JSONValeur>([&](auto rappel) {
            return b.client->appelerRPC(QStringLiteral("poser_langue"), JSONValeur::objet({{"p_langue", "en"}}), 30,
                                        rappel);
        });
        QVERIFY(r.ok());
    } else if (operation == QLatin1String("table")) {
        const auto r = attendre<JSONValeur>([&](auto rappel) {
            return b.client->lireTable(QStringLiteral("consommations"), QStringLiteral("id,cree_le"),
                                       {{"order", "cree_le.desc"}, {"limit", "5000"}, {"email", "eq.a+b&c=d"}}, rappel);
        });
        QVERIFY(r.ok());
    } else {
        const auto r = attendre<std::shared_ptr<FluxFonction>>([&](auto rappel) {
            return b.client->ouvrirFluxFonction(QStringLiteral("claude"), QByteArray(R"({"a":1})"), 150, rappel);
        });
        QVERIFY(r.ok());
    }
    QCOMPARE(b.backend.serveur.requetes().size(), 1);
    const RequeteHttp &req = b.backend.serveur.requetes().first();
    QCOMPARE(req.methode + ' ' + req.chemin, ligne);
    QCOMPARE(req.corps, corps);
    QCOMPARE(req.entete("apikey"), QByteArray("cle-publique"));
    QCOMPARE(req.entete("authorization"), "Bearer " + s.accessToken.toUtf8());
    QCOMPARE(req.entete("accept"), accept);
    QCOMPARE(req.entete("x-client-info"), QByteArray("korvalis-mac/2.5.1"));
    QCOMPARE(req.entete("x-kv-version"), QByteArray("2.5.1"));
    QCOMPARE(req.entete("x-kv-langue"), QByteArray("fr"));
    QCOMPARE(req.entete("content-type"), corps.isEmpty() ? QByteArray() : QByteArray("application/json"));
    QVERIFY(req.entete("cookie").isEmpty());
}

void TestClientSupabase::adresseSansRequeteNiPointInterrogation()
{
    BancCloud b;
    const QUrl u = b.client->construireURL(QStringLiteral("auth/v1/user"));
    QVERIFY(!u.toString().contains(QLatin1Char('?')));
    QVERIFY(u.toString().endsWith(QLatin1String("/auth/v1/user")));
    const QUrl v = b.client->construireURL(QStringLiteral("auth/v1/authorize"),
                                           {{"provider", "google"}, {"redirect_to", "korvalis2://auth-callback"}});
    QCOMPARE(v.query(QUrl::FullyEncoded), QStringLiteral("provider=google&redirect_to=korvalis2://auth-callback"));
}

void TestClientSupabase::enteteSupplementaireRemplace()
{
    BancCloud b;
    const RequeteCloud r = b.client->construireRequete(b.client->construireURL(QStringLiteral("functions/v1/support/piece")),
                                                       "POST", QStringLiteral("jeton"), QByteArray("%PDF"),
                                                       {{"Content-Type", "application/pdf"}, {"x-kv-nom", "a.pdf"}}, 120);
    QCOMPARE(r.entete("content-type"), QByteArray("application/pdf"));
    QCOMPARE(r.entetes.last().first, QByteArray("x-kv-nom"));
    int n = 0;
    for (const auto &e : r.entetes)
        n += e.first.compare("content-type", Qt::CaseInsensitive) == 0;
    QCOMPARE(n, 1);
    const RequeteCloud sansCorps = b.client->construireRequete(b.client->construireURL(QStringLiteral("x")), "DELETE",
                                                               QStringLiteral("j"), std::nullopt, {}, 30);
    QVERIFY(sansCorps.entete("content-type").isEmpty());
}

void TestClientSupabase::sessionRafraichieAvantUsage_data()
{
    QTest::addColumn<int>("restant");
    QTest::addColumn<bool>("rafraichie");
    QTest::newRow("59 s") << 59 << true;
    QTest::newRow("61 s") << 61 << false;
    QTest::newRow("passée") << -10 << true;
}

void TestClientSupabase::sessionRafraichieAvantUsage()
{
    QFETCH(int, restant);
    QFETCH(bool, rafraichie);
    BancCloud b;
    const SessionAuth s = b.connecter(QStringLiteral("u1"), restant);
    const auto r = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerRPC(QStringLiteral("mon_compte"), JSONValeur::objet({}), 30, rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(b.backend.compter("POST", "/auth/v1/token?grant_type=refresh_token"), rafraichie ? 1 : 0);
    QCOMPARE(b.client->session()->accessToken != s.accessToken, rafraichie);
    if (rafraichie) {
        QCOMPARE(b.evenements.size(), 1);
        QCOMPARE(b.evenements.first().second, ClientSupabase::Evenement::Rafraichissement);
        QCOMPARE(b.stockage.sessionCourante(), b.client->session());
    }
}

void TestClientSupabase::refusPuisNouvelEssai()
{
    BancCloud b;
    const SessionAuth s = b.connecter(QStringLiteral("u1"));
    b.backend.jetonsAcces.remove(s.accessToken); // the backend no longer takes it
    b.backend.reponsesRpc.insert(QStringLiteral("mon_compte"), R"({"compte":{"id":"u1"}})");
    const auto r = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerRPC(QStringLiteral("mon_compte"), JSONValeur::objet({}), 30, rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(r.valeur().valeur("compte")->valeur("id")->texte(), QStringLiteral("u1"));
    QCOMPARE(b.backend.compter("POST", "/rest/v1/rpc/mon_compte"), 2);
    QCOMPARE(b.backend.compter("POST", "/auth/v1/token"), 1);
    const auto &requetes = b.backend.serveur.requetes();
    QCOMPARE(requetes.last().corps, QByteArray("{}"));
    QCOMPARE(requetes.last().entete("authorization"), "Bearer " + b.client->session()->accessToken.toUtf8());
}

void TestClientSupabase::doubleRefusTermineLaSession()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (!r.chemin.startsWith("/rest/v1/rpc/"))
            return false;
        rep->repondre(401, R"({"code":401,"msg":"JWT expired"})");
        return true;
    };
    const auto r = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerRPC(QStringLiteral("mon_compte"), JSONValeur::objet({}), 30, rappel);
    });
    QVERIFY(r.erreur());
    QCOMPARE(*r.erreur(), ErreurCloud::sessionExpiree());
    QCOMPARE(r.erreur()->message, QStringLiteral("Votre session a expiré. Reconnectez-vous."));
    QVERIFY(!b.client->session());
    QVERIFY(!b.stockage.sessionCourante());
    QCOMPARE(b.backend.compter("POST", "/rest/v1/rpc/"), 2);
    QCOMPARE(b.evenements.last().second, ClientSupabase::Evenement::Expiration);
    // Signed out: the next call fails at once, without the network.
    const int avant = b.backend.serveur.requetes().size();
    const auto r2 = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerFonction(QStringLiteral("x"), JSONValeur::objet({}), 30, rappel);
    });
    QCOMPARE(r2.erreur()->code, QStringLiteral("session_absente"));
    QCOMPARE(r2.erreur()->message, QStringLiteral("Connectez-vous pour continuer."));
    QCOMPARE(b.backend.serveur.requetes().size(), avant);
}

void TestClientSupabase::secondFacteurRenduSansRafraichir()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (!r.chemin.startsWith("/auth/v1/user"))
            return false;
        rep->repondre(401, R"({"code":401,"error_code":"insufficient_aal","msg":"AAL2 required"})");
        return true;
    };
    const auto r = attendre<ReponseBrute>([&](auto rappel) {
        return b.client->envoyerAvecSession(
            [&](const QString &j) {
                return b.client->construireRequete(b.client->construireURL(QStringLiteral("auth/v1/user")), "GET", j,
                                                   std::nullopt, {}, 30);
            },
            rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(r.valeur().statut, 401);
    QCOMPARE(b.backend.compter("POST", "/auth/v1/token"), 0);
    QCOMPARE(b.backend.serveur.requetes().size(), 1);
    const ErreurCloud e = ErreurCloud::depuisReponseAuth(r.valeur().corps, 401);
    QCOMPARE(e.message, QStringLiteral("Tapez d'abord votre code de double authentification."));
    QVERIFY(b.client->session());
}

void TestClientSupabase::changementDeCompteDonneSessionAbsente()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    // The account changes while the request is in flight, then the backend refuses it.
    b.backend.avant = [&b](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (!r.chemin.startsWith("/rest/v1/rpc/"))
            return false;
        QTimer::singleShot(0, [&b, rep] {
            b.connecter(QStringLiteral("u2"));
            rep->repondre(401, R"({"msg":"JWT expired"})");
        });
        return true;
    };
    const auto r = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerRPC(QStringLiteral("mon_compte"), JSONValeur::objet({}), 30, rappel);
    });
    QCOMPARE(r.erreur()->code, QStringLiteral("session_absente"));
    QCOMPARE(b.backend.compter("POST", "/auth/v1/token"), 0);
    QCOMPARE(b.client->session()->utilisateur.id, QStringLiteral("u2"));
}

void TestClientSupabase::refusConcurrentsPartagentUnRafraichissement()
{
    BancCloud b;
    const SessionAuth s = b.connecter(QStringLiteral("u1"));
    b.backend.jetonsAcces.remove(s.accessToken);
    QList<Resultat<JSONValeur>> resultats;
    for (int i = 0; i < 10; ++i)
        b.client->appelerRPC(QStringLiteral("p%1").arg(i), JSONValeur::objet({}), 30,
                             [&](Resultat<JSONValeur> r) { resultats.append(r); });
    QTRY_COMPARE_WITH_TIMEOUT(resultats.size(), 10, 10000);
    for (const auto &r : resultats)
        QVERIFY(r.ok());
    QCOMPARE(b.backend.compter("POST", "/auth/v1/token"), 1);
    // Every retry carried the one new token.
    const QByteArray nouveau = "Bearer " + b.client->session()->accessToken.toUtf8();
    int retries = 0;
    for (const RequeteHttp &r : b.backend.serveur.requetes())
        if (r.chemin.startsWith("/rest/v1/rpc/") && r.entete("authorization") == nouveau)
            ++retries;
    QCOMPARE(retries, 10);
    QCOMPARE(b.client->numeroRafraichissement(), 1);
    QVERIFY(!b.client->rafraichissementEnCours());
}

void TestClientSupabase::jetonMortExpireUneFois()
{
    BancCloud b;
    const SessionAuth s = b.connecter(QStringLiteral("u1"), 30);
    b.backend.jetonsRafraich.remove(s.refreshToken);
    QList<Resultat<QString>> resultats;
    for (int i = 0; i < 3; ++i)
        b.client->sessionValide([&](Resultat<QString> r) { resultats.append(r); });
    QTRY_COMPARE_WITH_TIMEOUT(resultats.size(), 3, 10000);
    for (const auto &r : resultats)
        QCOMPARE(r.erreur()->code, QStringLiteral("session_expiree"));
    QCOMPARE(b.backend.compter("POST", "/auth/v1/token"), 1);
    QCOMPARE(b.evenements.size(), 1);
    QCOMPARE(b.evenements.first().second, ClientSupabase::Evenement::Expiration);
    QVERIFY(!b.client->session());
}

void TestClientSupabase::rafraichissementTemporairementImpossibleGardeLaSession_data()
{
    QTest::addColumn<int>("statut");
    QTest::newRow("503") << 503;
    QTest::newRow("500") << 500;
    QTest::newRow("408") << 408;
    QTest::newRow("429") << 429;
}

void TestClientSupabase::rafraichissementTemporairementImpossibleGardeLaSession()
{
    QFETCH(int, statut);
    BancCloud b;
    const SessionAuth s = b.connecter(QStringLiteral("u1"), 10);
    bool refuser = true;
    b.backend.avant = [&](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (!refuser || !r.chemin.startsWith("/auth/v1/token"))
            return false;
        rep->repondre(statut, R"({"msg":"Service indisponible"})");
        return true;
    };
    const auto r = attendre<QString>([&](auto rappel) { return b.client->sessionValide(rappel); });
    QCOMPARE(r.erreur()->genre, ErreurCloud::Genre::Auth);
    QCOMPARE(r.erreur()->statut, statut);
    QCOMPARE(b.client->session(), std::optional(s));
    QVERIFY(b.evenements.isEmpty());
    refuser = false;
    const auto r2 = attendre<QString>([&](auto rappel) { return b.client->sessionValide(rappel); });
    QVERIFY(r2.ok());
    QCOMPARE(b.backend.compter("POST", "/auth/v1/token"), 2);
}

void TestClientSupabase::rafraichissementApresDeconnexion()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"), 10);
    b.backend.avant = [&b](const RequeteHttp &r, std::shared_ptr<ReponseHttp>) {
        if (r.chemin.startsWith("/auth/v1/token"))
            QTimer::singleShot(0, [&b] { b.connecter(QStringLiteral("u2")); });
        return false;
    };
    // The answer comes after the switch: saved for u1, u2 stays current.
    b.backend.avant = [&b](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (!r.chemin.startsWith("/auth/v1/token"))
            return false;
        const QString ancien = QJsonDocument::fromJson(r.corps).object().value("refresh_token").toString();
        b.connecter(QStringLiteral("u2"));
        const QString id = b.backend.jetonsRafraich.take(ancien);
        rep->repondre(200, QJsonDocument(b.backend.emettreJetons(id)).toJson(QJsonDocument::Compact));
        return true;
    };
    const auto r = attendre<QString>([&](auto rappel) { return b.client->sessionValide(rappel); });
    QCOMPARE(r.erreur()->code, QStringLiteral("session_absente"));
    QCOMPARE(b.client->session()->utilisateur.id, QStringLiteral("u2"));
    QCOMPARE(*b.stockage.courant(), QStringLiteral("u2"));
    QVERIFY(b.stockage.session(QStringLiteral("u1")));
}

void TestClientSupabase::reponsesIllisibles_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<QString>("code"); // empty: success
    QTest::addColumn<QString>("valeur");
    QTest::newRow("rpc vide") << "rpc" << QByteArray() << "" << "null";
    QTest::newRow("rpc illisible") << "rpc" << QByteArray("<html>oops") << "reponse_illisible" << "";
    QTest::newRow("rpc tronqué") << "rpc" << QByteArray(R"({"compte":{"id":)") << "reponse_illisible" << "";
    QTest::newRow("fonction illisible") << "fonction" << QByteArray("<html>") << "" << "null";
    QTest::newRow("fonction vide") << "fonction" << QByteArray() << "" << "null";
    QTest::newRow("table illisible") << "table" << QByteArray("garbage") << "" << "[]";
    QTest::newRow("table vide") << "table" << QByteArray() << "" << "[]";
}

void TestClientSupabase::reponsesIllisibles()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, corps);
    QFETCH(QString, code);
    QFETCH(QString, valeur);
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [&](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->repondre(200, corps);
        return true;
    };
    Resultat<JSONValeur> r = attendre<JSONValeur>([&](auto rappel) {
        if (operation == QLatin1String("rpc"))
            return b.client->appelerRPC(QStringLiteral("x"), JSONValeur::objet({}), 30, rappel);
        if (operation == QLatin1String("fonction"))
            return b.client->appelerFonction(QStringLiteral("x"), JSONValeur::objet({}), 30, rappel);
        return b.client->lireTable(QStringLiteral("t"), QStringLiteral("*"), {}, rappel);
    });
    if (code.isEmpty()) {
        QVERIFY(r.ok());
        QCOMPARE(QString::fromUtf8(r.valeur().donneesJSON()), valeur);
    } else {
        QCOMPARE(r.erreur()->code, code);
        QCOMPARE(r.erreur()->statut, 200);
        QCOMPARE(r.erreur()->message, QStringLiteral("Une erreur est survenue. Réessayez dans un instant."));
    }
}

void TestClientSupabase::erreursParFamille_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("rpc 409") << "rpc" << 409 << QByteArray(R"({"code":"23505","message":"duplicate key"})") << "23505"
                             << "Une erreur est survenue. Réessayez dans un instant.";
    QTest::newRow("rpc 403 42501") << "rpc" << 403 << QByteArray(R"({"code":42501,"message":"Réservé aux responsables."})")
                                   << "42501" << "Réservé aux responsables.";
    QTest::newRow("rpc 502 html") << "rpc" << 502 << QByteArray("<html>") << "http_502"
                                  << "Une erreur est survenue. Réessayez dans un instant.";
    QTest::newRow("fonction 429") << "fonction" << 429
                                  << QByteArray(R"({"error":{"type":"rate_limit_error","message":"Anthropic overloaded"}})")
                                  << "rate_limit_error" << "Zivel est très demandé. Nouvel essai dans quelques secondes.";
    QTest::newRow("fonction 503 texte") << "fonction" << 503 << QByteArray("upstream") << "http_503"
                                        << "Une erreur est survenue. Réessayez dans un instant.";
    QTest::newRow("table 400 P0002") << "table" << 400 << QByteArray(R"({"code":"P0002","message":""})") << "P0002"
                                     << "Compte introuvable. Contactez Korvalis.";
}

void TestClientSupabase::erreursParFamille()
{
    QFETCH(QString, operation);
    QFETCH(int, statut);
    QFETCH(QByteArray, corps);
    QFETCH(QString, code);
    QFETCH(QString, message);
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [&](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->repondre(statut, corps, "application/json", {{"Retry-After", "30"}});
        return true;
    };
    Resultat<JSONValeur> r = attendre<JSONValeur>([&](auto rappel) {
        if (operation == QLatin1String("rpc"))
            return b.client->appelerRPC(QStringLiteral("x"), JSONValeur::objet({}), 30, rappel);
        if (operation == QLatin1String("fonction"))
            return b.client->appelerFonction(QStringLiteral("x"), JSONValeur::objet({}), 30, rappel);
        return b.client->lireTable(QStringLiteral("t"), QStringLiteral("*"), {}, rappel);
    });
    QVERIFY(r.erreur());
    QCOMPARE(r.erreur()->code, code);
    QCOMPARE(r.erreur()->statut, statut);
    QCOMPARE(r.erreur()->message, message);
    QCOMPARE(r.erreur()->genre, operation == QLatin1String("fonction") ? ErreurCloud::Genre::Fonction
                                                                       : ErreurCloud::Genre::Base);
    if (operation == QLatin1String("fonction"))
        QCOMPARE(r.erreur()->details->valeur("retry_after")->texte(), QStringLiteral("30"));
    QCOMPARE(b.backend.serveur.requetes().size(), 1); // no retry for statuses other than 401
}

void TestClientSupabase::delaiDepasseLuCommeDelai()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        QTimer::singleShot(3000, [rep] { rep->repondre(200, "{}"); });
        return true;
    };
    const auto r = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerFonction(QStringLiteral("lente"), JSONValeur::objet({}), 0.2, rappel);
    });
    QVERIFY(!r.annule());
    QCOMPARE(r.erreur()->genre, ErreurCloud::Genre::Reseau);
    QCOMPARE(r.erreur()->code, QStringLiteral("url_-1001"));
    QCOMPARE(r.erreur()->message, QStringLiteral("Le serveur met trop de temps à répondre. Réessayez dans un instant."));
    QVERIFY(b.client->session());
}

void TestClientSupabase::annulation()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        QTimer::singleShot(2000, [rep] { rep->repondre(200, "{}"); });
        return true;
    };
    std::optional<Resultat<JSONValeur>> r;
    int appels = 0;
    const OperationCloud a = b.client->appelerFonction(QStringLiteral("x"), JSONValeur::objet({}), 30, [&](Resultat<JSONValeur> x) {
        ++appels;
        r.emplace(x);
    });
    QTRY_COMPARE_WITH_TIMEOUT(b.backend.serveur.requetes().size(), 1, 5000);
    a.annuler();
    QTRY_VERIFY_WITH_TIMEOUT(r.has_value(), 5000);
    QVERIFY(r->annule());
    QVERIFY(!r->erreur());
    a.annuler();
    QTest::qWait(50);
    QCOMPARE(appels, 1);
}

void TestClientSupabase::coupureAvantReponseSansRenvoiCache()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->couper();
        return true;
    };
    const auto r = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerRPC(QStringLiteral("synchroniser"), JSONValeur::objet({{"p_depuis", 0}}), 30, rappel);
    });
    QCOMPARE(r.erreur()->genre, ErreurCloud::Genre::Reseau);
    QCOMPARE(r.erreur()->message, QStringLiteral("Pas de connexion. Vérifiez votre accès à internet."));
    QTest::qWait(100);
    QCOMPARE(b.backend.compter("POST", "/rest/v1/rpc/synchroniser"), 1);

    // A head promising more body than comes: a cut, not a success.
    b.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->envoyerBrut("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 400\r\n\r\n{\"a\":");
        QTimer::singleShot(20, [rep] { rep->couper(); });
        return true;
    };
    const auto r2 = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerRPC(QStringLiteral("mon_compte"), JSONValeur::objet({}), 30, rappel);
    });
    QVERIFY(r2.erreur());
    QCOMPARE(r2.erreur()->genre, ErreurCloud::Genre::Reseau);
}

void TestClientSupabase::lectureAnonymeSansSession()
{
    BancCloud b;
    b.backend.avant = [](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        rep->repondre(200, R"({"version_min":"2.0"})");
        return true;
    };
    const auto r = attendre<JSONValeur>([&](auto rappel) {
        return b.client->lireFonctionAnonyme(QStringLiteral("etat"), 15, rappel);
    });
    QVERIFY(r.ok());
    const RequeteHttp &req = b.backend.serveur.requetes().first();
    QCOMPARE(req.methode + ' ' + req.chemin, QByteArray("GET /functions/v1/etat"));
    QCOMPARE(req.entete("authorization"), QByteArray("Bearer cle-publique"));
}

void TestClientSupabase::jetonJamaisHorsDuBackendNiCookie()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    ServeurHttpLocal ailleurs; // another origin: another port
    QVERIFY(ailleurs.demarrer());
    ailleurs.definirGestionnaire([](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) { rep->repondre(200, "{}"); });
    b.backend.avant = [&](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (r.chemin.startsWith("/rest/v1/ailleurs")) {
            rep->repondre(307, QByteArray(), "text/plain",
                          {{"Location", ailleurs.url(QStringLiteral("/vol")).toString().toLatin1()}});
            return true;
        }
        if (r.chemin.startsWith("/functions/v1/ici")) {
            rep->repondre(307, QByteArray(), "text/plain", {{"Location", "/functions/v1/cookie"}});
            return true;
        }
        if (r.chemin.startsWith("/functions/v1/cookie")) {
            rep->repondre(200, "{}", "application/json", {{"Set-Cookie", "suivi=1; Path=/"}});
            return true;
        }
        return false;
    };
    // A read carrying the user's token, sent elsewhere: not followed.
    const auto r = attendre<JSONValeur>([&](auto rappel) {
        return b.client->lireTable(QStringLiteral("ailleurs"), QStringLiteral("*"), {}, rappel);
    });
    QVERIFY(r.erreur());
    QCOMPARE(r.erreur()->genre, ErreurCloud::Genre::Reseau);
    QTest::qWait(50);
    QVERIFY(ailleurs.requetes().isEmpty());
    // A redirect within the backend is followed (a read: a body with effects is
    // never sent twice, a redirect included); the cookie it sets is never sent back.
    const auto r2 = attendre<JSONValeur>([&](auto rappel) {
        return b.client->lireFonctionAnonyme(QStringLiteral("ici"), 30, rappel);
    });
    QVERIFY(r2.ok());
    const auto r3 = attendre<JSONValeur>([&](auto rappel) {
        return b.client->appelerFonction(QStringLiteral("cookie"), JSONValeur::objet({}), 30, rappel);
    });
    QVERIFY(r3.ok());
    for (const RequeteHttp &req : b.backend.serveur.requetes())
        QVERIFY(req.entete("cookie").isEmpty());
}

void TestClientSupabase::upsertEnTetesEtRequete()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    const auto r = attendre<std::optional<JSONValeur>>([&](auto rappel) {
        return b.client->upsert(QStringLiteral("retours_aides"), JSONValeur::objet({{"aide_id", "a1"}}),
                                QStringLiteral("compte_id,aide_id"), false, rappel);
    });
    QVERIFY(r.ok());
    QVERIFY(!r.valeur()); // 201 with an empty body
    const RequeteHttp &req = b.backend.serveur.requetes().first();
    QCOMPARE(req.chemin, QByteArray("/rest/v1/retours_aides?on_conflict=compte_id,aide_id"));
    QCOMPARE(req.entete("prefer"), QByteArray("return=representation,resolution=merge-duplicates"));
    QCOMPARE(req.corps, QByteArray(R"({"aide_id":"a1"})"));
    const auto r2 = attendre<std::optional<JSONValeur>>([&](auto rappel) {
        return b.client->upsert(QStringLiteral("erreurs_service"), JSONValeur::objet({}), std::nullopt, true, rappel);
    });
    QVERIFY(r2.ok());
    const RequeteHttp &req2 = b.backend.serveur.requetes().last();
    QCOMPARE(req2.chemin, QByteArray("/rest/v1/erreurs_service"));
    QCOMPARE(req2.entete("prefer"), QByteArray("return=minimal"));
}

void TestClientSupabase::fluxRenduDesLaTete()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    std::shared_ptr<ReponseHttp> ouverte;
    b.backend.avant = [&](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        ouverte = rep;
        rep->ouvrirFlux(200);
        return true;
    };
    const auto r = attendre<std::shared_ptr<FluxFonction>>([&](auto rappel) {
        return b.client->ouvrirFluxFonction(QStringLiteral("zivel"), QByteArray("{}"), 150, rappel);
    });
    QVERIFY(r.ok());
    std::shared_ptr<FluxFonction> f = r.valeur();
    QCOMPARE(f->statut(), 200);
    QVERIFY(!f->fini());
    QByteArray recu;
    QObject::connect(f.get(), &FluxFonction::donneesDisponibles, [&] { recu += f->lire(); });
    ouverte->envoyer("data: {\"a\":1}\n\n");
    QTRY_COMPARE_WITH_TIMEOUT(recu, QByteArray("data: {\"a\":1}\n\n"), 5000);
    ouverte->envoyer("data: [fin]\n\n");
    ouverte->fermer();
    QTRY_VERIFY_WITH_TIMEOUT(f->fini(), 5000);
    recu += f->lire();
    QCOMPARE(recu, QByteArray("data: {\"a\":1}\n\ndata: [fin]\n\n"));
    QVERIFY(!f->erreur());
}

void TestClientSupabase::fluxRefusPuisRafraichi()
{
    BancCloud b;
    const SessionAuth s = b.connecter(QStringLiteral("u1"));
    b.backend.jetonsAcces.remove(s.accessToken);
    b.backend.reponsesFonctions.insert(QStringLiteral("claude"), "data: ok\n\n");
    const auto r = attendre<std::shared_ptr<FluxFonction>>([&](auto rappel) {
        return b.client->ouvrirFluxFonction(QStringLiteral("claude"), std::nullopt, 150, rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(b.backend.compter("POST", "/functions/v1/claude"), 2);
    QCOMPARE(b.backend.compter("POST", "/auth/v1/token"), 1);
    // Refused again after the refresh: the session ends.
    b.backend.avant = [](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (!r.chemin.startsWith("/functions/"))
            return false;
        rep->repondre(401, QByteArray());
        return true;
    };
    const auto r2 = attendre<std::shared_ptr<FluxFonction>>([&](auto rappel) {
        return b.client->ouvrirFluxFonction(QStringLiteral("claude"), std::nullopt, 150, rappel);
    });
    QCOMPARE(r2.erreur()->code, QStringLiteral("session_expiree"));
    QVERIFY(!b.client->session());
}

void TestClientSupabase::fluxConnexionPerdueRenvoyeeUneFois()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    int coupures = 1;
    b.backend.avant = [&](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        if (coupures-- > 0) {
            rep->couper();
        } else {
            rep->ouvrirFlux(200);
            rep->envoyer("data: x\n\n");
            rep->fermer();
        }
        return true;
    };
    const auto r = attendre<std::shared_ptr<FluxFonction>>([&](auto rappel) {
        return b.client->ouvrirFluxFonction(QStringLiteral("chat"), QByteArray("{}"), 150, rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(b.backend.compter("POST", "/functions/v1/chat"), 2);

    coupures = 2;
    const int avant = b.backend.serveur.requetes().size();
    const auto r2 = attendre<std::shared_ptr<FluxFonction>>([&](auto rappel) {
        return b.client->ouvrirFluxFonction(QStringLiteral("chat"), QByteArray("{}"), 150, rappel);
    });
    QCOMPARE(r2.erreur()->genre, ErreurCloud::Genre::Reseau);
    QCOMPARE(b.backend.serveur.requetes().size() - avant, 2);
}

void TestClientSupabase::fluxErreurBornee()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [&](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->repondre(500, QByteArray(1 << 20, 'x'), "text/plain");
        return true;
    };
    const auto r = attendre<std::shared_ptr<FluxFonction>>([&](auto rappel) {
        return b.client->ouvrirFluxFonction(QStringLiteral("zivel"), QByteArray("{}"), 150, rappel);
    });
    QCOMPARE(r.erreur()->code, QStringLiteral("http_500"));
    QCOMPARE(r.erreur()->genre, ErreurCloud::Genre::Fonction);
    // 204 is not a stream either.
    b.backend.avant = [&](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->repondre(204, QByteArray());
        return true;
    };
    const auto r2 = attendre<std::shared_ptr<FluxFonction>>([&](auto rappel) {
        return b.client->ouvrirFluxFonction(QStringLiteral("zivel"), QByteArray("{}"), 150, rappel);
    });
    QCOMPARE(r2.erreur()->code, QStringLiteral("http_204"));
}

QTEST_GUILESS_MAIN(TestClientSupabase)
#include "tst_clientsupabase.moc"
