// The signed-in account against a backend of our own on 127.0.0.1: its
// start-up and reloads, the sign-in steps, the second factor, team actions,
// account deletion, authentication links and workspaces; and the gate's
// choice of screen. The workspace registry and the store are the real ones,
// in a temporary folder; the synchroniser, which lives elsewhere, is a
// recording stand-in.

#include "cloud/DialogueLienImplicite.h"
#include "cloud/TrousseauSession.h"
#include "cloud/compte/Compte.h"
#include "cloud/compte/EcranPorte.h"
#include "cloud/compte/IdentiteCompte.h"
#include "cloud/compte/SourceAcquisition.h"
#include "ground/PreferencesMemoire.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"
#include "support/BackendLocal.h"
#include "support/EnvironnementTest.h"
#include "support/ServiceSecretsLocal.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace kvtest;

namespace {

class SynchroEssai : public SynchroCompte
{
public:
    Phase p = Phase::Inactive;
    std::optional<QString> prog;
    QStringList journal;

    Phase phase() const override { return p; }
    std::optional<QString> progression() const override { return prog; }
    std::optional<ResumeDonneesLocales> donneesLocales() const override { return std::nullopt; }
    void demarrerPourCompte(const MonCompte &c) override { journal << QStringLiteral("demarrer:") + c.compte.id; }
    void programmer(double s, bool force) override { journal << QStringLiteral("programmer:%1:%2").arg(s).arg(force ? 1 : 0); }
    void arreter() override { journal << QStringLiteral("arreter"); }
    void synchroniser(std::function<void()> fini) override
    {
        journal << QStringLiteral("synchroniser");
        fini();
    }
    void effacerSuivi(bool vider) override { journal << QStringLiteral("effacer:%1").arg(vider ? 1 : 0); }
    void envoyerDonneesLocales(std::function<void()> fini) override { fini(); }
    void repartirDeZero(std::function<void()> fini) override { fini(); }
};

class ConnectiviteEssai : public Connectivite
{
public:
    bool d = true;
    bool disponible() const override { return d; }
    void poser(bool v)
    {
        d = v;
        Q_EMIT changement(v);
    }
};

QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QJsonObject corpsDe(const RequeteHttp &r)
{
    return QJsonDocument::fromJson(r.corps).object();
}

/// Waits for the one callback of an account operation.
template<typename T>
Resultat<T> attendre(const std::function<void(Rappel<T>)> &lancer)
{
    std::optional<Resultat<T>> r;
    lancer([&r](Resultat<T> x) { r.emplace(std::move(x)); });
    (void)QTest::qWaitFor([&r] { return r.has_value(); }, 10000);
    if (!r)
        return ErreurCloud{ErreurCloud::Genre::Illisible, -1, QStringLiteral("test_sans_reponse"), {}, {}};
    return std::move(*r);
}

QString codeDe(const ErreurCloud *e)
{
    return e ? e->code : QStringLiteral("(succès)");
}

struct Banc
{
    BackendLocal backend;
    DossierTemporaire dossier;
    PreferencesMemoire preferences;
    QDateTime horloge = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC);
    std::unique_ptr<Espaces> espaces;
    std::unique_ptr<Store> store;
    std::shared_ptr<SynchroEssai> synchro = std::make_shared<SynchroEssai>();
    std::shared_ptr<ConnectiviteEssai> reseau = std::make_shared<ConnectiviteEssai>();
    QList<QPair<QString, int>> toasts;
    QList<double> decalages;
    int envoisQualite = 0;
    int abonnements = 0;
    bool appel = false;
    bool analyse = false;
    QList<DialogueLienImplicite> dialogues;
    bool accepterDialogue = true;
    /// mon_compte's reply for each account id.
    QHash<QString, QJsonObject> documents;
    MemoireSession *stockage = nullptr;
    std::unique_ptr<Compte> compte;

    Banc()
    {
        backend.demarrer();
        backend.ajouterCompte({QStringLiteral("u1"), QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), {}});
        backend.ajouterCompte({QStringLiteral("u2"), QStringLiteral("bob@exemple.fr"), QStringLiteral("secret-bob-2"), {}});
        backend.procedure = [this](const QString &nom, const QString &id,
                                   const QJsonObject &) -> std::optional<QPair<int, QByteArray>> {
            if (nom == QLatin1String("mon_compte") && documents.contains(id))
                return QPair<int, QByteArray>(200, json(documents.value(id)));
            return std::nullopt;
        };
        Espaces::Contexte c;
        c.racine = dossier.chemin();
        c.environnementTest = false;
        c.voisins.configCloudComplete = [] { return true; };
        c.horloge = [this] { return horloge; };
        espaces = std::make_unique<Espaces>(c);
        documents.insert(QStringLiteral("u1"), document(QStringLiteral("u1"), QStringLiteral("ana@exemple.fr")));
        documents.insert(QStringLiteral("u2"), document(QStringLiteral("u2"), QStringLiteral("bob@exemple.fr")));
    }

    QJsonObject document(const QString &id, const QString &email, bool equipe = true, double avanceSec = 0,
                         const QString &entreprise = QString()) const
    {
        QJsonObject compte{{"id", id}, {"email", email}, {"role", "utilisateur"}, {"langue", "fr"}};
        if (!entreprise.isEmpty())
            compte.insert("entreprise", entreprise);
        QJsonObject d{{"compte", compte},
                      {"serveur_maintenant", horloge.addMSecs(qint64(avanceSec * 1000)).toString(Qt::ISODateWithMs)}};
        if (equipe) {
            compte.insert("role_org", "commercial");
            compte.insert("organisation_id", "org-" + id);
            d.insert("compte", compte);
            d.insert("organisation", QJsonObject{{"id", "org-" + id}, {"nom", "Équipe de " + id}, {"membres", 3}});
        }
        return d;
    }

    ConfigCloud config() const
    {
        ConfigCloud c;
        c.supabaseUrl = QUrl(backend.url());
        c.anonKey = QStringLiteral("cle-publique");
        return c;
    }

    VoisinsCompte voisins()
    {
        VoisinsCompte v;
        v.horloge = [this] { return horloge; };
        v.espaces = espaces.get();
        v.store = [this] { return store.get(); };
        v.preferences = &preferences;
        v.appelEnCours = [this] { return appel; };
        v.analyseEnCours = [this] { return analyse; };
        v.langueInterface = [] { return QStringLiteral("fr"); };
        v.poserDecalageHorloge = [this](double d) { decalages.append(d); };
        v.viderFileQualite = [this] { ++envoisQualite; };
        v.confirmerLien = [this](const DialogueLienImplicite &d, std::function<void(bool)> reponse) {
            dialogues.append(d);
            reponse(accepterDialogue);
        };
        v.toast = [this](const QString &m, int genre, double) { toasts.append({m, genre}); };
        v.abonnerActivation = [this](std::function<void()>) { ++abonnements; };
        // The periodic reload never fires within a test.
        v.planifier = [](double, std::function<void()>) { return std::function<void()>([] {}); };
        v.synchro = synchro;
        v.connectivite = reseau;
        return v;
    }

    void creer(bool avecServeur = true, std::unique_ptr<StockageSession> s = {})
    {
        if (!s)
            s = std::make_unique<MemoireSession>();
        stockage = dynamic_cast<MemoireSession *>(s.get());
        ClientSupabase::Options o;
        o.horloge = [this] { return horloge; };
        compte = std::make_unique<Compte>(avecServeur ? config() : ConfigCloud(), voisins(), std::move(s), o);
    }

    SessionAuth sessionDe(const QString &id)
    {
        return *SessionAuth::depuisReponseJeton(
            *JSONValeur::depuisDonnees(json(backend.emettreJetons(id))), std::nullopt, horloge);
    }

    /// The account signed in with its password, its record loaded.
    void connecter(const QString &email, const QString &motDePasse)
    {
        const auto r = attendre<Rien>([&](Rappel<Rien> f) { compte->connecter(email, motDePasse, f); });
        QVERIFY2(r.ok(), qPrintable(codeDe(r.erreur())));
    }

    /// The body of the last request whose path starts so.
    QJsonObject dernierCorps(const QByteArray &debut) const
    {
        const auto &rs = backend.serveur.requetes();
        for (auto it = rs.crbegin(); it != rs.crend(); ++it)
            if (it->chemin.startsWith(debut))
                return corpsDe(*it);
        return {};
    }

    QString fichierCompte() const { return Compte::cheminCompteLocal(espaces->dossierActif()); }

    EcranPorte ecran() const
    {
        return EcranPorte::calculer(*compte, synchro.get(), true, appel);
    }
};

} // namespace

Q_DECLARE_METATYPE(EcranPorte::Entrees)
Q_DECLARE_METATYPE(EcranPorte)
Q_DECLARE_METATYPE(Compte::Etat)

class TestCompte : public QObject
{
    Q_OBJECT

    ServiceSecretsLocal secrets;

private Q_SLOTS:
    void initTestCase() { preparerEnvironnement(); }

    void modeLocal()
    {
        Banc b;
        b.creer(false);
        Compte &c = *b.compte;
        QVERIFY(c.modeLocal());
        QVERIFY(!c.aUneSession());
        QVERIFY(!c.estConnecte());
        QVERIFY(!c.emailCourant());
        QCOMPARE(b.ecran().cas, EcranPorte::Cas::App);
        // Every operation that needs the backend fails the same way, at once.
        const QList<std::function<Resultat<Rien>()>> operations = {
            [&] { return attendre<Rien>([&](Rappel<Rien> f) { c.connecter("ana@exemple.fr", "secret-ana-1", f); }); },
            [&] { return attendre<Rien>([&](Rappel<Rien> f) { c.verifierCodeMFA("123456", f); }); },
            [&] { return attendre<Rien>([&](Rappel<Rien> f) { c.accepterInvitation("i1", f); }); },
            [&] { return attendre<Rien>([&](Rappel<Rien> f) { c.supprimerCompte("SUPPRIMER", f); }); },
            [&] {
                return attendre<MonEquipe>([&](Rappel<MonEquipe> f) { c.chargerMonEquipe(f); }).echec<Rien>();
            },
        };
        for (const auto &op : operations) {
            const Resultat<Rien> r = op();
            QCOMPARE(codeDe(r.erreur()), QStringLiteral("mode_local"));
            QCOMPARE(r.erreur()->message, QStringLiteral("Le compte Korvalis n'est pas encore disponible sur ce Mac."));
        }
        // The password length is checked before anything else.
        const auto court = attendre<Rien>([&](Rappel<Rien> f) { c.choisirMotDePasse("7carac.", f); });
        QCOMPARE(codeDe(court.erreur()), QStringLiteral("weak_password"));
        QCOMPARE(court.erreur()->message, QStringLiteral("Mot de passe trop faible : 8 caractères au moins."));
        c.demarrer();
        QVERIFY(!c.demarre());
        QCOMPARE(b.abonnements, 0);
        QCOMPARE(c.etat(), Compte::Etat::Deconnecte);
        QCOMPARE(b.backend.journal(), QStringList());
    }

    void sessionRestauree_data()
    {
        QTest::addColumn<QString>("proprietaire");
        QTest::addColumn<bool>("lu");
        QTest::newRow("fichier du même compte") << "u1" << true;
        QTest::newRow("fichier d'un autre compte") << "u2" << false;
    }
    void sessionRestauree()
    {
        QFETCH(QString, proprietaire);
        QFETCH(bool, lu);
        Banc b;
        b.espaces->activer(QStringLiteral("u1"));
        QDir().mkpath(QFileInfo(b.fichierCompte()).absolutePath());
        QFile f(b.fichierCompte());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(json(b.documents.value(proprietaire)));
        f.close();
        auto stockage = std::make_unique<MemoireSession>();
        stockage->enregistrer(b.sessionDe(QStringLiteral("u1")));
        b.creer(true, std::move(stockage));
        QVERIFY(b.compte->aUneSession());
        QCOMPARE(b.compte->infos().has_value(), lu);
        // Nothing is connected before the start-up, and nothing was asked of the network.
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        QVERIFY(!b.compte->estConnecte());
        QCOMPARE(b.backend.journal(), QStringList());
    }

    void sessionDuTrousseau()
    {
        const QString erreur = secrets.demarrer([] {
            TrousseauSession essai(QStringLiteral("io.korvalis.test.pret"));
            essai.ecrire(QStringLiteral("x"), QByteArray("1"));
            return essai.lire(QStringLiteral("x")).has_value() && essai.secretsDisponibles();
        });
        if (!erreur.isEmpty())
            QFAIL(qPrintable(erreur));
        Banc b;
        b.espaces->activer(QStringLiteral("u2"));
        {
            TrousseauSession avant(QStringLiteral("io.korvalis.mac.session"));
            avant.enregistrerCourante(b.sessionDe(QStringLiteral("u1")));
            avant.enregistrerCourante(b.sessionDe(QStringLiteral("u2")));
        }
        // Built without a store of the caller: the keychain, current account
        // the active workspace.
        VoisinsCompte v = b.voisins();
        Compte c(b.config(), v);
        QCOMPARE(c.identifiantUtilisateur(), std::optional<QString>(QStringLiteral("u2")));
        QVERIFY(c.aSessionEnregistree(QStringLiteral("u1")));
        QVERIFY(!c.aSessionEnregistree(QStringLiteral("u3")));
    }

    void demarrageEtRechargement_data()
    {
        QTest::addColumn<double>("avance");
        QTest::addColumn<double>("decalagePartage");
        QTest::newRow("serveur en avance de 90 s") << 90.0 << 90.0;
        QTest::newRow("moins d'une seconde") << 0.4 << 0.0;
    }
    void demarrageEtRechargement()
    {
        QFETCH(double, avance);
        QFETCH(double, decalagePartage);
        Banc b;
        b.documents[QStringLiteral("u1")] = b.document(QStringLiteral("u1"), QStringLiteral("ana@exemple.fr"), true, avance);
        b.espaces->activer(QStringLiteral("u1"));
        auto stockage = std::make_unique<MemoireSession>();
        stockage->enregistrer(b.sessionDe(QStringLiteral("u1")));
        b.creer(true, std::move(stockage));
        b.compte->demarrer();
        // Offline at once, until the record arrives.
        QCOMPARE(b.compte->etat(), Compte::Etat::HorsLigne);
        QVERIFY(b.compte->estConnecte());
        QCOMPARE(b.abonnements, 1);
        QTRY_COMPARE(b.compte->etat(), Compte::Etat::Connecte);
        QCOMPARE(b.compte->infos()->compte.id, QStringLiteral("u1"));
        QVERIFY(qAbs(b.compte->decalageHorloge() - avance) < 0.01);
        QCOMPARE(b.decalages.last(), decalagePartage);
        QVERIFY(b.synchro->journal.contains(QStringLiteral("demarrer:u1")));
        // The reply is kept as received, keys sorted, in the workspace folder.
        QFile f(b.fichierCompte());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(*JSONValeur::depuisDonnees(f.readAll()), *JSONValeur::depuisDonnees(json(b.documents.value("u1"))));
        QVERIFY(b.fichierCompte().startsWith(b.dossier.chemin() + QStringLiteral("/Espaces/u1/")));
        // The stored language is the interface's: nothing sent.
        QCOMPARE(b.backend.compter("POST", "/rest/v1/rpc/poser_langue"), 0);
        // A second start does nothing.
        b.compte->demarrer();
        QCOMPARE(b.abonnements, 1);
    }

    void langueEnvoyeeUneFois_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<int>("envois");
        QTest::newRow("acceptée") << 200 << 1;
        QTest::newRow("refusée : pas renvoyée") << 400 << 1;
        QTest::newRow("réseau : renvoyée") << 0 << 3;
    }
    void langueEnvoyeeUneFois()
    {
        QFETCH(int, statut);
        QFETCH(int, envois);
        Banc b;
        QJsonObject d = b.documents.value("u1");
        QJsonObject c = d.value("compte").toObject();
        c.insert("langue", "en");
        d.insert("compte", c);
        b.documents["u1"] = d;
        b.backend.avant = [statut](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
            if (!r.chemin.startsWith("/rest/v1/rpc/poser_langue"))
                return false;
            if (statut == 0)
                rep->couper();
            else
                rep->repondre(statut, statut == 200 ? QByteArray() : QByteArray(R"({"message":"refus"})"));
            return true;
        };
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        for (int i = 0; i < 2; ++i) {
            std::optional<MonCompte> fin;
            bool fini = false;
            b.compte->rafraichirMonCompte([&](std::optional<MonCompte> m) {
                fin = m;
                fini = true;
            });
            QTRY_VERIFY(fini);
            QVERIFY(fin);
        }
        QCOMPARE(b.backend.compter("POST", "/rest/v1/rpc/poser_langue"), envois);
        const auto envoi = std::find_if(b.backend.serveur.requetes().cbegin(), b.backend.serveur.requetes().cend(),
                                        [](const RequeteHttp &r) { return r.chemin.startsWith("/rest/v1/rpc/poser_langue"); });
        QCOMPARE(corpsDe(*envoi).value("p_langue").toString(), QStringLiteral("fr"));
    }

    void echecsDuRechargement_data()
    {
        QTest::addColumn<int>("statut");
        QTest::addColumn<bool>("avecFichier");
        QTest::addColumn<Compte::Etat>("attendu");
        QTest::newRow("réseau") << 0 << true << Compte::Etat::HorsLigne;
        QTest::newRow("erreur serveur, dossier connu") << 500 << true << Compte::Etat::Connecte;
        QTest::newRow("erreur serveur, rien de connu") << 500 << false << Compte::Etat::HorsLigne;
    }
    void echecsDuRechargement()
    {
        QFETCH(int, statut);
        QFETCH(bool, avecFichier);
        QFETCH(Compte::Etat, attendu);
        Banc b;
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        QCOMPARE(b.compte->etat(), Compte::Etat::Connecte);
        if (!avecFichier)
            b.compte->reinitialiserEtatCompte(false);
        b.compte->definirEtat(Compte::Etat::Connexion);
        b.backend.avant = [statut](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
            if (!r.chemin.startsWith("/rest/v1/rpc/mon_compte"))
                return false;
            if (statut == 0)
                rep->couper();
            else
                rep->repondre(statut, R"({"message":"panne"})");
            return true;
        };
        bool fini = false;
        b.compte->rafraichirMonCompte([&](std::optional<MonCompte> m) {
            QVERIFY(!m);
            fini = true;
        });
        QTRY_VERIFY(fini);
        QCOMPARE(b.compte->etat(), attendu);
        QCOMPARE(b.compte->infos().has_value(), avecFichier);
    }

    void reponseApresDeconnexionIgnoree()
    {
        Banc b;
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        QFile::remove(b.fichierCompte());
        std::shared_ptr<ReponseHttp> enAttente;
        b.backend.avant = [&](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
            if (!r.chemin.startsWith("/rest/v1/rpc/mon_compte"))
                return false;
            enAttente = rep;
            return true;
        };
        bool fini = false;
        b.compte->rafraichirMonCompte([&](std::optional<MonCompte> m) {
            QVERIFY(!m);
            fini = true;
        });
        QTRY_VERIFY(enAttente);
        b.compte->deconnecterLocalement();
        b.compte->reinitialiserEtatCompte(false);
        enAttente->repondre(200, json(b.documents.value("u1")));
        QTRY_VERIFY(fini);
        QVERIFY(!b.compte->infos());
        QVERIFY(!QFile::exists(b.fichierCompte()));
    }

    void sessionExpiree()
    {
        Banc b;
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        b.compte->client()->expirerSession();
        QCOMPARE(b.compte->texteMessageSession(), QStringLiteral("Votre session a expiré. Reconnectez-vous."));
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        QVERIFY(!b.compte->infos());
        QVERIFY(b.synchro->journal.contains(QStringLiteral("arreter")));
        // The account file stays for the next sign-in.
        QVERIFY(QFile::exists(b.fichierCompte()));
        QCOMPARE(b.ecran().cas, EcranPorte::Cas::Connexion);
    }

    void connexion()
    {
        Banc b;
        b.documents["u2"] = b.document("u2", "bob@exemple.fr", false);
        b.creer();
        QCOMPARE(b.ecran().cas, EcranPorte::Cas::Connexion);
        const auto refus = attendre<Rien>([&](Rappel<Rien> f) { b.compte->connecter("ana@exemple.fr", "faux", f); });
        QVERIFY(refus.erreur());
        QCOMPARE(refus.erreur()->genre, ErreurCloud::Genre::Auth);
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        // The address is cleaned before it is sent.
        b.connecter("  ANA@Exemple.fr\n", "secret-ana-1");
        QCOMPARE(b.compte->etat(), Compte::Etat::Connecte);
        QCOMPARE(b.espaces->registre().actif, std::optional<QString>(QStringLiteral("u1")));
        QCOMPARE(b.ecran().cas, EcranPorte::Cas::App);
        // A refused sign-in while a session is held leaves the state as it was.
        const auto refus2 = attendre<Rien>([&](Rappel<Rien> f) { b.compte->connecter("bob@exemple.fr", "faux", f); });
        QVERIFY(refus2.erreur());
        QCOMPARE(b.compte->etat(), Compte::Etat::Connecte);
        // Signing out keeps the workspace, marked signed out.
        bool fini = false;
        b.compte->deconnecter([&] { fini = true; });
        QTRY_VERIFY(fini);
        QVERIFY(!b.compte->aUneSession());
        QVERIFY(b.espaces->espace("u1")->deconnecte);
        QCOMPARE(b.synchro->journal.mid(b.synchro->journal.indexOf("synchroniser")),
                 (QStringList{"synchroniser", "arreter"}));
        // An account without a team stops at the no-team screen.
        b.connecter("bob@exemple.fr", "secret-bob-2");
        QVERIFY(b.compte->estSansEquipe());
        QCOMPARE(b.ecran().cas, EcranPorte::Cas::SansEquipe);
    }

    void inscription()
    {
        Banc b;
        b.preferences.definir(SourceAcquisition::cle(),
                              QVariantMap{{"utm_source", "salon"}, {"utm_medium", "affiche"}});
        b.creer();
        const auto court = attendre<std::optional<QString>>([&](Rappel<std::optional<QString>> f) {
            b.compte->inscrire("x@exemple.fr", "1234567", "X", "Y", f);
        });
        QCOMPARE(codeDe(court.erreur()), QStringLiteral("weak_password"));
        QCOMPARE(b.backend.compter("POST", "/auth/v1/signup"), 0);
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        const auto r = attendre<std::optional<QString>>([&](Rappel<std::optional<QString>> f) {
            b.compte->inscrire("  Chloe@Exemple.FR ", "12345678", " Chloé Martin ", " Acme ", f);
        });
        QVERIFY2(r.ok(), qPrintable(codeDe(r.erreur())));
        QCOMPARE(r.valeur(), std::optional<QString>(QStringLiteral("chloe@exemple.fr")));
        QCOMPARE(b.compte->emailAConfirmer(), std::optional<QString>(QStringLiteral("chloe@exemple.fr")));
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        const RequeteHttp envoi = *std::find_if(b.backend.serveur.requetes().cbegin(), b.backend.serveur.requetes().cend(),
                                                [](const RequeteHttp &x) { return x.chemin.startsWith("/auth/v1/signup"); });
        QCOMPARE(corpsDe(envoi).value("email").toString(), QStringLiteral("chloe@exemple.fr"));
        QCOMPARE(corpsDe(envoi).value("data").toObject(),
                 (QJsonObject{{"nom", "Chloé Martin"}, {"entreprise", "Acme"}, {"source", "salon"},
                              {"utm_medium", "affiche"}, {"langue", "fr"}}));
        // Sending the e-mail again with nothing given uses the waiting address.
        const auto renvoi = attendre<Rien>([&](Rappel<Rien> f) { b.compte->renvoyerConfirmation(std::nullopt, f); });
        QVERIFY(renvoi.ok());
        QCOMPARE(b.backend.compter("POST", "/auth/v1/resend"), 1);
        const auto vide = attendre<Rien>([&](Rappel<Rien> f) { b.compte->renvoyerConfirmation(QStringLiteral("  "), f); });
        QVERIFY(vide.ok());
        QCOMPARE(b.backend.compter("POST", "/auth/v1/resend"), 1);
    }

    void secondFacteur()
    {
        Banc b;
        b.backend.facteurs.append({{"id", "f1"}, {"factor_type", "totp"}, {"status", "verified"}});
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        // The account stops at the code: nothing loaded yet.
        QVERIFY(b.compte->besoinCodeMFA());
        QCOMPARE(b.compte->etat(), Compte::Etat::Connexion);
        QVERIFY(!b.compte->estConnecte());
        QCOMPARE(b.backend.compter("POST", "/rest/v1/rpc/mon_compte"), 0);
        QCOMPARE(b.ecran().cas, EcranPorte::Cas::CodeMFA);
        const int avant = b.backend.journal().size();
        for (const char *mauvais : {"12345", "12a456"}) {
            const auto r = attendre<Rien>([&](Rappel<Rien> f) { b.compte->verifierCodeMFA(mauvais, f); });
            QCOMPARE(codeDe(r.erreur()), QStringLiteral("code_invalide"));
        }
        QCOMPARE(b.backend.journal().size(), avant);
        const auto refus = attendre<Rien>([&](Rappel<Rien> f) { b.compte->verifierCodeMFA("654-321", f); });
        QVERIFY(refus.erreur());
        QVERIFY(b.compte->besoinCodeMFA());
        const auto ok = attendre<Rien>([&](Rappel<Rien> f) { b.compte->verifierCodeMFA("123 456", f); });
        QVERIFY2(ok.ok(), qPrintable(codeDe(ok.erreur())));
        QVERIFY(!b.compte->besoinCodeMFA());
        QCOMPARE(b.compte->etat(), Compte::Etat::Connecte);
        QCOMPARE(b.ecran().cas, EcranPorte::Cas::App);
    }

    void motDePasseEtEntreprise()
    {
        Banc b;
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        b.compte->definirBesoinMotDePasse(true);
        b.compte->definirBesoinEntreprise(true);
        QCOMPARE(b.ecran().cas, EcranPorte::Cas::MotDePasse);
        const auto mdp = attendre<Rien>([&](Rappel<Rien> f) { b.compte->choisirMotDePasse(" nouveau-secret ", f); });
        QVERIFY(mdp.ok());
        QVERIFY(!b.compte->besoinMotDePasse());
        QCOMPARE(b.backend.comptes.value("u1").motDePasse, QStringLiteral(" nouveau-secret "));
        // A company of spaces sends nothing of it; a reply without a company keeps the step.
        b.backend.reponsesRpc.insert("completer_inscription", json(b.documents.value("u1")));
        const auto vide = attendre<Rien>([&](Rappel<Rien> f) { b.compte->completerInscription(QStringLiteral("   "), std::nullopt, f); });
        QVERIFY(vide.ok());
        QCOMPARE(b.dernierCorps("/rest/v1/rpc/completer_inscription"), (QJsonObject{{"p_infos", QJsonObject()}}));
        QVERIFY(b.compte->besoinEntreprise());
        b.backend.reponsesRpc.insert("completer_inscription",
                                     json(b.document("u1", "ana@exemple.fr", true, 0, QStringLiteral("Acme"))));
        const auto plein = attendre<Rien>([&](Rappel<Rien> f) { b.compte->completerInscription(QStringLiteral(" Acme "), QStringLiteral("Ana"), f); });
        QVERIFY(plein.ok());
        QCOMPARE(b.dernierCorps("/rest/v1/rpc/completer_inscription"),
                 (QJsonObject{{"p_infos", QJsonObject{{"entreprise", "Acme"}, {"nom", "Ana"}}}}));
        QVERIFY(!b.compte->besoinEntreprise());
        QCOMPARE(b.compte->infos()->compte.entreprise, std::optional<QString>(QStringLiteral("Acme")));
    }

    void actionsEquipe()
    {
        Banc b;
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        b.backend.reponsesFonctions.insert(
            "equipe", json({{"ok", true}, {"action", "inviter"}, {"statut", "envoyee"},
                            {"equipe", QJsonObject{{"membres", QJsonArray{QJsonObject{{"id", "u1"}, {"email", "ana@exemple.fr"}}}}}}}));
        const int rechargements = b.backend.compter("POST", "/rest/v1/rpc/mon_compte");
        const auto r = attendre<ResultatEquipe>([&](Rappel<ResultatEquipe> f) {
            b.compte->inviterMembre(" Bob@Exemple.FR ", "commercial", true, f);
        });
        QVERIFY2(r.ok(), qPrintable(codeDe(r.erreur())));
        QCOMPARE(b.dernierCorps("/functions/v1/equipe"),
                 (QJsonObject{{"action", "inviter"}, {"email", "bob@exemple.fr"}, {"role_org", "commercial"},
                              {"envoyer_email", true}}));
        QVERIFY(b.compte->equipe());
        QTRY_COMPARE(b.backend.compter("POST", "/rest/v1/rpc/mon_compte"), rechargements + 1);
        // A withdrawn invitation sends its address as stored.
        b.backend.reponsesFonctions.insert("equipe", R"({"ok":true,"action":"retirer"})");
        const auto retrait = attendre<ResultatEquipe>([&](Rappel<ResultatEquipe> f) { b.compte->annulerInvitation(" Bob@X.fr", f); });
        QVERIFY(retrait.ok());
        QCOMPARE(b.dernierCorps("/functions/v1/equipe").value("email").toString(), QStringLiteral(" Bob@X.fr"));
        QVERIFY(b.compte->equipe());
        b.backend.reponsesFonctions.insert("equipe", "[1,2]");
        const auto illisible = attendre<ResultatEquipe>([&](Rappel<ResultatEquipe> f) { b.compte->retirerMembre("u9", f); });
        QCOMPARE(codeDe(illisible.erreur()), QStringLiteral("reponse_illisible"));
    }

    void suppressionDuCompte_data()
    {
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<bool>("supprime");
        QTest::newRow("refus du serveur") << "refus" << false;
        QTest::newRow("200 sans corps (portail)") << "vide" << false;
        QTest::newRow("200 en HTML") << "html" << false;
        QTest::newRow("réponse coupée") << "coupee" << false;
        QTest::newRow("confirmée") << "ok" << true;
    }
    void suppressionDuCompte()
    {
        QFETCH(QString, reponse);
        QFETCH(bool, supprime);
        Banc b;
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        const QString fichierEtat = Store::cheminEtat(b.espaces->dossierActif());
        b.store = std::make_unique<Store>(fichierEtat);
        b.store->modifier([](Etat &e) { e.reglages.commercial.prenom = QStringLiteral("Ana"); });
        QVERIFY(b.store->sauvegarderMaintenant().isEmpty());
        b.backend.avant = [reponse](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
            if (!r.chemin.startsWith("/functions/v1/compte"))
                return false;
            if (reponse == "refus")
                rep->repondre(403, R"({"error":"interdit","message":"Suppression impossible pour ce rôle."})");
            else if (reponse == "vide")
                rep->repondre(200, QByteArray());
            else if (reponse == "html")
                rep->repondre(200, "<html>Bienvenue sur le Wi-Fi</html>", "text/html");
            else if (reponse == "coupee") {
                rep->envoyerBrut("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 40\r\n\r\n{\"ok\":");
                rep->couper();
            } else
                rep->repondre(200, R"({"ok":true})");
            return true;
        };
        const auto r = attendre<Rien>([&](Rappel<Rien> f) { b.compte->supprimerCompte("SUPPRIMER", f); });
        QCOMPARE(r.ok(), supprime);
        QCOMPARE(corpsDe(*std::find_if(b.backend.serveur.requetes().cbegin(), b.backend.serveur.requetes().cend(),
                                       [](const RequeteHttp &x) { return x.chemin.startsWith("/functions/v1/compte"); })),
                 (QJsonObject{{"action", "supprimer"}, {"confirmation", "SUPPRIMER"}}));
        QFile f(fichierEtat);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const bool prenomGarde = f.readAll().contains("\"Ana\"");
        QCOMPARE(prenomGarde, !supprime);
        QCOMPARE(b.compte->aUneSession(), !supprime);
        QCOMPARE(QFile::exists(Compte::cheminCompteLocal(QFileInfo(fichierEtat).absolutePath())), !supprime);
        QCOMPARE(b.espaces->espace("u1").has_value(), !supprime);
        QCOMPARE(b.synchro->journal.contains("effacer:1"), supprime);
        if (supprime)
            QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        else
            QCOMPARE(b.compte->etat(), Compte::Etat::Connecte);
    }

    void liensIgnores_data()
    {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<bool>("avecServeur");
        QTest::newRow("autre schéma") << "https://auth-callback/?code=x" << true;
        QTest::newRow("agenda") << "korvalis2://agenda?utm_source=salon" << true;
        QTest::newRow("mode local") << "korvalis2://auth-callback?code=x" << false;
    }
    void liensIgnores()
    {
        QFETCH(QString, lien);
        QFETCH(bool, avecServeur);
        Banc b;
        b.creer(avecServeur);
        std::optional<Compte::ResultatLien> r;
        b.compte->ouvrirLienAuth(QUrl(lien), [&](Compte::ResultatLien x) { r = x; });
        QVERIFY(r);
        QCOMPARE(r->genre, Compte::ResultatLien::Genre::Ignore);
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        QCOMPARE(b.backend.journal(), QStringList());
        // The campaign of a link of the scheme is kept, whatever its host.
        QCOMPARE(SourceAcquisition::lire(&b.preferences).value("utm_source"),
                 lien.startsWith("korvalis2://agenda") ? QStringLiteral("salon") : QString());
    }

    void liensImplicites()
    {
        Banc b;
        b.creer();
        const auto lienPour = [&](const QString &id, const QString &type) {
            const QJsonObject j = b.backend.emettreJetons(id);
            return QUrl(QStringLiteral("KORVALIS2://auth-callback#access_token=%1&refresh_token=%2&expires_in=3600&type=%3")
                            .arg(j.value("access_token").toString(), j.value("refresh_token").toString(), type));
        };
        const auto ouvrir = [&](const QUrl &u) {
            std::optional<Compte::ResultatLien> r;
            b.compte->ouvrirLienAuth(u, [&](Compte::ResultatLien x) { r = x; });
            (void)QTest::qWaitFor([&] { return r.has_value(); }, 10000);
            return r.value_or(Compte::ResultatLien::avecMessage("sans réponse"));
        };
        // Nobody signed in: asked first; declined, nothing installed.
        b.accepterDialogue = false;
        QCOMPARE(ouvrir(lienPour("u1", "magiclink")).genre, Compte::ResultatLien::Genre::Ignore);
        QCOMPARE(b.dialogues.size(), 1);
        QCOMPARE(b.dialogues.last().decision, DialogueLienImplicite::Decision::Confirmer);
        QVERIFY(!b.compte->aUneSession());
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        // Accepted: signed in.
        b.accepterDialogue = true;
        QCOMPARE(ouvrir(lienPour("u1", "magiclink")).genre, Compte::ResultatLien::Genre::Connecte);
        QCOMPARE(b.compte->identifiantUtilisateur(), std::optional<QString>(QStringLiteral("u1")));
        QCOMPARE(b.compte->etat(), Compte::Etat::Connecte);
        // A recovery link of the same user: no question, a password to choose.
        QCOMPARE(ouvrir(lienPour("u1", "recovery")).genre, Compte::ResultatLien::Genre::ChoisirMotDePasse);
        QCOMPARE(b.dialogues.size(), 2);
        QVERIFY(b.compte->besoinMotDePasse());
        QCOMPARE(b.compte->dernierLien()->genre, Compte::ResultatLien::Genre::ChoisirMotDePasse);
        // Another user: warned; accepted, the first one is signed out here only.
        b.compte->definirBesoinMotDePasse(false);
        QCOMPARE(ouvrir(lienPour("u2", "magiclink")).genre, Compte::ResultatLien::Genre::Connecte);
        QCOMPARE(b.dialogues.last().decision, DialogueLienImplicite::Decision::Avertir);
        QCOMPARE(b.compte->identifiantUtilisateur(), std::optional<QString>(QStringLiteral("u2")));
        QCOMPARE(b.espaces->registre().actif, std::optional<QString>(QStringLiteral("u2")));
        QVERIFY(b.stockage->session("u1"));
        // A link that carries an error: its sentence, the session untouched.
        const auto erreur = ouvrir(QUrl("korvalis2://auth-callback#error=access_denied&error_code=otp_expired"
                                        "&error_description=Email+link+is+invalid+or+has+expired"));
        QCOMPARE(erreur.genre, Compte::ResultatLien::Genre::Message);
        QVERIFY(!erreur.message.isEmpty());
        QCOMPARE(b.compte->identifiantUtilisateur(), std::optional<QString>(QStringLiteral("u2")));
        // While a call runs, a link is refused with the reason.
        b.appel = true;
        QCOMPARE(ouvrir(lienPour("u1", "magiclink")).message, QStringLiteral("Terminez votre appel pour changer d'espace."));
    }

    void retourDeGoogle()
    {
        Banc b;
        b.creer();
        b.compte->client()->choisirNavigateur = [] { return ClientSupabase::NavigateurAuth::Navigateur; };
        QUrl ouverte;
        b.compte->client()->ouvrirDansNavigateur = [&ouverte](const QUrl &u) {
            ouverte = u;
            return true;
        };
        // The sign-in continues in the browser: the gate waits for it.
        const auto debut = attendre<bool>([&](Rappel<bool> f) { b.compte->connecterAvecGoogle(f); });
        QVERIFY2(debut.ok(), qPrintable(codeDe(debut.erreur())));
        QVERIFY(!debut.valeur());
        QVERIFY(b.compte->attenteGoogle());
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        const auto verificateur = b.stockage->pkceOAuthEnAttente();
        QVERIFY(verificateur);
        b.backend.attendreCode(QStringLiteral("code-g"), ClientSupabase::defiPKCE(verificateur->verificateur),
                               QStringLiteral("u1"));
        // The browser comes back with the code: signed in, the company asked for.
        std::optional<Compte::ResultatLien> r;
        b.compte->ouvrirLienAuth(QUrl("korvalis2://auth-callback?code=code-g"), [&](Compte::ResultatLien x) { r = x; });
        QTRY_VERIFY(r);
        QCOMPARE(r->genre, Compte::ResultatLien::Genre::Connecte);
        QVERIFY(!b.compte->attenteGoogle());
        QCOMPARE(b.compte->etat(), Compte::Etat::Connecte);
        QVERIFY(b.preferences.booleen(QStringLiteral("cloud.dejaConnecte")));
        QCOMPARE(b.backend.compter("POST", "/rest/v1/rpc/completer_inscription"), 1);
        QVERIFY(b.compte->besoinEntreprise());
    }

    void espaces()
    {
        Banc b;
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        b.connecter("bob@exemple.fr", "secret-bob-2");
        QCOMPARE(b.espaces->registre().actif, std::optional<QString>(QStringLiteral("u2")));
        // Switching is refused during a call, then during an analysis.
        b.appel = true;
        QVERIFY(!b.compte->changerEspace("u1"));
        b.appel = false;
        b.analyse = true;
        QVERIFY(!b.compte->changerEspace("u1"));
        b.analyse = false;
        QCOMPARE(b.toasts, (QList<QPair<QString, int>>{{"Terminez votre appel pour changer d'espace.", 2},
                                                       {"Une analyse est en cours. Changez d'espace dans un instant.", 2}}));
        QVERIFY(b.compte->changerEspace("u2"));
        QCOMPARE(b.toasts.size(), 2);
        // Back to the first account with its saved session.
        QVERIFY(b.compte->changerEspace("u1"));
        QCOMPARE(b.compte->identifiantUtilisateur(), std::optional<QString>(QStringLiteral("u1")));
        QCOMPARE(b.compte->etat(), Compte::Etat::HorsLigne);
        QTRY_COMPARE(b.compte->etat(), Compte::Etat::Connecte);
        QCOMPARE(b.toasts.last(), (QPair<QString, int>{"Vous êtes dans « Équipe de u1 ».", 0}));
        // A workspace whose session is gone opens signed out, with the reason.
        b.stockage->definirCourant(QStringLiteral("u2"));
        b.stockage->enregistrerCourante(std::nullopt);
        b.stockage->definirCourant(QStringLiteral("u1"));
        QVERIFY(b.compte->changerEspace("u2"));
        QVERIFY(!b.compte->aUneSession());
        QVERIFY(!b.compte->infos());
        QCOMPARE(b.compte->etat(), Compte::Etat::Deconnecte);
        QCOMPARE(b.compte->texteMessageSession(), QStringLiteral("Votre session a expiré. Reconnectez-vous."));
        // Adding an account keeps the one we came from, and cancelling restores it.
        QVERIFY(b.compte->changerEspace("u1"));
        b.compte->commencerAjoutEspace(true);
        QVERIFY(!b.compte->aUneSession());
        QCOMPARE(b.compte->ajoutEspace()->retour, QStringLiteral("u1"));
        b.compte->annulerAjoutEspace();
        QCOMPARE(b.compte->identifiantUtilisateur(), std::optional<QString>(QStringLiteral("u1")));
        // Creating one's own workspace but signing in with the same account: told so.
        b.compte->commencerAjoutEspace(true);
        b.connecter("ana@exemple.fr", "secret-ana-1");
        QCOMPARE(b.toasts.last().first,
                 QStringLiteral("Ce compte est celui de l'espace « Équipe de u1 ». Pour votre propre espace, utilisez une "
                                "autre adresse email."));
    }

    void retraitDeLEspace()
    {
        Banc b;
        b.creer();
        b.connecter("bob@exemple.fr", "secret-bob-2");
        b.connecter("ana@exemple.fr", "secret-ana-1");
        const QString dossierAna = b.espaces->dossierActif();
        b.store = std::make_unique<Store>(Store::cheminEtat(dossierAna));
        QVERIFY(b.store->sauvegarderMaintenant().isEmpty());
        bool fini = false;
        b.compte->retirerEspaceCourant([&] { fini = true; });
        QTRY_VERIFY(fini);
        // The other workspace opens with its saved session; the removed one is set aside.
        QVERIFY(!b.espaces->espace("u1"));
        QCOMPARE(b.espaces->registre().actif, std::optional<QString>(QStringLiteral("u2")));
        QCOMPARE(b.compte->identifiantUtilisateur(), std::optional<QString>(QStringLiteral("u2")));
        QCOMPARE(b.store->fichier(), Store::cheminEtat(b.espaces->dossierActif()));
        const QStringList sauvegardes = QDir(b.dossier.chemin() + "/Espaces/Sauvegardes").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(sauvegardes.size(), 1);
        QVERIFY(sauvegardes.first().startsWith("retrait-"));
    }

    void reseauEtActivation()
    {
        Banc b;
        b.espaces->activer(QStringLiteral("u1"));
        auto stockage = std::make_unique<MemoireSession>();
        stockage->enregistrer(b.sessionDe(QStringLiteral("u1")));
        b.creer(true, std::move(stockage));
        b.compte->demarrer();
        QTRY_COMPARE(b.compte->etat(), Compte::Etat::Connecte);
        const auto rechargements = [&] { return b.backend.compter("POST", "/rest/v1/rpc/mon_compte"); };
        const int n = rechargements();
        // Activation: throttled to one reload per 30 seconds.
        b.horloge = b.horloge.addSecs(20);
        b.compte->surActivation();
        b.horloge = b.horloge.addSecs(11);
        b.compte->surActivation();
        QTRY_COMPARE(rechargements(), n + 1);
        // The network back after a loss: one reload, then the queued reports.
        b.reseau->poser(false);
        b.reseau->poser(true);
        QTRY_COMPARE(b.envoisQualite, 1);
        QCOMPARE(rechargements(), n + 2);
        QCOMPARE(b.synchro->journal.filter("programmer"), QStringList{"programmer:1:1"});
        // Available again while already available: nothing.
        b.reseau->poser(true);
        QTest::qWait(50);
        QCOMPARE(rechargements(), n + 2);
    }

    void choixDeLEcran_data()
    {
        using C = EcranPorte::Cas;
        using P = SynchroCompte::Phase;
        QTest::addColumn<EcranPorte::Entrees>("e");
        QTest::addColumn<EcranPorte>("attendu");
        EcranPorte::Entrees base;
        base.avecServeur = true;
        base.aUneSession = true;
        base.infosPresentes = true;
        EcranPorte::Entrees e = base;
        e.avecServeur = false;
        e.aUneSession = false;
        QTest::newRow("mode local") << e << EcranPorte{C::App, {}};
        e = base;
        e.aUneSession = false;
        e.appelEnCours = true;
        QTest::newRow("appel en cours, session perdue") << e << EcranPorte{C::App, {}};
        e.appelEnCours = false;
        QTest::newRow("sans session") << e << EcranPorte{C::Connexion, {}};
        e = base;
        e.besoinCodeMFA = true;
        e.besoinMotDePasse = true;
        QTest::newRow("code avant mot de passe") << e << EcranPorte{C::CodeMFA, {}};
        e.besoinCodeMFA = false;
        QTest::newRow("mot de passe") << e << EcranPorte{C::MotDePasse, {}};
        e = base;
        e.infosPresentes = false;
        e.enConnexion = true;
        e.besoinEntreprise = true;
        QTest::newRow("chargement du compte") << e << EcranPorte{C::Chargement, "Connexion à votre compte…"};
        e.enConnexion = false;
        QTest::newRow("hors ligne sans dossier") << e << EcranPorte{C::App, {}};
        e = base;
        e.sansEquipe = true;
        e.phase = P::AttenteDecision;
        QTest::newRow("sans équipe") << e << EcranPorte{C::SansEquipe, {}};
        e.sansEquipe = false;
        QTest::newRow("données locales") << e << EcranPorte{C::DonneesLocales, {}};
        e.phase = P::PremierChargement;
        QTest::newRow("premier chargement") << e << EcranPorte{C::Chargement, "Récupération de vos appels…"};
        e.progression = QStringLiteral("12 appels sur 40");
        QTest::newRow("premier chargement, progression") << e << EcranPorte{C::Chargement, "12 appels sur 40"};
        e.storeVide = false;
        QTest::newRow("premier chargement, données présentes") << e << EcranPorte{C::App, {}};
        e = base;
        e.phase = P::EnCours;
        QTest::newRow("synchronisation ordinaire") << e << EcranPorte{C::App, {}};
    }
    void choixDeLEcran()
    {
        QFETCH(EcranPorte::Entrees, e);
        QFETCH(EcranPorte, attendu);
        const EcranPorte r = EcranPorte::calculer(e);
        QCOMPARE(r.nom(), attendu.nom());
        QCOMPARE(r.texte, attendu.texte);
        QCOMPARE(r.vueQml().isEmpty(), r.cas == EcranPorte::Cas::App);
    }

    void codesEtJetons_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("code");
        QTest::newRow("six chiffres") << "123456" << "123456";
        QTest::newRow("deux groupes, espace") << "123 456" << "123456";
        QTest::newRow("deux groupes, tiret") << " 123-456\n" << "123456";
        QTest::newRow("cinq chiffres") << "12345" << "";
        QTest::newRow("une lettre") << "12a456" << "";
        QTest::newRow("chiffres arabes-indiens") << QString::fromUtf8("١٢٣٤٥٦") << "";
    }
    void codesEtJetons()
    {
        QFETCH(QString, saisie);
        QFETCH(QString, code);
        QCOMPARE(DoubleAuth::nettoyerCode(saisie).value_or(QString()), code);
    }

    void niveauDuJeton()
    {
        BackendLocal backend;
        const QList<FacteurMFA> verifie{{"f1", "totp", "verified", std::nullopt}};
        const QList<FacteurMFA> nonVerifie{{"f1", "totp", "unverified", std::nullopt}};
        const QString aal1 = backend.emettreJetons("u1").value("access_token").toString();
        const QString aal2 = backend.emettreJetons("u1", 3600, "aal2").value("access_token").toString();
        QCOMPARE(DoubleAuth::niveauJeton(aal2)->aal, std::optional<QString>(QStringLiteral("aal2")));
        QVERIFY(DoubleAuth::codeRequis(aal1, verifie));
        QVERIFY(!DoubleAuth::codeRequis(aal2, verifie));
        QVERIFY(!DoubleAuth::codeRequis(aal1, nonVerifie));
        QVERIFY(DoubleAuth::codeRequis(QStringLiteral("pas-un-jeton"), verifie));
        QCOMPARE(EtatMFAAdmin::depuisJSON(*JSONValeur::depuisDonnees(R"({"admin":true,"obligatoire":true})")),
                 (std::optional<EtatMFAAdmin>(EtatMFAAdmin{true, true, true})));
        QVERIFY(!EtatMFAAdmin::depuisJSON(*JSONValeur::depuisDonnees(R"({"admin":"oui"})")));
    }

    void nomsIdentite_data()
    {
        QTest::addColumn<QByteArray>("metadonnees");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("prénom seul, entouré d'espaces") << QByteArray(R"({"given_name":"  Ana\t"})") << QStringList{"Ana", ""};
        QTest::newRow("prénom et nom") << QByteArray(R"({"given_name":"Ana","family_name":" Lopez "})") << QStringList{"Ana", "Lopez"};
        QTest::newRow("nom complet de trois mots") << QByteArray(R"({"full_name":"Jean Paul Dupont"})")
                                                   << QStringList{"Jean", "Paul Dupont"};
        QTest::newRow("name d'un mot") << QByteArray(R"({"name":"Cher"})") << QStringList{"Cher", ""};
        QTest::newRow("prénom vide, nom complet") << QByteArray(R"({"given_name":" ","full_name":"Ana Lopez"})")
                                                  << QStringList{"Ana", "Lopez"};
        QTest::newRow("aucun nom") << QByteArray(R"({"email":"a@b.fr"})") << QStringList{};
        QTest::newRow("pas un objet") << QByteArray(R"(["Ana"])") << QStringList{};
    }
    void nomsIdentite()
    {
        QFETCH(QByteArray, metadonnees);
        QFETCH(QStringList, attendu);
        const auto r = IdentiteCompte::nomsIdentite(JSONValeur::depuisDonnees(metadonnees));
        const QStringList lu = r ? QStringList({r->first, r->second}) : QStringList();
        QCOMPARE(lu, attendu);
    }

    void identiteDuCommercial()
    {
        Banc b;
        QJsonObject d = b.documents.value("u1");
        QJsonObject c = d.value("compte").toObject();
        c.insert("nom", " Ana Lopez ");
        d.insert("compte", c);
        b.documents["u1"] = d;
        b.creer();
        b.connecter("ana@exemple.fr", "secret-ana-1");
        Store store;
        IdentiteCompte::completerCommercial(*b.compte, store);
        QCOMPARE(store.etat().reglages.commercial.prenom, QStringLiteral("Ana"));
        QCOMPARE(store.etat().reglages.commercial.nom, QStringLiteral("Lopez"));
        QCOMPARE(store.etat().reglages.commercial.email, QStringLiteral("ana@exemple.fr"));
        // What the user typed stays; only an empty address is filled.
        Store saisi;
        saisi.modifier([](Etat &e) { e.reglages.commercial.prenom = QStringLiteral("Anita"); });
        IdentiteCompte::completerCommercial(*b.compte, saisi);
        QCOMPARE(saisi.etat().reglages.commercial.prenom, QStringLiteral("Anita"));
        QCOMPARE(saisi.etat().reglages.commercial.nom, QString());
        QCOMPARE(saisi.etat().reglages.commercial.email, QStringLiteral("ana@exemple.fr"));
        QVERIFY(IdentiteCompte::profilEntrepriseVide(saisi));
    }

    void sourceAcquisition_data()
    {
        QTest::addColumn<QStringList>("liens");
        QTest::addColumn<QVariantMap>("attendu");
        QTest::newRow("deux paramètres") << QStringList{"korvalis2://x?utm_source=salon&partenaire=acme&autre=1"}
                                         << QVariantMap{{"utm_source", "salon"}, {"partenaire", "acme"}};
        QTest::newRow("premier gardé") << QStringList{"korvalis2://x?utm_medium=a&utm_medium=b"}
                                       << QVariantMap{{"utm_medium", "a"}};
        QTest::newRow("coupé à 120") << QStringList{"korvalis2://x?utm_campaign=" + QString(200, 'c')}
                                     << QVariantMap{{"utm_campaign", QString(120, 'c')}};
        QTest::newRow("espaces seuls") << QStringList{"korvalis2://x?utm_source=%20%20"} << QVariantMap{};
        QTest::newRow("nom en capitales") << QStringList{"korvalis2://x?UTM_SOURCE=a"} << QVariantMap{};
        QTest::newRow("le premier lien reste") << QStringList{"korvalis2://x?utm_source=a", "korvalis2://x?utm_source=b"}
                                               << QVariantMap{{"utm_source", "a"}};
    }
    void sourceAcquisition()
    {
        QFETCH(QStringList, liens);
        QFETCH(QVariantMap, attendu);
        PreferencesMemoire p;
        for (const QString &l : liens)
            SourceAcquisition::capturer(&p, QUrl(l));
        QCOMPARE(p.valeur(SourceAcquisition::cle()).toMap(), attendu);
        QCOMPARE(p.contient(SourceAcquisition::cle()), !attendu.isEmpty());
    }
};


QTEST_GUILESS_MAIN(TestCompte)
#include "tst_compte.moc"
