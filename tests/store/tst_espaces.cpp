#include "ArbreFichiers.h"
#include "store/workspaces/Espaces.h"
#include "store/workspaces/HorodatageFichier.h"
#include "support/AllerRetourJSON.h"

#include <QSignalSpy>
#include <QTest>

using namespace kvtest;

namespace {

const QDateTime instant(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC); // 10:00 in Paris
const QString stamp = QStringLiteral("20260304-100000");

/// A registry on a data root, with a clock that only moves when told.
struct Banc
{
    Racine r;
    std::shared_ptr<FichiersEnPanne> fichiers = std::make_shared<FichiersEnPanne>();
    QDateTime maintenant = instant;
    bool configComplete = true;
    bool environnementTest = false;
    std::optional<QString> session;
    std::unique_ptr<Espaces> espaces;

    Espaces &ouvrir()
    {
        Espaces::Contexte c;
        c.racine = r.racine;
        c.environnementTest = environnementTest;
        c.voisins.configCloudComplete = [this] { return configComplete; };
        c.voisins.sessionEnregistree = [this] { return session; };
        c.fichiers = fichiers;
        c.horloge = [this] { return maintenant; };
        espaces = std::make_unique<Espaces>(c);
        return *espaces;
    }
    QString registre() const { return r.sous(QStringLiteral("Espaces/espaces.json")); }
    std::optional<RegistreEspaces> relu() const { return RegistreEspaces::lire(lireFichier(registre())); }
};

EspaceConnu entree(const QString &id, std::optional<QDateTime> ouvertLe = std::nullopt)
{
    EspaceConnu e;
    e.id = id;
    e.ouvertLe = ouvertLe;
    return e;
}

} // namespace

class TstEspaces : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { preparerEnvironnement(); }

    void nomDossier_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("UUID") << QStringLiteral("3f2a9c1e-7b4d-4e21-9a0f-12ab34cd56ef")
                              << QStringLiteral("3f2a9c1e-7b4d-4e21-9a0f-12ab34cd56ef");
        QTest::newRow("80 caractères permis") << QString(80, QLatin1Char('a')) << QString(80, QLatin1Char('a'));
        QTest::newRow("81 caractères") << QString(81, QLatin1Char('a')) << QStringLiteral("c-8c48280d57fb88f161adf34d");
        QTest::newRow("vide") << QString() << QStringLiteral("c-e3b0c44298fc1c149afbf4c8");
        QTest::newRow("arobase") << QStringLiteral("a@b.fr") << QStringLiteral("c-4d6f878d3916c1843d8b05da");
        QTest::newRow("point") << QStringLiteral("a.b") << QStringLiteral("c-2e7336dc8eba87ef472df568");
        QTest::newRow("espace") << QStringLiteral("jean dupont") << QStringLiteral("c-6e6c54715e4b72a14a6baede");
        QTest::newRow("accent") << QStringLiteral("élodie") << QStringLiteral("c-36bac2631d17463d569eaf1b");
        QTest::newRow("dossier parent") << QStringLiteral("..") << QStringLiteral("c-5ec1f7e700f37c3d0b2981d0");
        QTest::newRow("chemin relatif") << QStringLiteral("../x") << QStringLiteral("c-d6b96a97d147daaae49eb87a");
        QTest::newRow("chemin absolu") << QStringLiteral("/etc/passwd") << QStringLiteral("c-74acf31844532670be412c65");
    }
    void nomDossier()
    {
        QFETCH(QString, id);
        QFETCH(QString, attendu);
        QCOMPARE(Espaces::nomDossier(id), attendu);
    }

    void environnementTest_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<bool>("test");
        QTest::newRow("aucun") << QStringList{"PATH", "HOME", "KV_LANGUE"} << false;
        QTest::newRow("KV_TEST") << QStringList{"PATH", "KV_TEST"} << true;
        QTest::newRow("KV_TEST_MOTEUR") << QStringList{"KV_TEST_MOTEUR"} << true;
        QTest::newRow("KV_CAPTURES_ECRAN") << QStringList{"KV_CAPTURES_ECRAN"} << true;
        QTest::newRow("KV_PERF") << QStringList{"KV_PERF"} << true;
        QTest::newRow("KV_PERF suivi d'autre chose") << QStringList{"KV_PERFS"} << false;
        QTest::newRow("préfixe ailleurs") << QStringList{"XKV_TEST"} << false;
        QTest::newRow("minuscules") << QStringList{"kv_test"} << false;
    }
    void environnementTest()
    {
        QFETCH(QStringList, noms);
        QFETCH(bool, test);
        QCOMPARE(Espaces::estEnvironnementTest(noms), test);
    }

    void horodatage_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("matin d'hiver") << QDateTime(QDate(2026, 3, 4), QTime(8, 5, 9), Qt::UTC) << QStringLiteral("20260304-090509");
        QTest::newRow("soir d'été, veille en UTC") << QDateTime(QDate(2026, 6, 30), QTime(22, 59, 59, 999), Qt::UTC)
                                                   << QStringLiteral("20260701-005959");
    }
    void horodatage()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, attendu);
        QCOMPARE(horodatageFichier(date), attendu);
    }

    void lectureRegistre_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("pas un objet") << json("[1]") << QString() << QStringLiteral("illisible");
        QTest::newRow("objet vide") << json("{}") << QString() << QStringLiteral("{\"espaces\":[],\"version\":1}");
        QTest::newRow("version arrondie") << json("{'version':2.6}") << QStringLiteral("version") << QStringLiteral("3");
        QTest::newRow("version démesurée") << json("{'version':1e15}") << QStringLiteral("version") << QStringLiteral("1");
        QTest::newRow("actif connu") << json("{'actif':'u1','espaces':[{'id':'u1'}]}") << QStringLiteral("actif") << QStringLiteral("\"u1\"");
        QTest::newRow("actif inconnu") << json("{'actif':'zz','espaces':[{'id':'u1'}]}") << QStringLiteral("actif") << QStringLiteral("absent");
        QTest::newRow("actif vide") << json("{'actif':'','espaces':[{'id':''}]}") << QStringLiteral("actif") << QStringLiteral("absent");
        QTest::newRow("élément illisible sauté") << json("{'espaces':[3,'x',{'id':'u1'}]}") << QStringLiteral("espaces.0.id") << QStringLiteral("\"u1\"");
        QTest::newRow("identifiant vide retiré") << json("{'espaces':[{'id':''},{'email':'a'},{'id':'u2'}]}") << QStringLiteral("espaces")
                                                 << QStringLiteral("[{\"deconnecte\":false,\"dossier\":\"\",\"email\":\"\",\"equipe\":false,"
                                                                   "\"id\":\"u2\",\"nomCompte\":\"\",\"nomEspace\":\"\"}]");
        QTest::newRow("identifiant nombre") << json("{'espaces':[{'id':42}]}") << QStringLiteral("espaces.0.id") << QStringLiteral("\"42\"");
        QTest::newRow("équipe en texte") << json("{'espaces':[{'id':'u','equipe':'true'}]}") << QStringLiteral("espaces.0.equipe") << QStringLiteral("true");
        QTest::newRow("déconnecté en nombre") << json("{'espaces':[{'id':'u','deconnecte':2}]}") << QStringLiteral("espaces.0.deconnecte") << QStringLiteral("true");
        QTest::newRow("rôle vide") << json("{'espaces':[{'id':'u','roleOrg':''}]}") << QStringLiteral("espaces.0.roleOrg") << QStringLiteral("absent");
        QTest::newRow("date en secondes depuis 2001") << json("{'espaces':[{'id':'u','ouvertLe':794307600.5}]}")
                                                      << QStringLiteral("espaces.0.ouvertLe") << QStringLiteral("794307600.5");
        QTest::newRow("date en texte") << json("{'espaces':[{'id':'u','ouvertLe':'2026-03-04'}]}")
                                       << QStringLiteral("espaces.0.ouvertLe") << QStringLiteral("absent");
        QTest::newRow("clé inconnue ignorée") << json("{'autre':1}") << QStringLiteral("autre") << QStringLiteral("absent");
        QTest::newRow("dossier racine") << json("{'espaces':[{'id':'u','dossier':'.'}]}") << QStringLiteral("espaces.0.dossier") << QStringLiteral("\".\"");
        QTest::newRow("dossier d'espace") << json("{'espaces':[{'id':'u','dossier':'Espaces/u'}]}") << QStringLiteral("espaces.0.dossier")
                                          << QStringLiteral("\"Espaces/u\"");
        // A folder that could lead out of the data root reads as the default one.
        for (const char *hostile : {"..", "../x", "/etc", "Espaces/..", "Espaces/../../x", "Espaces/a/b", "Espaces/", "Autre/u"}) {
            const QByteArray texte = "{\"espaces\":[{\"id\":\"u\",\"dossier\":\"" + QByteArray(hostile) + "\"}]}";
            QTest::newRow(hostile) << texte << QStringLiteral("espaces.0.dossier") << QStringLiteral("\"\"");
        }
    }
    void lectureRegistre()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, chemin);
        QFETCH(QString, attendu);
        QCOMPARE(champRelu<RegistreEspaces>(json, chemin), attendu);
    }

    void fichierDuRegistre()
    {
        RegistreEspaces r;
        r.actif = QStringLiteral("u1");
        EspaceConnu e = entree(QStringLiteral("u1"), instant.addMSecs(500));
        e.email = QStringLiteral("a@b.fr");
        e.nomEspace = QStringLiteral("Acme");
        e.roleOrg = QStringLiteral("manager");
        e.equipe = true;
        e.dossier = QStringLiteral("Espaces/u1");
        r.espaces = {e, entree(QStringLiteral("u2"))};
        const QByteArray attendu = "{\n"
                                   "  \"actif\" : \"u1\",\n"
                                   "  \"espaces\" : [\n"
                                   "    {\n"
                                   "      \"deconnecte\" : false,\n"
                                   "      \"dossier\" : \"Espaces/u1\",\n"
                                   "      \"email\" : \"a@b.fr\",\n"
                                   "      \"equipe\" : true,\n"
                                   "      \"id\" : \"u1\",\n"
                                   "      \"nomCompte\" : \"\",\n"
                                   "      \"nomEspace\" : \"Acme\",\n"
                                   "      \"ouvertLe\" : 794307600.5,\n"
                                   "      \"roleOrg\" : \"manager\"\n"
                                   "    },\n"
                                   "    {\n"
                                   "      \"deconnecte\" : false,\n"
                                   "      \"dossier\" : \"\",\n"
                                   "      \"email\" : \"\",\n"
                                   "      \"equipe\" : false,\n"
                                   "      \"id\" : \"u2\",\n"
                                   "      \"nomCompte\" : \"\",\n"
                                   "      \"nomEspace\" : \"\"\n"
                                   "    }\n"
                                   "  ],\n"
                                   "  \"version\" : 1\n"
                                   "}";
        QCOMPARE(r.octetsFichier(), attendu);
        QCOMPARE(RegistreEspaces::lire(attendu), std::optional<RegistreEspaces>(r));
    }

    void dossierEspace_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("racine") << QStringLiteral(" . ") << QString();
        QTest::newRow("vide") << QString() << QStringLiteral("Espaces/u1");
        QTest::newRow("blancs") << QStringLiteral(" \t ") << QStringLiteral("Espaces/u1");
        QTest::newRow("dossier nommé") << QStringLiteral(" Espaces/ancien\t") << QStringLiteral("Espaces/ancien");
        QTest::newRow("parent") << QStringLiteral("..") << QStringLiteral("Espaces/u1");
        QTest::newRow("à côté de la racine") << QStringLiteral("../dehors") << QStringLiteral("Espaces/u1");
        QTest::newRow("absolu") << QStringLiteral("/tmp/dehors") << QStringLiteral("Espaces/u1");
        QTest::newRow("remontée par Espaces") << QStringLiteral("Espaces/../../dehors") << QStringLiteral("Espaces/u1");
        QTest::newRow("sous-dossier") << QStringLiteral("Espaces/a/b") << QStringLiteral("Espaces/u1");
    }
    void dossierEspace()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, attendu);
        Banc b;
        Espaces &espaces = b.ouvrir();
        EspaceConnu e = entree(QStringLiteral("u1"));
        e.dossier = dossier;
        QCOMPARE(espaces.dossierEspace(e), attendu.isEmpty() ? b.r.racine : b.r.sous(attendu));
    }

    void premiereActivationSansDonneesAnciennes()
    {
        Banc b;
        Espaces &espaces = b.ouvrir();
        QVERIFY(espaces.persistant());
        QCOMPARE(espaces.dossierActif(), b.r.racine);
        QVERIFY(!QFileInfo::exists(b.registre()));
        QSignalSpy changements(&espaces, &Espaces::registreChange);

        const QString dossier = espaces.activer(QStringLiteral("u1"));
        QCOMPARE(dossier, b.r.sous(QStringLiteral("Espaces/u1")));
        QVERIFY(QFileInfo(dossier).isDir());
        QCOMPARE(espaces.dossierActif(), dossier);
        QCOMPARE(espaces.dernierRangement(), (RangementEspaces::Resultat{true, {}, std::nullopt, std::nullopt}));
        QCOMPARE(changements.count(), 1);
        const std::optional<RegistreEspaces> relu = b.relu();
        QVERIFY(relu);
        QCOMPARE(relu->actif, std::optional<QString>(QStringLiteral("u1")));
        QCOMPARE(relu->espaces.size(), 1);
        QCOMPARE(relu->espaces[0].dossier, QStringLiteral("Espaces/u1"));
        QCOMPARE(relu->espaces[0].ouvertLe, std::optional<QDateTime>(instant));

        // The next launch opens the same workspace.
        Espaces &suivant = b.ouvrir();
        QCOMPARE(suivant.dossierActif(), dossier);
        QCOMPARE(suivant.registre(), *relu);
    }

    void sessionEnregistreeRecoitLesDonneesAnciennes()
    {
        Banc b;
        ecrireFichier(b.r.sous(QStringLiteral("etat.json")), "{\"contacts\":[]}");
        ecrireFichier(b.r.sous(QStringLiteral("cloud/compte.json")), "{}");
        b.session = QStringLiteral("u1");
        Espaces &espaces = b.ouvrir();

        const QString dossier = b.r.sous(QStringLiteral("Espaces/u1"));
        QCOMPARE(espaces.dossierActif(), dossier);
        QCOMPARE(lireFichier(dossier + QStringLiteral("/etat.json")), QByteArray("{\"contacts\":[]}"));
        QVERIFY(!QFileInfo::exists(b.r.sous(QStringLiteral("etat.json"))));
        const QString sauvegarde = b.r.sous(QStringLiteral("Espaces/Sauvegardes/avant-espaces-") + stamp);
        QCOMPARE(espaces.dernierRangement(),
                 (RangementEspaces::Resultat{true, {"etat.json", "cloud"}, sauvegarde, std::nullopt}));
        QCOMPARE(b.relu()->actif, std::optional<QString>(QStringLiteral("u1")));
    }

    // The older data go to the account that last synchronised them, never
    // to a folder outside the data root.
    void donneesAnciennesAuCompteSynchronise_data()
    {
        QTest::addColumn<QString>("compteSynchro");
        QTest::addColumn<QString>("dossierAncien");
        QTest::newRow("compte A") << QStringLiteral("A") << QStringLiteral("Espaces/A");
        QTest::newRow("identifiant qui remonte") << QStringLiteral("../../dehors") << QStringLiteral("Espaces/c-2e1094eece47422ea465f64c");
    }
    void donneesAnciennesAuCompteSynchronise()
    {
        QFETCH(QString, compteSynchro);
        QFETCH(QString, dossierAncien);
        Banc b;
        ecrireFichier(b.r.sous(QStringLiteral("etat.json")), "etat ancien");
        ecrireFichier(b.r.sous(QStringLiteral("cloud/synchro.json")), "{\"compteId\":\"" + compteSynchro.toUtf8() + "\"}");
        Espaces &espaces = b.ouvrir();

        QCOMPARE(espaces.activer(QStringLiteral("B")), b.r.sous(QStringLiteral("Espaces/B")));
        QCOMPARE(lireFichier(b.r.sous(dossierAncien + QStringLiteral("/etat.json"))), QByteArray("etat ancien"));
        QVERIFY(QFileInfo(b.r.sous(QStringLiteral("Espaces/B"))).isDir());
        QVERIFY(!QFileInfo::exists(b.r.sous(QStringLiteral("Espaces/B/etat.json"))));
        const std::optional<RegistreEspaces> relu = b.relu();
        QVERIFY(relu);
        QCOMPARE(relu->actif, std::optional<QString>(QStringLiteral("B")));
        QCOMPARE(relu->espaces.size(), 2);
        QCOMPARE(relu->espaces[0].id, compteSynchro);
        QCOMPARE(relu->espaces[0].dossier, dossierAncien);
        QCOMPARE(relu->espaces[1].id, QStringLiteral("B"));
        QVERIFY(b.r.rienHorsRacine());
    }

    void activationExistanteNeDeplaceRien()
    {
        Banc b;
        ecrireFichier(b.registre(), json("{'version':1,'espaces':[{'id':'u1','dossier':'Espaces/u1','deconnecte':true}]}"));
        ecrireFichier(b.r.sous(QStringLiteral("etat.json")), "etat ancien");
        Espaces &espaces = b.ouvrir();
        QCOMPARE(espaces.dossierActif(), b.r.racine);

        QCOMPARE(espaces.activer(QStringLiteral("u1")), b.r.sous(QStringLiteral("Espaces/u1")));
        QCOMPARE(lireFichier(b.r.sous(QStringLiteral("etat.json"))), QByteArray("etat ancien"));
        QVERIFY(!QFileInfo::exists(b.r.sous(QStringLiteral("Espaces/Sauvegardes"))));
        QVERIFY(!espaces.dernierRangement());
        QCOMPARE(espaces.espace(QStringLiteral("u1"))->ouvertLe, std::optional<QDateTime>(instant));
        QVERIFY(espaces.espace(QStringLiteral("u1"))->deconnecte);
        QCOMPARE(b.relu()->actif, std::optional<QString>(QStringLiteral("u1")));
    }

    void rangementEchoueResteALaRacine()
    {
        Banc b;
        b.fichiers->deplacementsRefuses.insert(QStringLiteral("Enregistrements"));
        ecrireFichier(b.r.sous(QStringLiteral("etat.json")), "etat ancien");
        ecrireFichier(b.r.sous(QStringLiteral("Enregistrements/ap_1.mp4")), "son");
        Espaces &espaces = b.ouvrir();

        QCOMPARE(espaces.activer(QStringLiteral("u1")), b.r.racine);
        QCOMPARE(espaces.dossierActif(), b.r.racine);
        QCOMPARE(espaces.espace(QStringLiteral("u1"))->dossier, QStringLiteral("."));
        QVERIFY(!espaces.dernierRangement()->ok);
        QCOMPARE(lireFichier(b.r.sous(QStringLiteral("etat.json"))), QByteArray("etat ancien"));
        QCOMPARE(b.relu()->espaces.value(0).dossier, QStringLiteral("."));
    }

    void registreIllisibleReconstruit()
    {
        Banc b;
        const QString precedent = b.r.sous(QStringLiteral("Espaces/espaces-illisible-") + stamp + QStringLiteral(".json"));
        ecrireFichier(b.registre(), "pas du json");
        ecrireFichier(precedent, "mis de côté plus tôt");
        ecrireFichier(b.r.sous(QStringLiteral("Espaces/Sauvegardes/avant-espaces-1/etat.json")), "{}");
        ecrireFichier(b.r.sous(QStringLiteral("Espaces/.cache/x")), "x");
        ecrireFichier(b.r.sous(QStringLiteral("Espaces/notes.txt")), "x");
        ecrireFichier(b.r.sous(QStringLiteral("Espaces/u2/etat.json")), "{}");
        ecrireFichier(b.r.sous(QStringLiteral("Espaces/u1/etat.json")), "{}");
        Espaces &espaces = b.ouvrir();

        QCOMPARE(lireFichier(precedent), QByteArray("mis de côté plus tôt"));
        QCOMPARE(lireFichier(b.r.sous(QStringLiteral("Espaces/espaces-illisible-") + stamp + QStringLiteral("-2.json"))),
                 QByteArray("pas du json"));
        RegistreEspaces attendu;
        for (const char *nom : {"u1", "u2"}) {
            EspaceConnu e = entree(QString::fromLatin1(nom));
            e.dossier = QStringLiteral("Espaces/") + e.id;
            attendu.espaces.append(e);
        }
        QCOMPARE(espaces.registre(), attendu);
        QCOMPARE(espaces.dossierActif(), b.r.racine);
        QCOMPARE(b.relu(), std::optional<RegistreEspaces>(attendu));
    }

    // Neither a stored folder nor an account id may lead out of the data root.
    void cheminsHostilesRestentDansLaRacine_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("dossierStocke");
        QTest::addColumn<QString>("dossierAttendu");
        QTest::newRow("dossier stocké à côté") << QStringLiteral("u1") << QStringLiteral("../dehors") << QStringLiteral("Espaces/u1");
        QTest::newRow("dossier stocké absolu") << QStringLiteral("u1") << QStringLiteral("<tmp>/dehors") << QStringLiteral("Espaces/u1");
        QTest::newRow("dossier remontant par Espaces") << QStringLiteral("u1") << QStringLiteral("Espaces/../../dehors") << QStringLiteral("Espaces/u1");
        QTest::newRow("identifiant parent") << QStringLiteral("..") << QString() << QStringLiteral("Espaces/c-5ec1f7e700f37c3d0b2981d0");
        QTest::newRow("identifiant qui remonte") << QStringLiteral("../../dehors") << QString() << QStringLiteral("Espaces/c-2e1094eece47422ea465f64c");
        QTest::newRow("identifiant absolu") << QStringLiteral("/etc/passwd") << QString() << QStringLiteral("Espaces/c-74acf31844532670be412c65");
    }
    void cheminsHostilesRestentDansLaRacine()
    {
        QFETCH(QString, id);
        QFETCH(QString, dossierStocke);
        QFETCH(QString, dossierAttendu);
        Banc b;
        // An absolute path to a folder beside the root, inside the test's own folder.
        dossierStocke.replace(QStringLiteral("<tmp>"), b.r.tmp.chemin());
        if (!dossierStocke.isEmpty()) {
            ecrireFichier(b.registre(), "{\"actif\":\"" + id.toUtf8() + "\",\"espaces\":[{\"id\":\"" + id.toUtf8()
                                          + "\",\"dossier\":\"" + dossierStocke.toUtf8() + "\"}]}");
        }
        // Older data to move, so a wrong destination would show.
        ecrireFichier(b.r.sous(QStringLiteral("etat.json")), "etat ancien");
        Espaces &espaces = b.ouvrir();
        const QString dossier = espaces.activer(id);
        QCOMPARE(dossier, b.r.sous(dossierAttendu));
        QCOMPARE(espaces.dossierActif(), dossier);
        QVERIFY(QFileInfo(dossier).isDir());
        QVERIFY2(b.r.rienHorsRacine(), qPrintable(b.r.toutLArbre().join(QLatin1Char(' '))));
    }

    void activerSansIdentifiantNeChangeRien()
    {
        Banc b;
        Espaces &espaces = b.ouvrir();
        QSignalSpy changements(&espaces, &Espaces::registreChange);
        QCOMPARE(espaces.activer(QString()), b.r.racine);
        QCOMPARE(changements.count(), 0);
        QVERIFY(espaces.registre().espaces.isEmpty());
        QVERIFY(!QFileInfo::exists(b.registre()));
    }

    // Without backend, or in a test environment, nothing is read, written or moved.
    void modeEnMemoire_data()
    {
        QTest::addColumn<bool>("configComplete");
        QTest::addColumn<bool>("environnementTest");
        QTest::newRow("sans configuration du serveur") << false << false;
        QTest::newRow("environnement de test") << true << true;
    }
    void modeEnMemoire()
    {
        QFETCH(bool, configComplete);
        QFETCH(bool, environnementTest);
        Banc b;
        b.configComplete = configComplete;
        b.environnementTest = environnementTest;
        b.session = QStringLiteral("u1");
        const QByteArray registre = json("{'actif':'u1','espaces':[{'id':'u1','dossier':'Espaces/u1'}]}");
        ecrireFichier(b.registre(), registre);
        ecrireFichier(b.r.sous(QStringLiteral("etat.json")), "etat ancien");
        Espaces &espaces = b.ouvrir();

        QVERIFY(!espaces.persistant());
        QCOMPARE(espaces.registre(), RegistreEspaces());
        QCOMPARE(espaces.dossierActif(), b.r.racine);
        QCOMPARE(espaces.activer(QStringLiteral("u2")), b.r.sous(QStringLiteral("Espaces/u2")));
        QVERIFY(QFileInfo(b.r.sous(QStringLiteral("Espaces/u2"))).isDir());
        QCOMPARE(espaces.dossierActif(), b.r.sous(QStringLiteral("Espaces/u2")));
        QCOMPARE(espaces.registre().espaces.size(), 1);
        QVERIFY(!espaces.dernierRangement());
        QCOMPARE(lireFichier(b.registre()), registre);
        QCOMPARE(lireFichier(b.r.sous(QStringLiteral("etat.json"))), QByteArray("etat ancien"));
        QVERIFY(!QFileInfo::exists(b.r.sous(QStringLiteral("Espaces/Sauvegardes"))));
        QCOMPARE(b.fichiers->ecritures, 0);
    }

    void rafraichissementDepuisLeCompte()
    {
        Banc b;
        Espaces &espaces = b.ouvrir();
        espaces.activer(QStringLiteral("u1"));
        const int ecritures = b.fichiers->ecritures;
        QSignalSpy changements(&espaces, &Espaces::registreChange);

        CompteEspace inconnu;
        inconnu.id = QStringLiteral("zz");
        espaces.mettreAJour(inconnu);
        QCOMPARE(b.fichiers->ecritures, ecritures);

        CompteEspace compte;
        compte.id = QStringLiteral("u1");
        compte.email = QStringLiteral("jean@acme.fr");
        compte.nom = QStringLiteral(" Jean Dupont\t");
        compte.roleOrg = QStringLiteral("proprietaire");
        compte.organisation = CompteEspace::Organisation{QStringLiteral("Acme"), 1};
        espaces.mettreAJour(compte);
        EspaceConnu e = *espaces.espace(QStringLiteral("u1"));
        QCOMPARE(e.nomCompte, QStringLiteral("Jean Dupont"));
        QCOMPARE(e.nomEspace, QStringLiteral("Acme"));
        QCOMPARE(e.roleOrg, std::optional<QString>(QStringLiteral("proprietaire")));
        QVERIFY(!e.equipe);
        QCOMPARE(b.fichiers->ecritures, ecritures + 1);
        QCOMPARE(b.relu()->espaces[0], e);

        espaces.mettreAJour(compte);
        QCOMPARE(b.fichiers->ecritures, ecritures + 1);

        compte.organisation->membres = 2;
        espaces.mettreAJour(compte);
        QVERIFY(espaces.espace(QStringLiteral("u1"))->equipe);
        QCOMPARE(b.fichiers->ecritures, ecritures + 2);

        espaces.marquerDeconnecte(QStringLiteral("u1"), true);
        espaces.marquerDeconnecte(QStringLiteral("u1"), true);
        espaces.marquerDeconnecte(QStringLiteral("zz"), true);
        QVERIFY(b.relu()->espaces[0].deconnecte);
        QCOMPARE(b.fichiers->ecritures, ecritures + 3);
        // A refresh means the account is signed in again.
        espaces.mettreAJour(compte);
        QVERIFY(!espaces.espace(QStringLiteral("u1"))->deconnecte);
        QCOMPARE(b.fichiers->ecritures, ecritures + 4);
        QCOMPARE(changements.count(), 4);
    }

    void equipe_data()
    {
        QTest::addColumn<qint64>("membres"); // -1: no organisation
        QTest::addColumn<QString>("role");   // empty: no role
        QTest::addColumn<bool>("equipe");
        QTest::newRow("seul et propriétaire") << qint64(1) << QStringLiteral("proprietaire") << false;
        QTest::newRow("plusieurs membres") << qint64(3) << QString() << true;
        QTest::newRow("commercial sans organisation") << qint64(-1) << QStringLiteral("commercial") << true;
        QTest::newRow("manager seul") << qint64(1) << QStringLiteral("manager") << true;
        QTest::newRow("rien") << qint64(-1) << QString() << false;
    }
    void equipe()
    {
        QFETCH(qint64, membres);
        QFETCH(QString, role);
        QFETCH(bool, equipe);
        Banc b;
        b.configComplete = false;
        Espaces &espaces = b.ouvrir();
        espaces.activer(QStringLiteral("u1"));
        CompteEspace compte;
        compte.id = QStringLiteral("u1");
        if (membres >= 0)
            compte.organisation = CompteEspace::Organisation{QStringLiteral("Acme"), membres};
        if (!role.isEmpty())
            compte.roleOrg = role;
        espaces.mettreAJour(compte);
        QCOMPARE(espaces.espace(QStringLiteral("u1"))->equipe, equipe);
    }

    void oublier()
    {
        Banc b;
        ecrireFichier(b.registre(), json("{'actif':'u1','espaces':[{'id':'u1'},{'id':'u2'},{'id':'u1','email':'double'}]}"));
        Espaces &espaces = b.ouvrir();
        const int ecritures = b.fichiers->ecritures;
        espaces.oublier(QStringLiteral("u1"));
        QCOMPARE(espaces.registre().espaces.size(), 1);
        QCOMPARE(espaces.registre().espaces[0].id, QStringLiteral("u2"));
        QCOMPARE(espaces.registre().actif, std::nullopt);
        QCOMPARE(espaces.dossierActif(), b.r.racine);
        QCOMPARE(b.relu(), std::optional<RegistreEspaces>(espaces.registre()));
        espaces.oublier(QStringLiteral("zz"));
        QCOMPARE(b.fichiers->ecritures, ecritures + 2);
    }

    void plusRecent_data()
    {
        QTest::addColumn<QList<int>>("heures"); // -1: never opened
        QTest::addColumn<int>("exclu");         // index, -1: none
        QTest::addColumn<int>("attendu");       // index, -1: none
        QTest::newRow("aucun") << QList<int>{} << -1 << -1;
        QTest::newRow("sans dates, le premier") << QList<int>{-1, -1, -1} << -1 << 0;
        QTest::newRow("sans dates, le premier non exclu") << QList<int>{-1, -1} << 0 << 1;
        QTest::newRow("le plus récent") << QList<int>{8, 11, 9} << -1 << 1;
        QTest::newRow("le plus récent exclu") << QList<int>{8, 11, 9} << 1 << 2;
        QTest::newRow("égalité, le premier") << QList<int>{-1, 10, 10} << -1 << 1;
        QTest::newRow("daté avant non daté") << QList<int>{-1, 7} << -1 << 1;
        QTest::newRow("seul exclu") << QList<int>{7} << 0 << -1;
    }
    void plusRecent()
    {
        QFETCH(QList<int>, heures);
        QFETCH(int, exclu);
        QFETCH(int, attendu);
        Banc b;
        RegistreEspaces r;
        for (int i = 0; i < heures.size(); ++i) {
            r.espaces.append(entree(QStringLiteral("u%1").arg(i), heures[i] < 0 ? std::nullopt
                                                                             : std::optional<QDateTime>(instant.addSecs(3600 * heures[i]))));
        }
        ecrireFichier(b.registre(), r.octetsFichier());
        Espaces &espaces = b.ouvrir();
        QCOMPARE(espaces.registre(), r);
        const std::optional<QString> sauf = exclu < 0 ? std::nullopt : std::optional<QString>(QStringLiteral("u%1").arg(exclu));
        const std::optional<EspaceConnu> e = espaces.plusRecent(sauf);
        QCOMPARE(e ? e->id : QString(), attendu < 0 ? QString() : QStringLiteral("u%1").arg(attendu));
    }

    void libelles_data()
    {
        QTest::addColumn<QString>("nomEspace");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("equipe");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("nomAffiche");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("équipe avec manager") << QStringLiteral(" Acme\n") << QStringLiteral("  jean@acme.fr\t") << true
                                             << QStringLiteral("manager") << QStringLiteral("Acme")
                                             << QStringLiteral("Manager · jean@acme.fr");
        QTest::newRow("équipe sans e-mail") << QString() << QStringLiteral(" ") << true << QStringLiteral("manager")
                                            << QStringLiteral("Mon espace") << QStringLiteral("Manager");
        QTest::newRow("hors équipe") << QStringLiteral(" \n\t") << QStringLiteral(" jean@acme.fr ") << false
                                     << QStringLiteral("manager") << QStringLiteral("Mon espace") << QStringLiteral("jean@acme.fr");
        QTest::newRow("équipe sans rôle") << QStringLiteral("Acme") << QStringLiteral("jean@acme.fr") << true << QString()
                                          << QStringLiteral("Acme") << QStringLiteral("jean@acme.fr");
        QTest::newRow("propriétaire") << QStringLiteral("Acme") << QString() << true << QStringLiteral("proprietaire")
                                      << QStringLiteral("Acme") << QStringLiteral("Propriétaire");
        QTest::newRow("commercial") << QStringLiteral("Acme") << QString() << true << QStringLiteral("commercial")
                                    << QStringLiteral("Acme") << QStringLiteral("Commercial");
        QTest::newRow("rôle inconnu") << QStringLiteral("Acme") << QStringLiteral("x@y.fr") << true << QStringLiteral("stagiaire")
                                      << QStringLiteral("Acme") << QStringLiteral("Membre · x@y.fr");
    }
    void libelles()
    {
        QFETCH(QString, nomEspace);
        QFETCH(QString, email);
        QFETCH(bool, equipe);
        QFETCH(QString, role);
        QFETCH(QString, nomAffiche);
        QFETCH(QString, libelle);
        EspaceConnu e = entree(QStringLiteral("u1"));
        e.nomEspace = nomEspace;
        e.email = email;
        e.equipe = equipe;
        if (!role.isEmpty())
            e.roleOrg = role;
        QCOMPARE(e.nomAffiche(), nomAffiche);
        QCOMPARE(e.libelle(), libelle);
    }

    void libelleAvecLesRolesDeLEquipe()
    {
        Espaces::Contexte c;
        c.racine = Racine().racine;
        c.voisins.libellerRole = [](const std::optional<QString> &role) { return QStringLiteral("Role ") + role.value_or(QString()); };
        Espaces espaces(c);
        EspaceConnu e = entree(QStringLiteral("u1"));
        e.equipe = true;
        e.roleOrg = QStringLiteral("manager");
        e.email = QStringLiteral("a@b.fr");
        QCOMPARE(espaces.libelle(e), QStringLiteral("Role manager · a@b.fr"));
    }

    void reglagesNouvelEspace()
    {
        Reglages r;
        r.onboarde = true;
        r.commercial = Commercial{QStringLiteral("Jean"), QStringLiteral("Dupont"), QStringLiteral("Directeur"),
                                  QStringLiteral("jean@acme.fr"), QStringLiteral("challenger")};
        r.langue = QStringLiteral("en");
        r.methode = QStringLiteral("bant");
        r.modeles.live = QStringLiteral("autre");
        r.souffleur.theme = QStringLiteral("clair");
        r.audio.source = QStringLiteral("micro");
        r.zivel.memoire = false;
        r.enregistrement.actif = false;
        r.enregistrement.mention = QStringLiteral("Recorded.");
        r.discret = false;
        r.relais = QStringLiteral("https://relais.example");
        r.conservationMois = 6;
        r.transcription.service = QStringLiteral("deepgram");
        r.offreAffichee = QStringLiteral("*");
        r.offreConfig = QStringLiteral("of_1");
        r.email.client = QStringLiteral("gmail");
        r.prospectsAgenda = false;
        r.demarrageVisio = false;
        r.aidesTempsReelReunion = true;
        r.aidesTempsReelVente = false;
        r.enrichirProspects = false;

        const Reglages n = Espaces::reglagesNouvelEspace(r);
        Reglages attendu = r;
        attendu.onboarde = false;
        attendu.commercial.role.clear();
        attendu.commercial.email.clear();
        attendu.methode = Reglages().methode;
        attendu.conservationMois.reset();
        attendu.offreAffichee.clear();
        attendu.offreConfig.clear();
        attendu.discretChoisi = true;
        QCOMPARE(n, attendu);
    }
};

QTEST_GUILESS_MAIN(TstEspaces)
#include "tst_espaces.moc"
