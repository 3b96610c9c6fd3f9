// Calendar connection through the backend, its callback links, the choice of
// where a sign-in page opens, and the question asked before a browser link
// carrying tokens signs anyone in.

#include "BancCloud.h"

#include "cloud/DialogueLienImplicite.h"

using namespace kvtest;
using Fournisseur = ClientSupabase::FournisseurAgenda;

class TestAgendaLiens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connexionAgenda();
    void retoursAgenda_data();
    void retoursAgenda();
    void connexionEtOffre();
    void choixDuNavigateur_data();
    void choixDuNavigateur();
    void lienImplicite();
};

void TestAgendaLiens::connexionAgenda()
{
    BancCloud b;
    b.connecter(QStringLiteral("u1"));
    QList<QUrl> ouvertes;
    b.client->ouvrirDansNavigateur = [&](const QUrl &u) {
        ouvertes << u;
        return true;
    };
    b.backend.reponsesFonctions.insert(QStringLiteral("agenda/connecter"), "{\"url\":\"https:\/\/accounts.google.com\/o\/oauth2?x=1\"}");
    const auto r = attendre<ClientSupabase::DebutConnexionAgenda>([&](auto rappel) {
        return b.client->connecterAgenda(QStringLiteral("Outlook"), std::nullopt, std::nullopt, rappel);
    });
    QVERIFY(r.ok());
    QCOMPARE(r.valeur().navigateur, std::optional(QUrl(QStringLiteral("https://accounts.google.com/o/oauth2?x=1"))));
    QCOMPARE(b.backend.serveur.requetes().last().corps, QByteArray("{\"fournisseur\":\"Outlook\",\"retour\":\"korvalis2:\x2f/agenda\"}"));
    const auto avecIds = attendre<ClientSupabase::DebutConnexionAgenda>([&](auto rappel) {
        return b.client->connecterAgenda(QStringLiteral("microsoft"), QStringLiteral("o1"), QStringLiteral("c1"), rappel);
    });
    QVERIFY(avecIds.ok());
    QCOMPARE(b.backend.serveur.requetes().last().corps,
             QByteArray("{\"fournisseur\":\"microsoft\",\"id\":\"c1\",\"offreId\":\"o1\",\"retour\":\"korvalis2:\x2f/agenda\"}"));
    b.client->ouvrirDansNavigateur = [](const QUrl &) { return false; };
    const auto refus = attendre<ClientSupabase::DebutConnexionAgenda>([&](auto rappel) {
        return b.client->connecterAgenda(QStringLiteral("MicroSoft"), std::nullopt, std::nullopt, rappel);
    });
    QCOMPARE(refus.erreur()->code, QStringLiteral("agenda_echec"));
    QCOMPARE(refus.erreur()->message, QStringLiteral("La page de Microsoft n'a pas pu s'ouvrir."));
    b.backend.reponsesFonctions.insert(QStringLiteral("agenda/connecter"), R"({"url":3})");
    const auto illisible = attendre<ClientSupabase::DebutConnexionAgenda>([&](auto rappel) {
        return b.client->connecterAgenda(QStringLiteral("google"), std::nullopt, std::nullopt, rappel);
    });
    QCOMPARE(illisible.erreur()->code, QStringLiteral("reponse_illisible"));
    QCOMPARE(illisible.erreur()->statut, 0);
}

void TestAgendaLiens::retoursAgenda_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<QString>("attendu"); // "=email", "=" for none, or "!code message"
    QTest::newRow("ok") << "korvalis2://agenda?statut=ok&email=%20ana@b.fr%20" << "=ana@b.fr";
    QTest::newRow("ok sans email") << "korvalis2://agenda?statut=ok" << "=";
    QTest::newRow("ok email blanc") << "korvalis2://agenda?statut=ok&email=%20" << "=";
    QTest::newRow("OK majuscules") << "korvalis2://agenda?statut=OK" << "!agenda_echec La connexion à Google Agenda n'a pas abouti. Réessayez.";
    QTest::newRow("rien") << "korvalis2://agenda" << "!agenda_echec La connexion à Google Agenda n'a pas abouti. Réessayez.";
    QTest::newRow("Microsoft") << "korvalis2://agenda?statut=erreur&fournisseur=Microsoft" << "!agenda_echec La connexion à Outlook n'a pas abouti. Réessayez.";
    QTest::newRow("refusé") << "korvalis2://agenda?statut=erreur&code=refuse" << "!annule ";
    QTest::newRow("premier gagne") << "korvalis2://agenda?statut=ok&email=a@b.fr&email=c@d.fr" << "=a@b.fr";
}

void TestAgendaLiens::retoursAgenda()
{
    QFETCH(QString, lien);
    QFETCH(QString, attendu);
    BancCloud b;
    const auto r = b.client->lireRetourAgenda(QUrl(lien), std::nullopt);
    if (attendu.startsWith(QLatin1Char('='))) {
        QVERIFY(r.ok());
        QCOMPARE(r.valeur().value_or(QString()), attendu.mid(1));
        QCOMPARE(r.valeur().has_value(), attendu.size() > 1);
    } else {
        QVERIFY(r.erreur());
        QCOMPARE(r.erreur()->code + QLatin1Char(' ') + r.erreur()->message, attendu.mid(1));
        QCOMPARE(r.erreur()->genre, r.erreur()->code == QLatin1String("annule") ? ErreurCloud::Genre::Annule
                                                                                : ErreurCloud::Genre::Fonction);
    }
}

void TestAgendaLiens::connexionEtOffre()
{
    const auto [c, o] = ClientSupabase::lireConnexionEtOffre(QUrl(QStringLiteral("korvalis2://agenda?connexion=%20%20&offre=o1")));
    QVERIFY(!c);
    QCOMPARE(o, std::optional(QStringLiteral("o1")));
    const auto [c2, o2] = ClientSupabase::lireConnexionEtOffre(QUrl(QStringLiteral("korvalis2://agenda?connexion=k1")));
    QCOMPARE(c2, std::optional(QStringLiteral("k1")));
    QVERIFY(!o2);
}

void TestAgendaLiens::choixDuNavigateur_data()
{
    QTest::addColumn<QString>("identifiant"); // "-" for none
    QTest::addColumn<QString>("preference");  // "-" for none
    QTest::addColumn<bool>("navigateur");
    QTest::newRow("safari") << "com.apple.Safari" << "-" << false;
    QTest::newRow("autre") << "firefox.desktop" << "-" << true;
    QTest::newRow("aucun") << "-" << "-" << false;
    QTest::newRow("Browser espacé") << "com.apple.safari" << "  Browser " << true;
    QTest::newRow("sheet") << "firefox.desktop" << "sheet" << false;
    QTest::newRow("autre mot") << "firefox.desktop" << "peut-être" << true;
}

void TestAgendaLiens::choixDuNavigateur()
{
    QFETCH(QString, identifiant);
    QFETCH(QString, preference);
    QFETCH(bool, navigateur);
    const auto opt = [](const QString &t) { return t == QLatin1String("-") ? std::nullopt : std::optional(t); };
    QCOMPARE(ClientSupabase::choisirNavigateurAuth(opt(identifiant), opt(preference)) == ClientSupabase::NavigateurAuth::Navigateur,
             navigateur);
}

void TestAgendaLiens::lienImplicite()
{
    using D = DialogueLienImplicite;
    QCOMPARE(D::decider(std::nullopt, QStringLiteral("u")), D::Decision::Confirmer);
    QCOMPARE(D::decider(QStringLiteral("  "), QStringLiteral("u")), D::Decision::Confirmer);
    QCOMPARE(D::decider(QStringLiteral(" ABC "), QStringLiteral("abc")), D::Decision::Silencieux);
    QCOMPARE(D::decider(QStringLiteral("abc"), QStringLiteral("xyz")), D::Decision::Avertir);
    QCOMPARE(D::decider(QStringLiteral("abc"), QString()), D::Decision::Avertir);
    const D confirmer = D::construire(D::Decision::Confirmer, std::nullopt, QStringLiteral("ana@b.fr"));
    QCOMPARE(confirmer.titre, QStringLiteral("Se connecter en tant que ana@b.fr ?"));
    QCOMPARE(confirmer.message, QStringLiteral("Ce lien vient de votre navigateur. Continuez seulement si vous venez de l'ouvrir vous-même."));
    QVERIFY(confirmer.confirmerAuClavier());
    QVERIFY(!confirmer.critique());
    const D avertir = D::construire(D::Decision::Avertir, std::nullopt, QStringLiteral("ana@b.fr"));
    QCOMPARE(avertir.message, QStringLiteral("Vous êtes connecté en tant que . Ce lien vous connecterait à ana@b.fr.\n\n"
                                             "Ce lien vient de votre navigateur. Si vous ne l'avez pas ouvert vous-même, annulez."));
    QVERIFY(!avertir.confirmerAuClavier());
    QVERIFY(avertir.critique());
    QCOMPARE(avertir.boutonConfirmer, QStringLiteral("Se connecter"));
    QCOMPARE(avertir.boutonAnnuler, QStringLiteral("Annuler"));
}

QTEST_GUILESS_MAIN(TestAgendaLiens)
#include "tst_agendaliens.moc"
