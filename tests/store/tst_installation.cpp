#include "BancStore.h"
#include "../engine/ReferentielTest.h"
#include "model/method/ModeleDeroule.h"
#include "store/StoreInstallation.h"
#include "support/Identifiants.h"
#include "support/PlanificateurManuel.h"
#include "toasts/Toasts.h"

#include <QTest>

using namespace bancStore;
using namespace std::chrono_literals;
using kvtest::ids;
using referentielTest::Installe;

namespace {

/// A method of an offer with one step of its own and an objection of it.
FrameworkVente methode(const QString &id, const std::optional<QString> &offre, bool parDefaut = false, bool actif = true)
{
    FrameworkVente f;
    f.id = id;
    f.nom = QStringLiteral("Méthode ") + id;
    f.methode = QStringLiteral("perso");
    f.offreId = offre;
    f.parDefaut = parDefaut;
    f.actif = actif;
    f.creeLe = f.majLe = QStringLiteral("2026-01-01T09:00:00.000Z");
    EtapeFramework e;
    e.id = QStringLiteral("e1");
    e.nom = QStringLiteral("Écoute");
    e.objectif = QStringLiteral("Faire parler le client.");
    ObjectionEtape o;
    o.texte = QStringLiteral("On a déjà un prestataire.");
    o.reponse = QStringLiteral("Qu'est-ce qui vous manque avec lui ?");
    e.objections = {o};
    f.etapes = {e};
    return f;
}

void langue(Banc &b, const char *code)
{
    b.voisins([code](VoisinsStore &v) { v.langue = [code] { return QString::fromLatin1(code); }; });
}

/// Offers A and B, A displayed, onboarding finished; the methods given.
void espace(Banc &b, const QList<FrameworkVente> &frameworks, const QString &methodeReglages = QStringLiteral("aucune"))
{
    langue(b, "fr");
    b.etat([&](Etat &e) {
        e.offres = {lire<OffreVente>("{\"id\":\"of_a\"}"), lire<OffreVente>("{\"id\":\"of_b\"}")};
        e.reglages.offreAffichee = QStringLiteral("of_a");
        e.reglages.onboarde = true;
        e.reglages.methode = methodeReglages;
        e.frameworks = frameworks;
    });
}

const FrameworkVente &stocke(const Banc &b, const QString &id)
{
    for (const FrameworkVente &f : b.store.etat().frameworks) {
        if (f.id == id)
            return f;
    }
    qFatal("méthode absente");
}

/// The id of the current offer's active method; empty when it has none.
QString idActif(const Banc &b)
{
    const std::optional<FrameworkVente> f = b.store.frameworkActif();
    return f ? f->id : QString();
}

QStringList libellesBibliotheque(const Banc &b, const QString &offre)
{
    QStringList l;
    for (const ObjectionLib &o : b.store.objectionsDeLOffre(offre))
        l.append(o.libelle);
    return l;
}

GrilleQualification grillePerso()
{
    GrilleQualification g;
    g.methode = QStringLiteral("perso");
    g.nom = QStringLiteral("Ma grille");
    ItemQualification i;
    i.id = QStringLiteral("delai");
    i.nom = QStringLiteral("Délai");
    g.items = {i};
    return g;
}

/// The store and the toast queue on a clock of the test's own.
struct BancToasts
{
    Banc b;
    PlanificateurManuel planificateur;
    Toasts toasts{planificateur};

    void appuyerAnnuler()
    {
        QVERIFY(!toasts.toasts().isEmpty());
        toasts.activerAction(toasts.toasts().last().id.toString(QUuid::WithoutBraces));
    }
};

} // namespace

class TstInstallation : public QObject
{
    Q_OBJECT

    std::unique_ptr<Installe> m_referentiel;

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
        m_referentiel = std::make_unique<Installe>(ReferentielVente::Source{
            moteur.appelerJSON(QStringLiteral("donnees")), referentielTest::catalogue(), false, std::nullopt});
        QVERIFY(ModeleDeroule::modele(QStringLiteral("simple")));
    }
    void cleanupTestCase() { m_referentiel.reset(); }

    // ---- Adopting a method ----

    void adopterCompleteEtPointeLesReglages()
    {
        Banc b;
        espace(b, {methode("fa", QStringLiteral("of_a"), true), methode("fb", QStringLiteral("of_b"), true)});
        FrameworkVente nouveau;
        nouveau.nom = QStringLiteral("Cycle MEDDIC");
        nouveau.methode = QStringLiteral("meddic");
        nouveau.actif = false;
        nouveau.etapes = methode("x", std::nullopt).etapes;

        const FrameworkVente s = b.store.adopterFramework(nouveau);
        QVERIFY(s.id.startsWith(QStringLiteral("fw_")));
        QVERIFY(s.actif && s.parDefaut);
        QCOMPARE(s.qualification->methode, QStringLiteral("meddic"));
        QCOMPARE(s.qualification->items, GrilleQualification::modele(QStringLiteral("meddic"))->normalisee().items);
        QCOMPARE(s.deroules.size(), ModeleDeroule::deroules(QStringLiteral("simple")).size());
        for (const DerouleAppel &d : s.deroules)
            QCOMPARE(d.modele, QStringLiteral("simple"));
        QCOMPARE(s.offreId, std::optional<QString>(QStringLiteral("of_a")));
        QCOMPARE(b.store.etat().reglages.methode, s.id);
        QCOMPARE(stocke(b, s.id), s);
        QVERIFY(b.sauvegardesPlanifiees() > 0);
        // The offer has one default now; the other offer keeps its own.
        QCOMPARE(idActif(b), s.id);
        QVERIFY(!stocke(b, "fa").parDefaut);
        QVERIFY(stocke(b, "fb").parDefaut);

        // What the method already has stays.
        FrameworkVente complet = s;
        complet.id.clear();
        complet.qualification = grillePerso();
        complet.deroules = {ModeleDeroule::deroule(QStringLiteral("spin"), QStringLiteral("decouverte"))};
        const FrameworkVente s2 = b.store.adopterFramework(complet);
        QCOMPARE(s2.qualification->items, grillePerso().items);
        QCOMPARE(s2.deroules.size(), 1);
    }

    // ---- A grid on the active method ----

    void appliquerGrille_data()
    {
        QTest::addColumn<QString>("grille");
        QTest::addColumn<QString>("methode");
        QTest::newRow("perso garde la méthode") << "perso" << "perso";
        QTest::newRow("champ devient la méthode") << "champ" << "champ";
        QTest::newRow("bant devient la méthode") << "bant" << "bant";
    }
    void appliquerGrille()
    {
        QFETCH(QString, grille);
        QFETCH(QString, methode);
        Banc b;
        espace(b, {::methode("fa", QStringLiteral("of_a"), true)});
        const FrameworkVente avant = *b.store.frameworkActif();
        GrilleQualification g = grille == QLatin1String("perso") ? grillePerso()
                                                                  : *GrilleQualification::modele(grille);
        b.reinitialiser();

        QCOMPARE(b.store.appliquerGrille(g), std::optional(avant));
        const FrameworkVente &apres = stocke(b, "fa");
        QCOMPARE(apres.methode, methode);
        QCOMPARE(apres.qualification->items, g.normalisee().items);
        // A method without call flows is completed on the way; its steps stay.
        QVERIFY(!apres.deroules.isEmpty());
        QCOMPARE(apres.etapes, avant.etapes);
        QVERIFY(b.sauvegardesPlanifiees() > 0);
    }

    void appliquerGrilleSansMethodeActive()
    {
        Banc b;
        espace(b, {methode("fa", QStringLiteral("of_a"), false), methode("fb", QStringLiteral("of_b"), true)});
        const Etat etat = b.store.etat();
        QVERIFY(!b.store.appliquerGrille(grillePerso()));
        QVERIFY(b.store.etat() == etat);
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    // ---- The undo toast ----

    void annulerUnChangementRemetLAncienneVersion()
    {
        BancToasts t;
        espace(t.b, {methode("fa", QStringLiteral("of_a"), true)});
        const FrameworkVente avant = *t.b.store.appliquerGrille(grillePerso());
        FrameworkVente modifie = stocke(t.b, "fa");
        modifie.etapes[0].nom = QStringLiteral("Autre nom");
        modifie.etapes[0].objectif = QStringLiteral("Autre objectif.");
        t.b.store.enregistrerFramework(modifie);

        installationStore::proposerAnnulationFramework(t.toasts, QStringLiteral("Grille appliquée."), avant,
                                                       std::nullopt, t.b.store);
        const Toasts::Toast toast = t.toasts.toasts().last();
        QCOMPARE(toast.message, QStringLiteral("Grille appliquée."));
        QCOMPARE(toast.genre, Toasts::Ok);
        QCOMPARE(toast.action->libelle, QStringLiteral("Annuler"));
        QVERIFY(!toast.secondaire);
        QVERIFY(!toast.raccourciAnnuler);
        QVERIFY(!t.toasts.annulerDernier());

        t.planificateur.avancer(9s);
        t.appuyerAnnuler();
        const FrameworkVente &restaure = stocke(t.b, "fa");
        QCOMPARE(restaure.etapes, avant.etapes);
        QCOMPARE(restaure.qualification, avant.qualification);
        QCOMPARE(restaure.deroules, avant.deroules);
        QCOMPARE(restaure.creeLe, avant.creeLe);
        QVERIFY(restaure.parDefaut);
        QCOMPARE(t.toasts.nombre(), 1);
        QCOMPARE(t.toasts.toasts().last().message, QStringLiteral("C'est annulé."));
        QCOMPARE(t.toasts.toasts().last().genre, Toasts::Info);
        QVERIFY(!t.toasts.toasts().last().action);
        t.planificateur.avancer(3500ms);
        QCOMPARE(t.toasts.nombre(), 0);
    }

    void annulerUneCreation_data()
    {
        QTest::addColumn<QString>("methodeAvant");
        QTest::newRow("réglages sans méthode") << "aucune";
        QTest::newRow("réglages sur la méthode d'avant") << "fa";
    }
    void annulerUneCreation()
    {
        QFETCH(QString, methodeAvant);
        BancToasts t;
        espace(t.b, {methode("fa", QStringLiteral("of_a"), true), methode("fb", QStringLiteral("of_b"), true)},
               methodeAvant);
        FrameworkVente modele = FrameworkVente::etapesParDefaut(QStringLiteral("bant"), false);
        modele.parDefaut = false;
        const FrameworkVente cree = t.b.store.adopterFramework(modele);
        QVERIFY(!stocke(t.b, "fa").parDefaut);
        installationStore::proposerAnnulationFramework(t.toasts, QStringLiteral("Votre cycle est prêt."), std::nullopt,
                                                       cree.id, t.b.store);
        t.b.reinitialiser();

        t.appuyerAnnuler();
        QCOMPARE(ids(t.b.store.etat().frameworks), (QStringList{"fa", "fb"}));
        QCOMPARE(t.b.store.etat().reglages.methode, methodeAvant);
        // The method the adoption had replaced is the offer's method again.
        QCOMPARE(idActif(t.b), QStringLiteral("fa"));
        QVERIFY(stocke(t.b, "fb").parDefaut);
        QVERIFY(t.b.sauvegardesPlanifiees() > 0);
        QCOMPARE(t.toasts.toasts().last().message, QStringLiteral("C'est annulé."));
    }

    void restaurerSansMemoireDeLAdoption()
    {
        // As after a restart, or a method created by another path.
        Banc b;
        FrameworkVente cree = methode("fw_cree", QStringLiteral("of_a"), true);
        espace(b, {methode("fa", QStringLiteral("of_a")), cree, cree}, QStringLiteral("fw_cree"));
        b.store.restaurerFramework(std::nullopt, QStringLiteral("fw_cree"));
        QCOMPARE(ids(b.store.etat().frameworks), QStringList{"fa"});
        QCOMPARE(b.store.etat().reglages.methode, QStringLiteral("aucune"));
        QVERIFY(!b.store.frameworkActif());
        QVERIFY(b.sauvegardesPlanifiees() > 0);

        // Neither a previous version nor an id: nothing at all.
        b.reinitialiser();
        const Etat etat = b.store.etat();
        b.store.restaurerFramework(std::nullopt, std::nullopt);
        QVERIFY(b.store.etat() == etat);
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    void lAnnulationExpireEtNeSuitPasUnAutreEspace()
    {
        BancToasts t;
        espace(t.b, {methode("fa", QStringLiteral("of_a"), true)});
        const FrameworkVente cree = t.b.store.adopterFramework(methode("", std::nullopt));
        installationStore::proposerAnnulationFramework(t.toasts, QStringLiteral("Prêt."), std::nullopt, cree.id,
                                                       t.b.store);
        t.planificateur.avancer(10s);
        QCOMPARE(t.toasts.nombre(), 0);

        installationStore::proposerAnnulationFramework(t.toasts, QStringLiteral("Prêt."), std::nullopt, cree.id,
                                                       t.b.store);
        Etat autre;
        autre.frameworks = {cree};
        t.b.store.ouvrirEspace(t.b.dossier.fichier(QStringLiteral("autre.json")), autre);
        t.appuyerAnnuler();
        QCOMPARE(ids(t.b.store.etat().frameworks), QStringList{cree.id});
        QCOMPARE(t.toasts.toasts().last().message,
                 QStringLiteral("Rien à annuler : un autre espace de travail est ouvert."));
    }

    // ---- An active method for the current offer ----

    void assurerFrameworkOffre_data()
    {
        QTest::addColumn<bool>("droits");
        QTest::addColumn<bool>("onboarde");
        QTest::addColumn<QString>("methodeReglages");
        QTest::addColumn<QString>("attendu"); // "" nothing, "defaut:<id>", "cree"
        QTest::newRow("sans droits") << false << true << "spin" << "";
        QTest::newRow("avant la fin de l'accueil") << true << false << "spin" << "";
        QTest::newRow("méthode du réglage rendue par défaut") << true << true << "fa" << "defaut:fa";
        QTest::newRow("méthode du réglage inactive") << true << true << "fi" << "";
        QTest::newRow("méthode du réglage d'une autre offre") << true << true << "fb2" << "";
        QTest::newRow("méthode de vente connue") << true << true << "spin" << "cree";
        QTest::newRow("méthode perso") << true << true << "perso" << "";
    }
    void assurerFrameworkOffre()
    {
        QFETCH(bool, droits);
        QFETCH(bool, onboarde);
        QFETCH(QString, methodeReglages);
        QFETCH(QString, attendu);
        Banc b;
        FrameworkVente fa = methode("fa", QStringLiteral("of_a"));
        fa.methode.clear();
        espace(b,
               {fa, methode("fi", QStringLiteral("of_a"), false, false), methode("fb", QStringLiteral("of_b"), true),
                methode("fb2", QStringLiteral("of_b"))},
               methodeReglages);
        b.etat([&](Etat &e) { e.reglages.onboarde = onboarde; });
        const Etat etat = b.store.etat();

        const std::optional<Store::AssuranceFramework> r = b.store.assurerFrameworkOffre(droits);
        if (attendu.isEmpty()) {
            QVERIFY(!r);
            QVERIFY(b.store.etat() == etat);
            QCOMPARE(b.sauvegardesPlanifiees(), 0);
            return;
        }
        QVERIFY(r);
        QCOMPARE(idActif(b), r->id);
        QVERIFY(stocke(b, "fb").parDefaut);
        if (attendu == QLatin1String("cree")) {
            QVERIFY(r->cree);
            QCOMPARE(b.store.etat().reglages.methode, r->id);
            QCOMPARE(stocke(b, r->id).nom, QStringLiteral("Framework SPIN"));
            QCOMPARE(stocke(b, r->id).offreId, std::optional<QString>(QStringLiteral("of_a")));
        } else {
            QVERIFY(!r->cree);
            QCOMPARE(r->id, attendu.mid(7));
            QCOMPARE(stocke(b, r->id).methode, QStringLiteral("perso"));
            QCOMPARE(b.store.etat().reglages.methode, methodeReglages);
        }
        // Once the offer has its method, a second run does nothing.
        b.reinitialiser();
        QVERIFY(!b.store.assurerFrameworkOffre(droits));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    void completerFrameworkActif()
    {
        Banc b;
        espace(b, {methode("fa", QStringLiteral("of_a"), true)});
        QVERIFY(!b.store.completerFrameworkActif(false));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QCOMPARE(b.store.completerFrameworkActif(true), std::optional<QString>(QStringLiteral("fa")));
        QVERIFY(!stocke(b, "fa").deroules.isEmpty());
        QVERIFY(stocke(b, "fa").qualification);
        b.reinitialiser();
        QVERIFY(!b.store.completerFrameworkActif(true));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    // ---- Typical objections of the steps in the library ----

    void importerObjectionsDuCycle()
    {
        Banc b;
        FrameworkVente f = FrameworkVente::etapesParDefaut(QStringLiteral("bant"), false);
        f.id = QStringLiteral("fw_bant");
        f.offreId = QStringLiteral("of_a");
        // The same objection in two steps counts once.
        f.etapes[3].objections.append(f.etapes[0].objections.at(0));
        espace(b, {f});
        b.etat([](Etat &e) {
            e.objections = {lire<ObjectionLib>("{\"id\":\"ob_1\",\"libelle\":\"C’est  TROP cher.\",\"offreId\":\"of_a\"}"),
                            lire<ObjectionLib>("{\"id\":\"ob_2\",\"libelle\":\"Je vais y réfléchir.\",\"offreId\":\"of_b\"}")};
        });

        QCOMPARE(b.store.importerObjectionsDuCycle(true), 3);
        QCOMPARE(libellesBibliotheque(b, "of_a"),
                 (QStringList{"C’est  TROP cher.", "Envoyez-moi une documentation.",
                              "Je ne suis pas sûr que ça marche chez nous.", "Je vais y réfléchir."}));
        const ObjectionLib ajoutee = b.store.objectionsDeLOffre(QStringLiteral("of_a")).at(1);
        QCOMPARE(ajoutee.reponse, f.etapes[0].objections.at(0).reponse);
        QCOMPARE(ajoutee.categorie, QStringLiteral("autre"));
        QVERIFY(ajoutee.id.startsWith(QStringLiteral("ob_")));
        QCOMPARE(ajoutee.offreId, std::optional<QString>(QStringLiteral("of_a")));
        QCOMPARE(libellesBibliotheque(b, "of_b"), QStringList{"Je vais y réfléchir."});
        // The method itself is not touched.
        QCOMPARE(stocke(b, "fw_bant"), f);

        // Again, or with the interface in English: nothing more.
        b.reinitialiser();
        QCOMPARE(b.store.importerObjectionsDuCycle(true), 0);
        langue(b, "en");
        QCOMPARE(b.store.importerObjectionsDuCycle(true), 0);
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    void importerSansDroitsOuAvantLAccueil()
    {
        Banc b;
        espace(b, {methode("fa", QStringLiteral("of_a"), true)});
        QCOMPARE(b.store.importerObjectionsDuCycle(false), 0);
        b.etat([](Etat &e) { e.reglages.onboarde = false; });
        QCOMPARE(b.store.importerObjectionsDuCycle(true), 0);
        QVERIFY(b.store.etat().objections.isEmpty());
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    // ---- What the start-up and each synchronisation run ----

    void preparerMethodeOffre()
    {
        Banc b;
        espace(b, {methode("fb", QStringLiteral("of_b"), true)}, QStringLiteral("meddic"));
        b.store.preparerMethodeOffre(true);

        const std::optional<FrameworkVente> actif = b.store.frameworkActif();
        QVERIFY(actif);
        QCOMPARE(actif->nom, QStringLiteral("Framework MEDDIC"));
        QCOMPARE(b.store.etat().reglages.methode, actif->id);
        QVERIFY(!actif->deroules.isEmpty());
        QCOMPARE(actif->qualification->methode, QStringLiteral("meddic"));
        QCOMPARE(libellesBibliotheque(b, "of_a").size(), 4);
        QVERIFY(b.store.objectionsDeLOffre(QStringLiteral("of_b")).isEmpty());
        QVERIFY(stocke(b, "fb").parDefaut);

        // Idempotent: a second start-up changes and saves nothing.
        b.reinitialiser();
        const Etat etat = b.store.etat();
        b.store.preparerMethodeOffre(true);
        QVERIFY(b.store.etat() == etat);
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }

    void preparerNeFaitRienSansDroitsNiAvantLAccueil_data()
    {
        QTest::addColumn<bool>("droits");
        QTest::addColumn<bool>("onboarde");
        QTest::newRow("membre sans droits") << false << true;
        QTest::newRow("accueil pas fini") << true << false;
    }
    void preparerNeFaitRienSansDroitsNiAvantLAccueil()
    {
        QFETCH(bool, droits);
        QFETCH(bool, onboarde);
        Banc b;
        // A method without flows whose objections are not in the library:
        // every step would have something to do.
        espace(b, {methode("fa", QStringLiteral("of_a"), true)}, QStringLiteral("bant"));
        b.etat([&](Etat &e) { e.reglages.onboarde = onboarde; });
        const Etat etat = b.store.etat();
        b.store.preparerMethodeOffre(droits);
        QVERIFY(b.store.etat() == etat);
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
    }
};

QTEST_GUILESS_MAIN(TstInstallation)
#include "tst_installation.moc"
