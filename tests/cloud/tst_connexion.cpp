// Signing up, in and out against a local backend: password and Google
// sign-in, e-mail links and PKCE, links carrying tokens, the second factor,
// and a whole sign-in logged without a single secret in the log.

#include "BancCloud.h"

#include "cloud/JournalCloud.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrlQuery>

using namespace kvtest;

namespace {
QStringList journalCapture;
void capturer(QtMsgType, const QMessageLogContext &, const QString &m)
{
    journalCapture.append(m);
}
} // namespace

class TestConnexion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pkce();
    void connexionParMotDePasse();
    void inscriptions();
    void reinitialisationRemplaceLInscription();
    void googleDansLeNavigateur();
    void liensAvecCode_data();
    void liensAvecCode();
    void lienAvecJetonsNInstallePersonne();
    void liensInvalidesEtErreurs_data();
    void liensInvalidesEtErreurs();
    void deconnexionHorsLigne();
    void changementDeMotDePasse();
    void secondFacteur();
    void aucunSecretDansLeJournal();
};

void TestConnexion::pkce()
{
    QCOMPARE(ClientSupabase::defiPKCE(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
             QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    const auto [v1, d1] = ClientSupabase::nouveauPKCE();
    const auto [v2, d2] = ClientSupabase::nouveauPKCE();
    QVERIFY(v1 != v2);
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9._~-]{64}$")).match(v1).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$")).match(d1).hasMatch());
    QCOMPARE(d1, ClientSupabase::defiPKCE(v1));
}

void TestConnexion::connexionParMotDePasse()
{
    BancCloud b;
    const auto r = attendre<SessionAuth>([&](auto rappel) {
        return b.client->connecter(QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(r.valeur().utilisateur.id, QStringLiteral("u1"));
    QVERIFY(r.valeur().utilisateur.emailConfirme);
    QCOMPARE(b.evenements.size(), 1);
    QCOMPARE(b.evenements.first().second, ClientSupabase::Evenement::Connexion);
    QCOMPARE(b.stockage.sessionCourante(), std::optional(r.valeur()));
    const RequeteHttp &req = b.backend.serveur.requetes().first();
    QCOMPARE(req.chemin, QByteArray("/auth/v1/token?grant_type=password"));
    QCOMPARE(req.corps, QByteArray(R"({"email":"ana@exemple.fr","password":"secret-ana-1"})"));
    QCOMPARE(req.entete("authorization"), QByteArray("Bearer cle-publique"));

    const auto faux = attendre<SessionAuth>([&](auto rappel) {
        return b.client->connecter(QStringLiteral("ana@exemple.fr"), QStringLiteral("non"), rappel);
    });
    QCOMPARE(faux.erreur()->code, QStringLiteral("invalid_credentials"));
    QCOMPARE(faux.erreur()->message, QStringLiteral("Email ou mot de passe incorrect."));
    QCOMPARE(faux.erreur()->statut, 400);
    QCOMPARE(b.client->session(), std::optional(r.valeur())); // a failure leaves the session

    b.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->repondre(200, R"({"access_token":"a","user":{"id":"u1"}})");
        return true;
    };
    const auto illisible = attendre<SessionAuth>([&](auto rappel) {
        return b.client->connecter(QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), rappel);
    });
    QCOMPARE(illisible.erreur()->code, QStringLiteral("reponse_illisible"));
    QCOMPARE(illisible.erreur()->statut, 200);
}

void TestConnexion::inscriptions()
{
    BancCloud b;
    const auto r = attendre<std::optional<SessionAuth>>([&](auto rappel) {
        return b.client->inscrire(QStringLiteral("chloe@exemple.fr"), QStringLiteral("motdepasse8"),
                                  {{"prenom", "Chloé"}, {"entreprise", "Acme"}}, rappel);
    });
    QVERIFY(r.ok());
    QVERIFY(!r.valeur());
    const RequeteHttp &req = b.backend.serveur.requetes().first();
    QCOMPARE(req.chemin, QByteArray("/auth/v1/signup?redirect_to=korvalis2://auth-callback"));
    const auto pkce = b.stockage.pkceEnAttente();
    QVERIFY(pkce);
    QCOMPARE(pkce->type, QStringLiteral("signup"));
    QCOMPARE(pkce->email, QStringLiteral("chloe@exemple.fr"));
    QVERIFY(!pkce->creeLe);
    const QByteArray attendu = R"({"code_challenge":")" + ClientSupabase::defiPKCE(pkce->verificateur).toUtf8()
                               + R"(","code_challenge_method":"s256","data":{"entreprise":"Acme","prenom":"Chloé"},)"
                               + R"("email":"chloe@exemple.fr","password":"motdepasse8"})";
    QCOMPARE(req.corps, attendu);

    const auto deja = attendre<std::optional<SessionAuth>>([&](auto rappel) {
        return b.client->inscrire(QStringLiteral("ana@exemple.fr"), QStringLiteral("x12345678"), {}, rappel);
    });
    QCOMPARE(deja.erreur()->code, QStringLiteral("user_already_exists"));
    QCOMPARE(deja.erreur()->statut, 422);
    QCOMPARE(deja.erreur()->message, QStringLiteral("Un compte existe déjà avec cet email. Connectez-vous."));
    QCOMPARE(b.stockage.pkceEnAttente(), pkce);

    // A backend that signs in at once: the session is installed, no verifier kept.
    b.stockage.poserPKCE(std::nullopt);
    b.backend.avant = [&b](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->repondre(200, QJsonDocument(b.backend.emettreJetons(QStringLiteral("u2"))).toJson(QJsonDocument::Compact));
        return true;
    };
    const auto directe = attendre<std::optional<SessionAuth>>([&](auto rappel) {
        return b.client->inscrire(QStringLiteral("bob@exemple.fr"), QStringLiteral("x12345678"), {}, rappel);
    });
    QVERIFY(directe.ok() && directe.valeur());
    QCOMPARE(b.client->session()->utilisateur.id, QStringLiteral("u2"));
    QVERIFY(!b.stockage.pkceEnAttente());
}

void TestConnexion::reinitialisationRemplaceLInscription()
{
    BancCloud b;
    b.stockage.poserPKCE(PKCEEnAttente{QStringLiteral("ancien"), QStringLiteral("signup"), QStringLiteral("a@b.fr"), {}});
    const auto r = attendre<Rien>([&](auto rappel) {
        return b.client->demanderReinitialisation(QStringLiteral("ana@exemple.fr"), rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(b.stockage.pkceEnAttente()->type, QStringLiteral("recovery"));
    const auto renvoi = attendre<Rien>([&](auto rappel) {
        return b.client->renvoyerConfirmation(QStringLiteral("ana@exemple.fr"), rappel);
    });
    QVERIFY(renvoi.ok());
    QCOMPARE(b.stockage.pkceEnAttente()->type, QStringLiteral("recovery"));
    QCOMPARE(b.backend.serveur.requetes().last().corps, QByteArray(R"({"email":"ana@exemple.fr","type":"signup"})"));
}

void TestConnexion::googleDansLeNavigateur()
{
    BancCloud b;
    QList<QUrl> ouvertes;
    b.client->ouvrirDansNavigateur = [&](const QUrl &u) {
        ouvertes.append(u);
        return true;
    };
    const auto r = attendre<ClientSupabase::DebutGoogle>([&](auto rappel) {
        return b.client->debuterConnexionGoogle(rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(ouvertes.size(), 1);
    QCOMPARE(r.valeur().navigateur, std::optional(ouvertes.first()));
    const QUrlQuery q(ouvertes.first());
    QCOMPARE(q.queryItemValue("provider"), QStringLiteral("google"));
    QCOMPARE(q.queryItemValue("redirect_to", QUrl::FullyDecoded), QStringLiteral("korvalis2://auth-callback"));
    QCOMPARE(q.queryItemValue("code_challenge_method"), QStringLiteral("s256"));
    QCOMPARE(q.queryItemValue("prompt"), QStringLiteral("select_account"));
    const auto pkce = b.stockage.pkceOAuthEnAttente();
    QCOMPARE(pkce->type, QStringLiteral("google"));
    QCOMPARE(pkce->creeLe, std::optional(b.horloge));
    QCOMPARE(q.queryItemValue("code_challenge"), ClientSupabase::defiPKCE(pkce->verificateur));
    QVERIFY(b.client->aUnPKCERecent());
    b.horloge = b.horloge.addSecs(1801);
    QVERIFY(!b.client->aUnPKCERecent());

    b.client->ouvrirDansNavigateur = [](const QUrl &) { return false; };
    const auto refus = attendre<ClientSupabase::DebutGoogle>([&](auto rappel) {
        return b.client->debuterConnexionGoogle(rappel);
    });
    QCOMPARE(refus.erreur()->code, QStringLiteral("oauth_echec"));
    QCOMPARE(refus.erreur()->statut, 0);
    QCOMPARE(refus.erreur()->message, QStringLiteral("La connexion avec Google n'a pas pu s'ouvrir."));
    QVERIFY(!b.stockage.pkceOAuthEnAttente());
}

void TestConnexion::liensAvecCode_data()
{
    QTest::addColumn<QString>("google");   // "", "frais", "perime"
    QTest::addColumn<QString>("email");    // "", "signup", "recovery"
    QTest::addColumn<QString>("valideFor"); // which verifier the backend accepts
    QTest::addColumn<QString>("resultat");  // type returned, or the error code
    QTest::newRow("google") << "frais" << "" << "google" << "google";
    QTest::newRow("google refusé, inscription en attente") << "frais" << "signup" << "signup" << "signup";
    QTest::newRow("google refusé seul") << "frais" << "" << "" << "!oauth_echec";
    QTest::newRow("google périmé sans email") << "perime" << "" << "google" << "!pkce_absent";
    QTest::newRow("inscription") << "" << "signup" << "signup" << "signup";
    QTest::newRow("inscription refusée") << "" << "signup" << "" << "!pkce_absent";
    QTest::newRow("réinitialisation refusée") << "" << "recovery" << "" << "!flow_state_not_found";
    QTest::newRow("rien en attente") << "" << "" << "" << "!pkce_absent";
}

void TestConnexion::liensAvecCode()
{
    QFETCH(QString, google);
    QFETCH(QString, email);
    QFETCH(QString, valideFor);
    QFETCH(QString, resultat);
    BancCloud b;
    const PKCEEnAttente g{QStringLiteral("verificateur-google-0123456789"), QStringLiteral("google"), QString(),
                          b.horloge.addSecs(google == QLatin1String("perime") ? -1801 : -60)};
    const PKCEEnAttente e{QStringLiteral("verificateur-email-0123456789"), email, QStringLiteral("ana@exemple.fr"), {}};
    if (!google.isEmpty())
        b.stockage.poserPKCEOAuth(g);
    if (!email.isEmpty())
        b.stockage.poserPKCE(e);
    if (valideFor == QLatin1String("google"))
        b.backend.attendreCode(QStringLiteral("c0de"), ClientSupabase::defiPKCE(g.verificateur), QStringLiteral("u1"));
    else if (!valideFor.isEmpty())
        b.backend.attendreCode(QStringLiteral("c0de"), ClientSupabase::defiPKCE(e.verificateur), QStringLiteral("u1"));
    const auto r = attendre<ClientSupabase::SessionDuLien>([&](auto rappel) {
        return b.client->sessionDepuisLien(QUrl(QStringLiteral("korvalis2://auth-callback?code=c0de")), rappel);
    });
    if (resultat.startsWith(QLatin1Char('!'))) {
        QVERIFY(r.erreur());
        QCOMPARE(r.erreur()->code, resultat.mid(1));
        QVERIFY(!b.client->session());
        if (resultat == QLatin1String("!pkce_absent"))
            QCOMPARE(r.erreur()->message, QStringLiteral("Email confirmé. Connectez-vous."));
    } else {
        QVERIFY(r.ok());
        QCOMPARE(r.valeur().type, std::optional(resultat));
        QVERIFY(!r.valeur().implicite);
        QCOMPARE(b.client->session(), std::optional(r.valeur().session));
        QCOMPARE(b.evenements.last().second, ClientSupabase::Evenement::Connexion);
        // The verifier used is consumed; the other one stays.
        QCOMPARE(bool(b.stockage.pkceOAuthEnAttente()), !google.isEmpty() && resultat == QLatin1String("signup"));
        QVERIFY(!b.stockage.pkceEnAttente() || resultat == QLatin1String("google"));
    }
}

void TestConnexion::lienAvecJetonsNInstallePersonne()
{
    BancCloud b;
    const QJsonObject jetons = b.backend.emettreJetons(QStringLiteral("u2"));
    QUrl lien(QStringLiteral("korvalis2://auth-callback?type=ignore"));
    QUrlQuery fragment;
    fragment.addQueryItem("access_token", jetons.value("access_token").toString());
    fragment.addQueryItem("refresh_token", jetons.value("refresh_token").toString());
    fragment.addQueryItem("expires_in", "7200");
    fragment.addQueryItem("type", "invite");
    lien.setFragment(fragment.toString(QUrl::FullyEncoded));
    const auto r = attendre<ClientSupabase::SessionDuLien>([&](auto rappel) {
        return b.client->sessionDepuisLien(lien, rappel);
    });
    QVERIFY(r.ok());
    QVERIFY(r.valeur().implicite);
    QCOMPARE(r.valeur().type, std::optional(QStringLiteral("invite")));
    QCOMPARE(r.valeur().session.utilisateur.id, QStringLiteral("u2"));
    QCOMPARE(r.valeur().session.expireLe, b.horloge.addSecs(7200));
    QVERIFY(!b.client->session());
    QVERIFY(b.evenements.isEmpty());
    QVERIFY(!b.stockage.sessionCourante());
}

void TestConnexion::liensInvalidesEtErreurs_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<QString>("code");
    QTest::newRow("vide") << "korvalis2://auth-callback" << "lien_invalide";
    QTest::newRow("un seul jeton") << "korvalis2://auth-callback#access_token=abc" << "lien_invalide";
    QTest::newRow("code vide") << "korvalis2://auth-callback?code=" << "lien_invalide";
    QTest::newRow("erreur et code") << "korvalis2://auth-callback?code=x&error=access_denied" << "access_denied";
    QTest::newRow("description") << "korvalis2://auth-callback?error=access_denied&error_description=Email+link+is+invalid+or+has+expired"
                                 << "otp_expired";
    QTest::newRow("error_code") << "korvalis2://auth-callback?error=server_error&error_code=flow_state_expired"
                                << "flow_state_expired";
}

void TestConnexion::liensInvalidesEtErreurs()
{
    QFETCH(QString, lien);
    QFETCH(QString, code);
    BancCloud b;
    b.stockage.poserPKCEOAuth(PKCEEnAttente{QStringLiteral("v"), QStringLiteral("google"), QString(), b.horloge});
    const auto r = attendre<ClientSupabase::SessionDuLien>([&](auto rappel) {
        return b.client->sessionDepuisLien(QUrl(lien), rappel);
    });
    QCOMPARE(r.erreur()->code, code);
    QCOMPARE(r.erreur()->statut, 400);
    QCOMPARE(r.erreur()->message, code == QLatin1String("lien_invalide")
                                      ? QStringLiteral("Ce lien n'est pas valable. Demandez-en un nouveau.")
                                      : messageErreurAuth(code, 400));
    QCOMPARE(bool(b.stockage.pkceOAuthEnAttente()), code == QLatin1String("lien_invalide"));
    QVERIFY(b.backend.serveur.requetes().isEmpty());
}

void TestConnexion::deconnexionHorsLigne()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.avant = [](const RequeteHttp &, std::shared_ptr<ReponseHttp> rep) {
        rep->couper();
        return true;
    };
    const auto r = attendre<Rien>([&](auto rappel) { return b.client->deconnecter(rappel); });
    QVERIFY(r.ok());
    QVERIFY(!b.client->session());
    QVERIFY(!b.stockage.sessionCourante());
    QCOMPARE(b.evenements.last().second, ClientSupabase::Evenement::Deconnexion);
    QVERIFY(b.client->comptesDeconnectes().contains(QStringLiteral("u1")));
    const RequeteHttp &req = b.backend.serveur.requetes().first();
    QCOMPARE(req.chemin, QByteArray("/auth/v1/logout?scope=local"));
    QVERIFY(req.corps.isEmpty());
}

void TestConnexion::changementDeMotDePasse()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    const auto r = attendre<Rien>([&](auto rappel) {
        return b.client->changerMotDePasse(QStringLiteral("nouveau-secret-9"), rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(b.backend.comptes.value("u1").motDePasse, QStringLiteral("nouveau-secret-9"));
    QCOMPARE(b.evenements.last().second, ClientSupabase::Evenement::Utilisateur);
    const RequeteHttp &req = b.backend.serveur.requetes().last();
    QCOMPARE(req.methode + ' ' + req.chemin, QByteArray("PUT /auth/v1/user"));
}

void TestConnexion::secondFacteur()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    b.backend.facteurs = {QJsonObject{{"id", "v1"}, {"factor_type", "totp"}, {"status", "verified"}},
                          QJsonObject{{"id", "n1"}, {"factor_type", "totp"}, {"status", "unverified"}},
                          QJsonObject{{"id", "n2"}, {"factor_type", "totp"}, {"status", "Verified"}}};
    const auto ins = attendre<ClientSupabase::InscriptionTOTP>([&](auto rappel) {
        return b.client->inscrireFacteurTOTP(rappel);
    });
    QVERIFY(ins.ok());
    QCOMPARE(b.backend.compter("DELETE", "/auth/v1/factors/"), 2);
    QCOMPARE(b.backend.facteurs.size(), 2); // v1 and the new one
    QVERIFY(ins.valeur().uri.startsWith(QLatin1String("otpauth://")));
    const QJsonObject corps = QJsonDocument::fromJson(b.backend.serveur.requetes().last().corps).object();
    QCOMPARE(corps.value("friendly_name").toString(),
             QStringLiteral("Korvalis Mac ") + b.horloge.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QCOMPARE(corps.value("issuer").toString(), QStringLiteral("Korvalis"));

    const auto faux = attendre<SessionAuth>([&](auto rappel) {
        return b.client->verifierCodeMFA(ins.valeur().id, QStringLiteral("000000"), rappel);
    });
    QCOMPARE(faux.erreur()->code, QStringLiteral("mfa_verification_failed"));
    QCOMPARE(faux.erreur()->message,
             QStringLiteral("Code incorrect. Vérifiez l'heure du Mac et du téléphone, puis tapez le code affiché maintenant."));
    const RequeteHttp &defi = b.backend.serveur.requetes().at(b.backend.serveur.requetes().size() - 2);
    QCOMPARE(defi.corps, QByteArray("{}"));
    QCOMPARE(defi.entete("content-type"), QByteArray("application/json"));

    const auto bon = attendre<SessionAuth>([&](auto rappel) {
        return b.client->verifierCodeMFA(ins.valeur().id, QStringLiteral("123456"), rappel);
    });
    QVERIFY(bon.ok());
    QCOMPARE(b.client->session(), std::optional(bon.valeur()));
    bool verifie = false;
    for (const FacteurMFA &f : *bon.valeur().utilisateur.facteurs)
        verifie |= f.id == ins.valeur().id && f.statut == QLatin1String("verified");
    QVERIFY(verifie);
    const auto retrait = attendre<Rien>([&](auto rappel) { return b.client->retirerFacteurMFA(QStringLiteral("v1"), rappel); });
    QVERIFY(retrait.ok());
    const auto absent = attendre<Rien>([&](auto rappel) { return b.client->retirerFacteurMFA(QStringLiteral("v1"), rappel); });
    QCOMPARE(absent.erreur()->statut, 404);
    QCOMPARE(absent.erreur()->genre, ErreurCloud::Genre::Auth);
}

void TestConnexion::aucunSecretDansLeJournal()
{
    QLoggingCategory::setFilterRules(QStringLiteral("io.korvalis.cloud*=true"));
    journalCapture.clear();
    const QtMessageHandler ancien = qInstallMessageHandler(capturer);
    QStringList secrets;
    {
        BancCloud b;
        b.client->ouvrirDansNavigateur = [](const QUrl &) { return true; };
        auto r = attendre<SessionAuth>([&](auto rappel) {
            return b.client->connecter(QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), rappel);
        });
        QVERIFY(r.ok());
        secrets << r.valeur().accessToken << r.valeur().refreshToken << QStringLiteral("secret-ana-1");
        // A refused token, a refresh, the second factor, Google and a link.
        b.backend.jetonsAcces.remove(r.valeur().accessToken);
        QVERIFY(attendre<JSONValeur>([&](auto rappel) {
                    return b.client->appelerRPC(QStringLiteral("mon_compte"), JSONValeur::objet({}), 30, rappel);
                }).ok());
        secrets << b.client->session()->accessToken << b.client->session()->refreshToken;
        const auto ins = attendre<ClientSupabase::InscriptionTOTP>([&](auto rappel) {
            return b.client->inscrireFacteurTOTP(rappel);
        });
        QVERIFY(ins.ok());
        secrets << ins.valeur().secret << ins.valeur().uri;
        QVERIFY(attendre<SessionAuth>([&](auto rappel) {
                    return b.client->verifierCodeMFA(ins.valeur().id, QStringLiteral("123456"), rappel);
                }).ok());
        secrets << b.client->session()->accessToken << b.client->session()->refreshToken;
        QVERIFY(attendre<ClientSupabase::DebutGoogle>([&](auto rappel) {
                    return b.client->debuterConnexionGoogle(rappel);
                }).ok());
        const QString verificateur = b.stockage.pkceOAuthEnAttente()->verificateur;
        secrets << verificateur;
        b.backend.attendreCode(QStringLiteral("code-secret-42"), ClientSupabase::defiPKCE(verificateur), QStringLiteral("u1"));
        const auto lien = attendre<ClientSupabase::SessionDuLien>([&](auto rappel) {
            return b.client->sessionDepuisLien(QUrl(QStringLiteral("korvalis2://auth-callback?code=code-secret-42")), rappel);
        });
        QVERIFY(lien.ok());
        secrets << QStringLiteral("code-secret-42") << lien.valeur().session.accessToken
                << lien.valeur().session.refreshToken;
        QVERIFY(attendre<Rien>([&](auto rappel) { return b.client->deconnecter(rappel); }).ok());
        qCInfo(lcCloud).noquote() << caviarder(QStringLiteral("lien reçu korvalis2://auth-callback?code=code-secret-42 "
                                                              "Authorization: Bearer ") + secrets.first());
    }
    qInstallMessageHandler(ancien);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(journalCapture.size() > 10); // the exchanges were logged
    const QString tout = journalCapture.join(QLatin1Char('\n'));
    for (const QString &s : std::as_const(secrets))
        QVERIFY2(!tout.contains(s), qPrintable(QStringLiteral("secret dans le journal : ") + s.left(6)));
    QVERIFY(!tout.contains(QLatin1String("otpauth://totp")));
}

QTEST_GUILESS_MAIN(TestConnexion)
#include "tst_connexion.moc"
