// Records and values of the backend client read without a network: backend
// timestamps, the account and team replies, the deletion preview, the auth
// records' stored form, the configuration, and the wording of errors.

#include "cloud/ConfigCloud.h"
#include "cloud/ErreurCloud.h"
#include "cloud/MessagesServeur.h"
#include "model/cloud/MonCompte.h"
#include "ground/DocumentJSON.h"
#include "model/cloud/DateISO.h"
#include "model/cloud/MonEquipe.h"
#include "model/cloud/SessionAuth.h"
#include "support/AllerRetourJSON.h"

#include <QTest>

using kvtest::ecrit;

class TestRecordsCloud : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void datesDuBackend_data();
    void datesDuBackend();
    void monCompteParDefaut();
    void monCompteChamps_data();
    void monCompteChamps();
    void monEquipe();
    void apercuSuppression();
    void utilisateurDuServeur();
    void sessionStockee();
    void jetonsEnSession();
    void configuration_data();
    void configuration();
    void messagesFonction_data();
    void messagesFonction();
    void codesAuth_data();
    void codesAuth();
    void traductionDesPhrasesServeur();
};

void TestRecordsCloud::datesDuBackend_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu"); // UTC ISO with ms, or empty for none
    const QString t = QStringLiteral("2024-05-03T14:30:00.000Z");
    QTest::newRow("base") << "2024-05-03 14:30:00.123456+00" << "2024-05-03T14:30:00.123Z";
    QTest::newRow("tronque pas arrondi") << "2024-05-03 14:30:00.1239876+00" << "2024-05-03T14:30:00.123Z";
    QTest::newRow("Z") << "2024-05-03T14:30:00Z" << t;
    QTest::newRow("+02") << "2024-05-03T16:30:00+02" << t;
    QTest::newRow("+00:00") << "2024-05-03T14:30:00+00:00" << t;
    QTest::newRow("espace +00") << "2024-05-03 14:30:00+00" << t;
    QTest::newRow("deux chiffres") << "2024-05-03T14:30:00.12Z" << "2024-05-03T14:30:00.120Z";
    QTest::newRow("jour") << "2024-05-03" << "2024-05-02T22:00:00.000Z"; // Europe/Paris midnight
    QTest::newRow("espaces autour") << " \t2024-05-03T14:30:00Z " << t;
    QTest::newRow("séparateur x") << "2024-05-03x14:30:00Z" << "";
    QTest::newRow("sans zone") << "2024-05-03T14:30:00" << "";
    QTest::newRow("vide") << "" << "";
    QTest::newRow("blanc") << "   \t" << "";
}

void TestRecordsCloud::datesDuBackend()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    const auto d = lireDateISO(texte);
    if (attendu.isEmpty()) {
        QVERIFY(!d);
    } else {
        QVERIFY(d);
        QCOMPARE(d->toUTC().toString(Qt::ISODateWithMs), attendu);
    }
    QVERIFY(!lireDateISO(std::nullopt));
}

void TestRecordsCloud::monCompteParDefaut()
{
    const MonCompte m = kvtest::lu<MonCompte>("{}");
    QCOMPARE(m.compte.id, QString());
    QCOMPARE(m.compte.role, QStringLiteral("utilisateur"));
    QVERIFY(!m.organisation);
    QVERIFY(m.modeles.isEmpty());
    QCOMPARE(m.moteurTranscription, QStringLiteral("soniox"));
    QCOMPARE(m.zivelAppel, ReglagesZivelAppel());
    QCOMPARE(m.zivelAppel.dureeMaxMin, 180);
    QVERIFY(m.invitations.isEmpty());
    QVERIFY(!lireJSON<MonCompte>(QByteArray("[1]")));
    QVERIFY(!lireJSON<MonCompte>(QByteArray("pas du json")));
    QVERIFY(kvtest::faitAllerRetour(m));
}

void TestRecordsCloud::monCompteChamps_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("moteur casse") << QByteArray(R"({"transcription":{"moteur":"Deepgram"}})") << "moteur" << "soniox";
    QTest::newRow("moteur deepgram") << QByteArray(R"({"transcription":{"moteur":"deepgram"}})") << "moteur" << "deepgram";
    QTest::newRow("fenêtre 120") << QByteArray(R"({"zivel_appel":{"fenetreContexteSec":120}})") << "fenetre" << "180";
    QTest::newRow("fenêtre 299.6") << QByteArray(R"({"zivel_appel":{"fenetreContexteSec":299.6}})") << "fenetre" << "300";
    QTest::newRow("silence 0") << QByteArray(R"({"zivel_appel":{"silenceAvantAlerteMin":0}})") << "silence" << "5";
    QTest::newRow("silence 61") << QByteArray(R"({"zivel_appel":{"silenceAvantAlerteMin":61}})") << "silence" << "5";
    QTest::newRow("silence 7.5") << QByteArray(R"({"zivel_appel":{"silenceAvantAlerteMin":7.5}})") << "silence" << "5";
    QTest::newRow("silence abc") << QByteArray(R"({"zivel_appel":{"silenceAvantAlerteMin":"abc"}})") << "silence" << "5";
    QTest::newRow("silence 60") << QByteArray(R"({"zivel_appel":{"silenceAvantAlerteMin":60}})") << "silence" << "60";
    QTest::newRow("silence '12'") << QByteArray(R"({"zivel_appel":{"silenceAvantAlerteMin":"12"}})") << "silence" << "12";
    QTest::newRow("durée 29") << QByteArray(R"({"zivel_appel":{"dureeMaxMin":29}})") << "duree" << "180";
    QTest::newRow("durée 720") << QByteArray(R"({"zivel_appel":{"dureeMaxMin":720}})") << "duree" << "720";
    QTest::newRow("conservation 4") << QByteArray(R"({"organisation":{"conservation_mois":4}})") << "conservation" << "-";
    QTest::newRow("conservation 6") << QByteArray(R"({"organisation":{"conservation_mois":6}})") << "conservation" << "6";
    QTest::newRow("propriétaire blanc") << QByteArray(R"({"organisation":{"proprietaire_nom":"  "}})") << "proprietaire" << "-";
    QTest::newRow("propriétaire espacé") << QByteArray(R"({"organisation":{"proprietaire_nom":" Léa "}})") << "proprietaire" << " Léa ";
    QTest::newRow("organisation texte") << QByteArray(R"({"organisation":"x","serveur_maintenant":"t"})") << "organisation" << "-";
    QTest::newRow("membres absent") << QByteArray(R"({"organisation":{}})") << "membres" << "1";
    QTest::newRow("membres '2'") << QByteArray(R"({"organisation":{"membres":"2"}})") << "membres" << "2";
    QTest::newRow("modèles") << QByteArray(R"({"modeles":{"a":"x","b":2,"c":true,"d":null,"e":{},"f":2.5}})") << "modeles" << "a=x,b=2,f=2.5";
    QTest::newRow("invitations") << QByteArray(R"({"invitations":[{"id":"a"},3,{"id":"b","invite_par_nom":"Léa"}]})") << "invitations" << "a:commercial,b:commercial";
    QTest::newRow("créé le") << QByteArray(R"({"compte":{"cree_le":"2024-05-03 14:30:00.123456+00"}})") << "creeLe" << "2024-05-03T14:30:00.123Z";
}

void TestRecordsCloud::monCompteChamps()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, champ);
    QFETCH(QString, attendu);
    const MonCompte m = kvtest::lu<MonCompte>(json);
    QString v;
    if (champ == QLatin1String("moteur"))
        v = m.moteurTranscription;
    else if (champ == QLatin1String("fenetre"))
        v = QString::number(m.zivelAppel.fenetreContexteSec);
    else if (champ == QLatin1String("silence"))
        v = QString::number(m.zivelAppel.silenceAvantAlerteMin);
    else if (champ == QLatin1String("duree"))
        v = QString::number(m.zivelAppel.dureeMaxMin);
    else if (champ == QLatin1String("conservation"))
        v = m.organisation->conservationMois ? QString::number(*m.organisation->conservationMois) : QStringLiteral("-");
    else if (champ == QLatin1String("proprietaire"))
        v = m.organisation->proprietaireNom.value_or(QStringLiteral("-"));
    else if (champ == QLatin1String("organisation"))
        v = m.organisation ? QStringLiteral("+") : QStringLiteral("-");
    else if (champ == QLatin1String("membres"))
        v = QString::number(m.organisation->membres);
    else if (champ == QLatin1String("creeLe"))
        v = m.compte.creeLe->toUTC().toString(Qt::ISODateWithMs);
    else if (champ == QLatin1String("modeles")) {
        QStringList l;
        for (auto it = m.modeles.cbegin(); it != m.modeles.cend(); ++it)
            l << it.key() + QLatin1Char('=') + it.value();
        v = l.join(QLatin1Char(','));
    } else {
        QStringList l;
        for (const InvitationRecue &i : m.invitations)
            l << i.id + QLatin1Char(':') + i.roleOrg;
        v = l.join(QLatin1Char(','));
    }
    QCOMPARE(v, attendu);
    QVERIFY(kvtest::faitAllerRetour(m));
}

void TestRecordsCloud::monEquipe()
{
    const MonEquipe vide = kvtest::lu<MonEquipe>("{}");
    QVERIFY(!vide.organisation && !vide.roleOrg && !vide.gestionnaire && vide.membres.isEmpty());
    const MonEquipe e = kvtest::lu<MonEquipe>(
        R"({"membres":[{"id":"m1"},null,"x",{"id":"m2","appels_30j":12.5,"derniere_activite":"2024-05-03 14:30:00.123456+00"},)"
        R"({"id":"m3","appels_30j":"7"},{"id":"m4","appels_30j":true}],"gestionnaire":1})");
    QCOMPARE(e.membres.size(), 4);
    QCOMPARE(e.membres[0].roleOrg, QStringLiteral("commercial"));
    QVERIFY(!e.membres[0].appels30j && !e.membres[0].nom && e.membres[0].email.isEmpty());
    QCOMPARE(e.membres[1].appels30j, std::optional<qint64>(13));
    QCOMPARE(e.membres[1].derniereActivite->toUTC().toString(Qt::ISODateWithMs), QStringLiteral("2024-05-03T14:30:00.123Z"));
    QCOMPARE(e.membres[2].appels30j, std::optional<qint64>(7));
    QVERIFY(!e.membres[3].appels30j);
    QVERIFY(e.gestionnaire);
    QVERIFY(kvtest::faitAllerRetour(e));
    const ResultatEquipe r = kvtest::lu<ResultatEquipe>(R"({"ok":"true","invitation_id":"","equipe":3,"statut":"envoyee"})");
    QVERIFY(r.ok);
    QVERIFY(!r.invitationId && !r.equipe);
    QCOMPARE(r.statut, QStringLiteral("envoyee"));
    QVERIFY(!kvtest::lu<ResultatEquipe>(R"({"ok":"yes"})").ok);
    QVERIFY(!lireJSON<ResultatEquipe>(QByteArray("null")));
}

void TestRecordsCloud::apercuSuppression()
{
    const auto a = ApercuSuppression::depuis(*JSONValeur::depuisTexte(
        QStringLiteral(R"({"possible":"true","autres_membres":"2,6","appels":41.5,"type":3,"message":""})")));
    QVERIFY(a.possible);
    QCOMPARE(a.autresMembres, 3);
    QCOMPARE(a.appels, 42);
    QVERIFY(!a.type);
    QCOMPARE(a.message, std::optional(QString()));
    QCOMPARE(ApercuSuppression::depuis(JSONValeur::tableau({})), ApercuSuppression());
    QCOMPARE(ApercuSuppression::depuis(JSONValeur()), ApercuSuppression());
}

void TestRecordsCloud::utilisateurDuServeur()
{
    const auto lire = [](const char *json) { return UtilisateurAuth::depuisServeur(JSONValeur::depuisTexte(QString::fromUtf8(json))); };
    QVERIFY(!lire(R"({"email":"a@b.fr"})"));
    QVERIFY(!lire(R"({"id":""})"));
    QVERIFY(lire(R"({"id":"u","email_confirmed_at":null,"confirmed_at":"2024-01-01"})")->emailConfirme);
    QVERIFY(!lire(R"({"id":"u","email_confirmed_at":"","confirmed_at":"2024-01-01"})")->emailConfirme);
    QCOMPARE(lire(R"({"id":"u"})")->facteurs, std::optional(QList<FacteurMFA>()));
    const auto u = lire(R"({"id":"u","app_metadata":"google","factors":[{"status":"verified"},{"id":"f","factor_type":3,"friendly_name":"Mac"}]})");
    QVERIFY(!u->fournisseur);
    QCOMPARE(u->facteurs->size(), 1);
    QCOMPARE(u->facteurs->first().type, QString());
    QCOMPARE(u->facteurs->first().nom, std::optional(QStringLiteral("Mac")));
}

void TestRecordsCloud::sessionStockee()
{
    UtilisateurAuth u{QStringLiteral("u"), QStringLiteral("a@b.fr"), JSONValeur::objet({{"p", 1}}), QStringLiteral("google"), true, std::nullopt};
    const SessionAuth s{QStringLiteral("a"), QStringLiteral("r"), QDateTime::fromMSecsSinceEpoch(978307200500, Qt::UTC), u};
    QCOMPARE(s.versStocke().valeur("expireLe")->nombreBrut(), 0.5);
    QCOMPARE(SessionAuth::depuisDonneesStockees(s.donneesStockees()), std::optional(s));
    JSONValeur sansFacteurs = u.versStocke();
    QVERIFY(!sansFacteurs.valeur("facteurs"));
    QVERIFY(UtilisateurAuth::depuisStocke(sansFacteurs));
    sansFacteurs.definirValeur(std::nullopt, "emailConfirme");
    QVERIFY(!UtilisateurAuth::depuisStocke(sansFacteurs));
    JSONValeur sansExpiration = s.versStocke();
    sansExpiration.definirValeur(std::nullopt, "expireLe");
    QVERIFY(!SessionAuth::depuisStocke(sansExpiration));
    SessionAuth autre = s;
    autre.utilisateur.metadonnees = JSONValeur::objet({{"p", 2}});
    QVERIFY(!(autre == s));
}

void TestRecordsCloud::jetonsEnSession()
{
    const QDateTime maintenant = QDateTime::fromSecsSinceEpoch(1770000000, Qt::UTC);
    const auto lire = [&](const char *json, std::optional<UtilisateurAuth> secours = std::nullopt) {
        return SessionAuth::depuisReponseJeton(*JSONValeur::depuisTexte(QString::fromUtf8(json)), secours, maintenant);
    };
    QCOMPARE(lire(R"({"access_token":"a","refresh_token":"r","expires_at":0,"expires_in":"3600,0","user":{"id":"u"}})")->expireLe,
             maintenant.addSecs(3600));
    QCOMPARE(lire(R"({"access_token":"a","refresh_token":"r","user":{"id":"u"}})")->expireLe, maintenant.addSecs(3600));
    QCOMPARE(lire(R"({"access_token":"a","refresh_token":"r","expires_at":1770000600,"expires_in":10,"user":{"id":"u"}})")->expireLe,
             maintenant.addSecs(600));
    QVERIFY(!lire(R"({"access_token":"a","refresh_token":"","user":{"id":"u"}})"));
    QVERIFY(!lire(R"({"access_token":"a","refresh_token":"r"})"));
    UtilisateurAuth secours;
    secours.id = QStringLiteral("s");
    QCOMPARE(lire(R"({"access_token":"a","refresh_token":"r"})", secours)->utilisateur.id, QStringLiteral("s"));
}

void TestRecordsCloud::configuration_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("attendu"); // empty: no address
    QTest::addColumn<bool>("complete");
    QTest::newRow("une barre") << "https://x.supabase.co/" << "k" << "https://x.supabase.co" << true;
    QTest::newRow("trois barres") << " https://x.supabase.co/// " << "k" << "https://x.supabase.co" << true;
    QTest::newRow("majuscules") << "HTTPS://x.supabase.co" << "k" << "https://x.supabase.co" << true;
    QTest::newRow("ftp") << "ftp://x.supabase.co" << "k" << "" << false;
    QTest::newRow("sans schéma") << "x.supabase.co" << "k" << "" << false;
    QTest::newRow("non développée") << "$(KV_SUPABASE_URL)" << "k" << "" << false;
    QTest::newRow("clé blanche") << "https://x.supabase.co" << "  " << "https://x.supabase.co" << false;
    QTest::newRow("clé non développée") << "https://x.supabase.co" << "$(KEY)" << "https://x.supabase.co" << false;
}

void TestRecordsCloud::configuration()
{
    QFETCH(QString, url);
    QFETCH(QString, cle);
    QFETCH(QString, attendu);
    QFETCH(bool, complete);
    const ConfigCloud c = ConfigCloud::depuis(QVariantMap{{"KVSupabaseURL", url}, {"KVSupabaseAnonKey", cle}});
    QCOMPARE(c.supabaseUrl ? c.supabaseUrl->toString() : QString(), attendu);
    QCOMPARE(c.estComplete(), complete);
    QVERIFY(!ConfigCloud::depuis(std::nullopt).estComplete());
}

void TestRecordsCloud::messagesFonction_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("attendu");
    const QString generique = ErreurCloud::messageGenerique();
    const QString demande = QStringLiteral("Zivel est très demandé. Nouvel essai dans quelques secondes.");
    QTest::newRow("texte propre") << "x" << "Quota mensuel atteint." << 400 << "Quota mensuel atteint.";
    QTest::newRow("marque 500") << "x" << "Anthropic API error" << 500 << generique;
    QTest::newRow("marque 529") << "x" << "Claude overloaded" << 529 << demande;
    QTest::newRow("tiret long") << "x" << "Erreur — interne" << 400 << generique;
    QTest::newRow("marque dans un mot") << "x" << "Claudette a répondu." << 400 << "Claudette a répondu.";
    QTest::newRow("requête invalide vide") << "requete_invalide" << "" << 400 << "La demande a été refusée. Réessayez.";
    QTest::newRow("requête invalide texte") << "requete_invalide" << "Offre inconnue." << 400 << "Offre inconnue.";
    QTest::newRow("non connecté") << "non_connecte" << "peu importe" << 401 << ErreurCloud::messageSessionExpiree();
}

void TestRecordsCloud::messagesFonction()
{
    QFETCH(QString, code);
    QFETCH(QString, texte);
    QFETCH(int, statut);
    QFETCH(QString, attendu);
    QCOMPARE(messageErreurServeur(code, texte, statut), attendu);
}

void TestRecordsCloud::codesAuth_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("defaut");
    QTest::addColumn<QString>("code");
    QTest::newRow("non confirmé") << "Email not confirmed" << "" << "email_not_confirmed";
    QTest::newRow("expiré avant invalide") << "Token has expired or is invalid" << "access_denied" << "otp_expired";
    QTest::newRow("rien") << "boom" << "" << "erreur_auth";
    QTest::newRow("rien, défaut") << "boom" << "server_error" << "server_error";
    QTest::newRow("weak avant rate limit") << "weak password, rate limit" << "" << "weak_password";
}

void TestRecordsCloud::codesAuth()
{
    QFETCH(QString, texte);
    QFETCH(QString, defaut);
    QFETCH(QString, code);
    QCOMPARE(codeErreurAuth(texte, defaut), code);
    QCOMPARE(messageErreurAuth(QStringLiteral("inconnu"), 403), QStringLiteral("La connexion a échoué. Réessayez dans un instant."));
    QCOMPARE(messageErreurAuth(QStringLiteral("inconnu"), 502), ErreurCloud::messageGenerique());
    QCOMPARE(messageErreurAuth(QStringLiteral("inconnu"), 0), ErreurCloud::messageGenerique());
    const ErreurCloud auth = ErreurCloud::depuisReponseAuth(
        R"({"code":422,"error_code":"weak_password","msg":"Password should be at least 8"})", 422);
    QCOMPARE(auth.code, QStringLiteral("weak_password"));
    QCOMPARE(auth.message, QStringLiteral("Mot de passe trop faible : 8 caractères au moins."));
    const ErreurCloud fonction = ErreurCloud::depuisReponse(
        R"({"error":{"type":"mise_a_jour_requise","version_min":"2.4"}})", 426, std::nullopt, QStringLiteral("fr"));
    QCOMPARE(fonction.message, QStringLiteral("Mettez à jour Korvalis pour continuer."));
    QCOMPARE(fonction.versionRequise(), std::optional(QStringLiteral("2.4")));
    const ErreurCloud texte400 = ErreurCloud::depuisReponse(R"({"error":"compte_introuvable"})", 400, std::nullopt, "fr");
    QCOMPARE(texte400.code, QStringLiteral("http_400"));
    const ErreurCloud vide401 = ErreurCloud::depuisReponse({}, 401, std::nullopt, "fr");
    QCOMPARE(vide401.code, QStringLiteral("non_connecte"));
    QCOMPARE(vide401.details, std::optional(JSONValeur(JSONValeur::Objet{})));
    const ErreurCloud delai = ErreurCloud::depuisErreurReseau(QNetworkReply::TimeoutError, false);
    QCOMPARE(delai.code, QStringLiteral("url_-1001"));
}

void TestRecordsCloud::traductionDesPhrasesServeur()
{
    const auto table = MessagesServeur::lireTable(
        R"({"exacts":{"Bonjour.":"Hello."},"modeles":[{"re":"^(\\d+) appels$","en":"$1 calls"},{"re":"([","en":"x"},)"
        R"({"re":"membre","en":"member"}]})");
    QCOMPARE(table.modeles.size(), 2);
    QCOMPARE(MessagesServeur::traduire(QStringLiteral("  Bonjour.  "), table), std::optional(QStringLiteral("Hello.")));
    QCOMPARE(MessagesServeur::traduire(QStringLiteral("12 appels"), table), std::optional(QStringLiteral("12 calls")));
    QCOMPARE(MessagesServeur::traduire(QStringLiteral("un membre, un autre membre"), table),
             std::optional(QStringLiteral("un member, un autre member")));
    QVERIFY(!MessagesServeur::traduire(QStringLiteral("Rien à voir"), table));
    QVERIFY(!MessagesServeur::traduire(QStringLiteral("   "), table));
    QVERIFY(MessagesServeur::lireTable("pas du json").exacts.isEmpty());
    // With the English interface, a known server sentence is translated.
    const ErreurCloud e = ErreurCloud::depuisReponseBase(
        R"({"code":"P0001","message":"Seul le propriétaire peut faire cela."})", 400, QStringLiteral("en"));
    QCOMPARE(e.message, QStringLiteral("Only the owner can do this."));
    const ErreurCloud f = ErreurCloud::depuisReponseBase(R"({"code":"P0001","message":"Phrase inconnue."})", 400, "en");
    QCOMPARE(f.message, QStringLiteral("Phrase inconnue."));
}

QTEST_GUILESS_MAIN(TestRecordsCloud)
#include "tst_recordscloud.moc"
