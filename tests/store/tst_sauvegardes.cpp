#include "MinuteurManuel.h"
#include "ScriptsEssai.h"
#include "engine/Moteur.h"
#include "store/FichiersEspace.h"
#include "store/OperationsEtat.h"
#include "store/Store.h"
#include "store/workspaces/HorodatageFichier.h"
#include "support/EnvironnementTest.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

const QDateTime instant(QDate(2026, 5, 10), QTime(14, 30, 5));

// A store on a file of a temporary workspace, with a pinned clock, its own
// backups folder and a rules engine of the test's choice.
struct Banc
{
    kvtest::DossierTemporaire dossier;
    QString chemin = dossier.fichier(QStringLiteral("Espaces/ws/etat.json"));
    QString sauvegardes = dossier.fichier(QStringLiteral("Espaces/Sauvegardes"));
    std::unique_ptr<Moteur> moteur;
    std::unique_ptr<Store> store;
    int rangements = 0;

    explicit Banc(const QString &script = scriptsEssai::demo)
        : moteur(std::make_unique<Moteur>(SourceScript::texte(script), QStringLiteral("fr")))
    {
        ouvrir();
    }
    void ouvrir()
    {
        store = std::make_unique<Store>(chemin, std::make_unique<MinuteurManuel>());
        VoisinsStore v;
        v.horloge = [] { return instant; };
        v.moteur = [this]() -> Moteur & { return *moteur; };
        v.dossierSauvegardes = [this] { return sauvegardes; };
        v.rangerEnregistrements = [this](Store &) { ++rangements; };
        store->definirVoisins(v);
    }
    /// Some data worth keeping, written to disk.
    void remplir()
    {
        store->modifier([](Etat &e) {
            e.zivelMemoire = {QStringLiteral("avant")};
            e.reglages.commercial.prenom = QStringLiteral("Léa");
        });
        store->sauvegarderMaintenant();
    }
    QStringList copies() const
    {
        return QDir(sauvegardes).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
};

template<typename E, typename F>
std::optional<E> erreurDe(F &&f)
{
    try {
        f();
    } catch (const E &e) {
        return e;
    }
    return std::nullopt;
}

} // namespace

class TstSauvegardes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- Export and import ----

    void exportPuisImportRendLeMemeEtat()
    {
        Banc b;
        b.remplir();
        b.store->modifier([](Etat &e) { e.frameworkIgnorees = {QStringLiteral("a/b")}; });
        const Etat avant = b.store->etat();
        const std::optional<QByteArray> document = b.store->exporterSauvegarde();
        QVERIFY(document);
        QVERIFY(document->contains("\n  \"")); // indented
        QVERIFY(document->contains("\"a/b\"")); // slashes left as they are
        QVERIFY(document->indexOf("\"appels\"") < document->indexOf("\"contacts\"")); // keys sorted

        Banc autre;
        autre.store->importerSauvegarde(*document);
        QCOMPARE(autre.store->etat(), avant);
        QVERIFY(!autre.store->modifie());
        QCOMPARE(*Etat::lire(contenu(autre.chemin)), avant); // written at once
        QCOMPARE(autre.rangements, 1);
    }

    void importRemplaceToutEtatDontLesReglages()
    {
        Banc b;
        b.remplir();
        b.store->importerSauvegarde("{\"contacts\":[{\"id\":\"ct_1\"}]}");
        QCOMPARE(b.store->etat().contacts.size(), 1);
        QCOMPARE(b.store->etat().contacts[0].id, QStringLiteral("ct_1"));
        QCOMPARE(b.store->etat().reglages, Reglages::parDefaut());
        QVERIFY(b.store->etat().zivelMemoire.isEmpty());
        // "reglages" of any kind passes the shape check, then reads tolerantly.
        b.store->importerSauvegarde("{\"reglages\":\"texte\"}");
        QCOMPARE(b.store->etat(), Etat::initial());
    }

    void importRefuse_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message");
        const QString pasJSON = QStringLiteral("Ce fichier n'est pas un JSON valide.");
        const QString pasSauvegarde = QStringLiteral("Ce fichier ne ressemble pas à une sauvegarde Korvalis.");
        QTest::newRow("tableau") << QByteArray("[1,2]") << pasJSON;
        QTest::newRow("nombre") << QByteArray("3") << pasJSON;
        QTest::newRow("pas du JSON") << QByteArray("{pas du json") << pasJSON;
        QTest::newRow("vide") << QByteArray() << pasJSON;
        QTest::newRow("contacts en objet") << QByteArray("{\"contacts\":{}}") << pasSauvegarde;
        QTest::newRow("objet quelconque") << QByteArray("{\"nom\":\"x\"}") << pasSauvegarde;
    }

    void importRefuse()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        Banc b;
        b.remplir();
        const QByteArray fichierAvant = contenu(b.chemin);
        const Etat avant = b.store->etat();
        const auto e = erreurDe<ErreurStore>([&] { b.store->importerSauvegarde(document); });
        QVERIFY(e);
        QCOMPARE(e->message(), message);
        QCOMPARE(b.store->etat(), avant);
        QVERIFY(!b.store->modifie());
        QCOMPARE(contenu(b.chemin), fichierAvant);
        QVERIFY(b.copies().isEmpty());
    }

    // ---- Copy kept before a whole replacement ----

    void copieDateeAvantImportEtDemo()
    {
        Banc b;
        b.remplir();
        const Etat avant = b.store->etat();
        const QString copie = b.store->importerSauvegarde("{\"contacts\":[]}");
        const QString attendu = QStringLiteral("avant-import-") + horodatageFichier(instant);
        QCOMPARE(QFileInfo(copie).fileName(), attendu);
        // The copy is itself a backup the user can import back.
        Banc relecture;
        relecture.store->importerSauvegarde(contenu(QDir(copie).filePath(QStringLiteral("etat.json"))));
        QCOMPARE(relecture.store->etat(), avant);

        // A second replacement in the same second never overwrites the first copy.
        b.remplir();
        b.store->importerSauvegarde("{\"contacts\":[]}");
        b.remplir();
        b.store->chargerEtatDemo();
        QCOMPARE(b.copies(), (QStringList{QStringLiteral("avant-demo-") + horodatageFichier(instant), attendu,
                                          attendu + QStringLiteral("-2")}));
    }

    void rienAGarderPasDeCopie()
    {
        Banc b; // initial state: nothing worth keeping
        QVERIFY(b.store->importerSauvegarde("{\"contacts\":[]}").isEmpty());
        Store memoire; // no file: nothing on disk to protect
        memoire.modifier([](Etat &e) { e.zivelMemoire = {QStringLiteral("x")}; });
        memoire.importerSauvegarde("{\"contacts\":[]}");
        QVERIFY(b.copies().isEmpty());
    }

    void copieImpossibleRienNEstRemplace()
    {
        Banc b;
        b.remplir();
        QVERIFY(ecrire(b.sauvegardes, "un fichier à la place du dossier"));
        const Etat avant = b.store->etat();
        const QByteArray fichierAvant = contenu(b.chemin);
        const auto e = erreurDe<ErreurStore>([&] { b.store->importerSauvegarde("{\"contacts\":[]}"); });
        QVERIFY(e);
        QVERIFY(e->message().startsWith(QStringLiteral("La copie de sécurité des données actuelles n'a pas pu être enregistrée")));
        QVERIFY(e->message().endsWith(QStringLiteral("rien n'a été remplacé.")));
        QCOMPARE(b.store->etat(), avant);
        QCOMPARE(contenu(b.chemin), fichierAvant);
        QVERIFY(erreurDe<ErreurStore>([&] { b.store->chargerEtatDemo(); }));
        QCOMPARE(b.store->etat(), avant);
    }

    // ---- Demo state ----

    void etatDemoToujoursOnboarde()
    {
        Banc b;
        b.store->chargerEtatDemo();
        QVERIFY(b.store->etat().reglages.onboarde);
        QCOMPARE(b.store->etat().zivelMemoire, QStringList{QStringLiteral("demo")});
        QCOMPARE(Etat::lire(contenu(b.chemin))->contacts.size(), 1);
        QCOMPARE(b.rangements, 1);
    }

    void etatDemoEchecMoteur_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("detail");
        QTest::newRow("pas de texte") << scriptsEssai::demoNombre << int(ErreurMoteur::Genre::Decodage)
                                      << QStringLiteral("Moteur.etatDemo n'a pas rendu de texte JSON.");
        QTest::newRow("fonction absente") << scriptsEssai::sansDemo << int(ErreurMoteur::Genre::Js) << QString();
        QTest::newRow("script non chargé") << QStringLiteral("var = ;") << int(ErreurMoteur::Genre::Chargement)
                                           << QString();
    }

    void etatDemoEchecMoteur()
    {
        QFETCH(QString, script);
        QFETCH(int, genre);
        QFETCH(QString, detail);
        Banc b(script);
        b.remplir();
        const Etat avant = b.store->etat();
        const auto e = erreurDe<ErreurMoteur>([&] { b.store->chargerEtatDemo(); });
        QVERIFY(e);
        QCOMPARE(int(e->genre()), genre);
        if (!detail.isEmpty())
            QCOMPARE(e->detail(), detail);
        QCOMPARE(b.store->etat(), avant);
        QVERIFY(b.copies().isEmpty());
        QCOMPARE(b.rangements, 0);
    }

    // ---- Workspace switch ----

    void ouvrirEspaceSansFichierLeCreeAussitot()
    {
        Banc b;
        b.store->modifier([](Etat &e) { e.zivelMemoire = {QStringLiteral("ancien")}; });
        const QString nouveau = b.dossier.fichier(QStringLiteral("Espaces/autre/etat.json"));
        Etat depart;
        depart.migrationProfils = QStringLiteral("depart");
        b.store->ouvrirEspace(nouveau, depart);
        // The change still in its delay reached the old file first.
        QCOMPARE(Etat::lire(contenu(b.chemin))->zivelMemoire, QStringList{QStringLiteral("ancien")});
        QCOMPARE(b.store->fichier(), nouveau);
        QCOMPARE(b.store->etat(), depart);
        QCOMPARE(*Etat::lire(contenu(nouveau)), depart);
        QVERIFY(!b.store->modifie());
        QVERIFY(b.store->erreurSauvegarde().isEmpty());

        const QString troisieme = b.dossier.fichier(QStringLiteral("Espaces/t/etat.json"));
        b.store->ouvrirEspace(troisieme);
        QCOMPARE(*Etat::lire(contenu(troisieme)), Etat::initial());
    }

    void ouvrirEspaceExistantIgnoreLeDepart()
    {
        Banc b;
        b.remplir();
        const Etat ecrit = b.store->etat();
        Banc autre;
        Etat depart;
        depart.migrationProfils = QStringLiteral("depart");
        autre.store->ouvrirEspace(b.chemin, depart);
        QCOMPARE(autre.store->etat(), ecrit);
        QVERIFY(!autre.store->modifie());
        // Later saves go to the new file only.
        autre.store->modifier([](Etat &e) { e.migrationProfils = QStringLiteral("suite"); });
        autre.store->sauvegarderMaintenant();
        QCOMPARE(Etat::lire(contenu(b.chemin))->migrationProfils, QStringLiteral("suite"));
        QVERIFY(!QFile::exists(autre.chemin));
    }

    // ---- Local data emptied before a reload ----

    void viderDonneesLocalesGardeLePersonnel()
    {
        Etat e;
        e.questionsFavorites.append(*QuestionFavorite::depuisJSON(*analyserJSON("{\"id\":\"qf_1\",\"texte\":\"Q\"}")));
        e.objectifs.append(*ObjectifLocal::depuisJSON(*analyserJSON("{\"id\":\"ob_1\"}")));
        e.tachesReunion.append(*TacheReunion::depuisJSON(*analyserJSON("{\"id\":\"t1\",\"texte\":\"T\"}")));
        e.zivelMemoire = {QStringLiteral("m")};
        e.zivelMemoireOffres.insert(QStringLiteral("of_1"), {QStringLiteral("m")});
        e.contacts.append(*Contact::depuisJSON(*analyserJSON("{\"id\":\"ct_1\"}")));
        e.reglages.offreAffichee = QStringLiteral("*");
        e.reglages.offreConfig = QStringLiteral("of_1");
        e.reglages.onboarde = true;
        e.migrationProfils = QStringLiteral("fait");
        Etat attendu = e;
        attendu.contacts.clear();
        attendu.zivelMemoireOffres.clear();
        attendu.reglages.offreAffichee.clear();
        attendu.reglages.offreConfig.clear();
        operationsEtat::viderDonneesLocales(e);
        QCOMPARE(e, attendu);
    }

    // ---- Team rights ----

    void droitsEquipe_data()
    {
        QTest::addColumn<bool>("voisin");
        QTest::addColumn<bool>("client");
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<bool>("session");
        QTest::addColumn<bool>("responsable");
        QTest::addColumn<bool>("organisation");
        QTest::addColumn<bool>("droits");
        QTest::addColumn<bool>("membre");
        QTest::newRow("aucun compte") << false << false << false << false << false << false << true << false;
        QTest::newRow("sans backend") << true << false << false << true << false << true << true << false;
        QTest::newRow("déconnecté") << true << true << false << false << false << true << true << false;
        QTest::newRow("manager") << true << true << false << true << true << true << true << false;
        QTest::newRow("membre") << true << true << false << true << false << true << false << true;
        QTest::newRow("sans rôle ni organisation") << true << true << false << true << false << false << false << false;
        QTest::newRow("simulation") << true << false << true << true << false << true << false << true;
    }

    void droitsEquipe()
    {
        QFETCH(bool, voisin);
        QFETCH(bool, client);
        QFETCH(bool, simulation);
        QFETCH(bool, session);
        QFETCH(bool, responsable);
        QFETCH(bool, organisation);
        QFETCH(bool, droits);
        QFETCH(bool, membre);
        Store store;
        if (voisin) {
            VoisinsStore v;
            v.compte = [=] { return CompteStore{client, simulation, session, responsable, organisation}; };
            store.definirVoisins(v);
        }
        QCOMPARE(store.droitsReglagesEquipe(), droits);
        QCOMPARE(store.estMembreEquipe(), membre);
        QCOMPARE(Store::libellePartageOffre(droits),
                 droits ? QStringLiteral("Partagé avec l'équipe") : QStringLiteral("Réglé par votre manager"));
    }

    // ---- Files named after identifiers ----

    void nomsSurs_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("sur");
        QTest::newRow("identifiant") << "ap_abc123def456" << true;
        QTest::newRow("point-point") << ".." << false;
        QTest::newRow("point") << "." << false;
        QTest::newRow("vide") << "" << false;
        QTest::newRow("barre") << "../etat" << false;
        QTest::newRow("absolu") << "/tmp/x" << false;
        QTest::newRow("contre-barre") << "..\\x" << false;
        QTest::newRow("nul") << QStringLiteral("a%1b").arg(QChar(0)) << false;
        QTest::newRow("points dans le nom") << "a..b" << true;
    }

    void nomsSurs()
    {
        QFETCH(QString, nom);
        QFETCH(bool, sur);
        QCOMPARE(fichiersEspace::nomSur(nom), sur);
    }

    void enregistrementsSupprimesSansSortirDuDossier()
    {
        kvtest::DossierTemporaire d;
        const QString espace = d.fichier(QStringLiteral("ws"));
        const QString enr = fichiersEspace::dossierEnregistrements(espace);
        QVERIFY(ecrire(enr + QStringLiteral("/ap_1.mp4"), "a"));
        QVERIFY(ecrire(fichiersEspace::dossierNonRattaches(espace) + QStringLiteral("/ap_1.mp4"), "b"));
        QVERIFY(ecrire(enr + QStringLiteral("/ap_2.mp4"), "c"));
        // What hostile identifiers would reach: the workspace's own files.
        QVERIFY(ecrire(espace + QStringLiteral("/etat.mp4"), "garde"));
        QVERIFY(ecrire(espace + QStringLiteral("/.mp4"), "garde"));

        const QSet<QString> refuses = fichiersEspace::supprimerEnregistrements(
            espace, {QStringLiteral("ap_1"), QStringLiteral("../etat"), QStringLiteral(".."), QStringLiteral("absent")});
        QCOMPARE(refuses, (QSet<QString>{QStringLiteral("../etat"), QStringLiteral("..")}));
        QVERIFY(!QFile::exists(enr + QStringLiteral("/ap_1.mp4")));
        QVERIFY(!QFile::exists(fichiersEspace::dossierNonRattaches(espace) + QStringLiteral("/ap_1.mp4")));
        QVERIFY(QFile::exists(enr + QStringLiteral("/ap_2.mp4")));
        QVERIFY(QFile::exists(espace + QStringLiteral("/etat.mp4")));
        QVERIFY(QFile::exists(espace + QStringLiteral("/.mp4")));
    }

    void ressourcesDOffreSansSortirDuDossier()
    {
        kvtest::DossierTemporaire d;
        const QString espace = d.fichier(QStringLiteral("ws"));
        const QString ailleurs = d.fichier(QStringLiteral("ailleurs"));
        QVERIFY(ecrire(espace + QStringLiteral("/Ressources/of_1/doc.pdf"), "x"));
        QVERIFY(ecrire(espace + QStringLiteral("/etat.json"), "{}"));
        QVERIFY(ecrire(ailleurs + QStringLiteral("/precieux.txt"), "x"));
        QVERIFY(QFile::link(ailleurs, espace + QStringLiteral("/Ressources/of_lien")));

        QVERIFY(fichiersEspace::supprimerRessourcesOffre(espace, QStringLiteral("of_1")));
        QVERIFY(!QFile::exists(espace + QStringLiteral("/Ressources/of_1")));
        for (const QString &hostile : {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("../ws"), QString()})
            QVERIFY(!fichiersEspace::supprimerRessourcesOffre(espace, hostile));
        QVERIFY(QFile::exists(espace + QStringLiteral("/etat.json")));
        // A link in the resources folder goes, what it points to stays.
        QVERIFY(fichiersEspace::supprimerRessourcesOffre(espace, QStringLiteral("of_lien")));
        QVERIFY(!QFileInfo(espace + QStringLiteral("/Ressources/of_lien")).isSymLink());
        QVERIFY(QFile::exists(ailleurs + QStringLiteral("/precieux.txt")));
    }
};

QTEST_GUILESS_MAIN(TstSauvegardes)
#include "tst_sauvegardes.moc"
