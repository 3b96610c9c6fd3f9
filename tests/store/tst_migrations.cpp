#include "BancStore.h"
#include "../engine/ReferentielTest.h"
#include "model/method/ContenuBilingue.h"
#include "model/method/ModeleCycle.h"
#include "model/method/ModeleDeroule.h"
#include "ground/PreferencesMemoire.h"
#include "store/MigrationsContenu.h"

#include <QCoreApplication>
#include <QTest>

using namespace bancStore;
using namespace migrationsContenu;
using referentielTest::Installe;

Q_DECLARE_METATYPE(EtapeFramework)
Q_DECLARE_METATYPE(DerouleAppel)
Q_DECLARE_METATYPE(std::optional<DerouleAppel>)
Q_DECLARE_METATYPE(std::optional<GrilleQualification>)

namespace {

/// The data object of the rules script shipped in the program.
JSONValeur donneesLivrees()
{
    Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
    return moteur.appelerJSON(QStringLiteral("donnees"));
}

EtapeFramework ancienneEtapeCycle(int rang)
{
    return ModeleCycle::anciennesEtapes().at(rang).second;
}

EtapeFramework etapeCycleActuelle(const QString &modele, const QString &id, bool anglais)
{
    for (const ModeleCycle &m : anglais ? ModeleCycle::modelesEN() : ModeleCycle::modelesFR()) {
        for (const EtapeFramework &e : m.etapes) {
            if (m.id == modele && e.id == id)
                return e;
        }
    }
    qFatal("étape de modèle absente");
}

/// A flow as the earlier template gave it.
DerouleAppel ancienDeroule(const QString &modele, const QString &type)
{
    DerouleAppel d;
    d.type = type;
    d.modele = modele;
    d.temps = anciensDeroules().value(modele).value(type);
    if (d.temps.isEmpty())
        qFatal("déroulé ancien absent");
    return d;
}

GrilleQualification ancienneGrille(const QString &methode)
{
    GrilleQualification g;
    g.methode = methode;
    g.nom = methode.toUpper();
    g.items = anciennesGrilles().value(methode);
    return g;
}

QList<ItemQualification> itemsActuels(const QString &methode)
{
    return GrilleQualification::modele(methode)->items;
}

/// A method of before the rewrite, active in the default offer: an unedited
/// earlier cycle stage with weights of its own and one the user edited, an
/// unedited earlier flow and an edited one, the earlier BANT grid.
FrameworkVente methodeAncienne()
{
    FrameworkVente f;
    f.id = QStringLiteral("fw_ancien");
    f.nom = QStringLiteral("Votre Framework");
    f.methode = QStringLiteral("bant");
    f.parDefaut = true;
    f.creeLe = f.majLe = QStringLiteral("2025-10-13T09:00:00.000Z");
    EtapeFramework intacte = ancienneEtapeCycle(0);
    intacte.poids = 45;
    intacte.typesAppel = {QStringLiteral("decouverte")};
    EtapeFramework editee = ancienneEtapeCycle(3);
    editee.questions[0] = QStringLiteral("Qu'est-ce qui vous ferait gagner une heure par jour ?");
    f.etapes = {intacte, editee};
    DerouleAppel decouverte = ancienDeroule(QStringLiteral("simple"), QStringLiteral("decouverte"));
    decouverte.temps[1].criteres.append(QStringLiteral("Budget évoqué"));
    f.deroules = {ancienDeroule(QStringLiteral("simple"), QStringLiteral("prospection")), decouverte};
    f.qualification = ancienneGrille(QStringLiteral("bant"));
    return f;
}

void installer(Banc &b, const FrameworkVente &f, bool onboarde = true)
{
    b.etat([&](Etat &e) {
        e.reglages.onboarde = onboarde;
        e.frameworks = {f};
    });
}

void langue(Banc &b, const char *code)
{
    b.voisins([code](VoisinsStore &v) { v.langue = [code] { return QString::fromLatin1(code); }; });
}

QStringList textesDe(const EtapeFramework &e)
{
    return QStringList{e.nom, e.objectif, e.transition} + e.questions + e.criteres;
}

} // namespace

class TstMigrations : public QObject
{
    Q_OBJECT

    std::unique_ptr<Installe> m_referentiel;

private Q_SLOTS:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        m_referentiel = std::make_unique<Installe>(
            ReferentielVente::Source{donneesLivrees(), referentielTest::catalogue(), false, std::nullopt});
        QVERIFY(!ReferentielVente::partage()->phrasesRecrites().isEmpty());
    }
    void cleanupTestCase() { m_referentiel.reset(); }

    // ---- The earlier contents shipped with the program ----

    void contenusLivresCoherents()
    {
        const auto ref = ReferentielVente::partage();
        // A reworded sentence must not be current anywhere (it would rewrite
        // today's contents) nor be reworded again.
        QSet<QString> actuelles;
        const auto ajouter = [&](const EtapeFramework &e) {
            const QStringList t = textesDe(e);
            actuelles.unite(QSet<QString>(t.cbegin(), t.cend()));
        };
        for (const ContenusLangue *c : {&ref->contenusFR(), &ref->contenusEN()}) {
            for (const auto &types : c->deroules) {
                for (const auto &temps : types)
                    std::for_each(temps.cbegin(), temps.cend(), ajouter);
            }
            for (const auto &items : c->grilles) {
                for (const ItemQualification &i : items)
                    actuelles.unite(QSet<QString>(i.questions.cbegin(), i.questions.cend()));
            }
        }
        for (const auto &[fr, en] : contenuBilingue::pairesEtapes()) {
            ajouter(fr);
            ajouter(en);
        }
        for (auto it = ref->phrasesRecrites().cbegin(); it != ref->phrasesRecrites().cend(); ++it) {
            QVERIFY2(!actuelles.contains(it.key()), qPrintable(it.key()));
            QVERIFY2(!ref->phrasesRecrites().contains(it.value()), qPrintable(it.value()));
            QVERIFY2(actuelles.contains(it.value()), qPrintable(it.value()));
        }

        // Every earlier flow, left as it was, becomes the current flow of its
        // template; every earlier grid is still a built-in one.
        const AnciensDeroules deroules = anciensDeroules();
        QVERIFY(deroules.contains(QStringLiteral("simple")));
        for (auto m = deroules.cbegin(); m != deroules.cend(); ++m) {
            for (auto t = m->cbegin(); t != m->cend(); ++t) {
                const std::optional<DerouleAppel> migre = migrerDeroule(ancienDeroule(m.key(), t.key()));
                QVERIFY2(migre, qPrintable(m.key() + QLatin1Char('/') + t.key()));
                QCOMPARE(*migre, ModeleDeroule::deroule(m.key(), t.key()));
            }
        }
        const AnciennesGrilles grilles = anciennesGrilles();
        QVERIFY(grilles.contains(QStringLiteral("bant")));
        for (auto g = grilles.cbegin(); g != grilles.cend(); ++g)
            QVERIFY(GrilleQualification::modele(g.key()));
    }

    void phraseRecriteAuMotPres()
    {
        const QString ancienne = QStringLiteral("Qu'est-ce qu'il vous faut pour signer ?");
        QCOMPARE(contenuBilingue::phraseRecrite(ancienne),
                 QStringLiteral("Qu'est-ce qu'il vous faut encore pour signer ?"));
        for (const QString &voisine : {ancienne + QLatin1Char(' '), ancienne.toUpper(),
                                       QStringLiteral("Qu’est-ce qu’il vous faut pour signer ?")})
            QCOMPARE(contenuBilingue::phraseRecrite(voisine), voisine);
    }

    void lectureDesTables()
    {
        using J = JSONValeur;
        const J etape = J::objet({{"id", "e1"}, {"nom", "Étape"}, {"poids", 12}});
        const J donnees = J::objet({
            {"PHRASES_RECRITES",
             J::tableau({J::tableau({"a", "b"}), J::tableau({"seul"}), J::tableau({"x", "y", "z"}), "pas un tableau",
                         J::tableau({"p", nullptr, "q"}), J::tableau({"r", ""}), J::tableau({"n", 42}),
                         J::tableau({"a", "c"})})},
            {"CONTENUS_13_OCTOBRE",
             J::objet({{"MODELES_DEROULE",
                        J::tableau({J::objet({{"types", J::objet({{"t", J::tableau({etape})}})}}),
                                    J::objet({{"id", 3}, {"types", J::objet({{"t", J::tableau({etape})}})}}),
                                    J::objet({{"id", "m"}, {"types", J::objet({{"t", J::tableau({"x"})}})}}),
                                    J::objet({{"id", "m"},
                                              {"types", J::objet({{"t", J::tableau({etape, 5, J::objet({})})},
                                                                  {"u", "pas un tableau"}})}}),
                                    J::objet({{"id", "sans_types"}, {"types", J::tableau({})}}), "pas un objet"})},
                       {"GRILLES_QUALIFICATION",
                        J::tableau({J::objet({{"id", "g"}, {"items", J::tableau({J::objet({{"id", "i1"}}), "x"})}}),
                                    J::objet({{"id", "h"}})})}})},
        });

        const ReferentielVente ref(
            ReferentielVente::Source{donnees, referentielTest::catalogue(), false, std::nullopt});
        const QHash<QString, QString> attendues{{"a", "c"}, {"p", "q"}, {"n", "42"}};
        QCOMPARE(ref.phrasesRecrites(), attendues);

        const TablesAnciennes t = TablesAnciennes::depuisDonnees(donnees);
        QCOMPARE(t.deroules.keys().size(), 2);
        const QList<EtapeFramework> temps = t.deroules.value("m").value("t");
        QCOMPARE(temps.size(), 2); // the number is skipped, the empty object reads with its defaults
        QCOMPARE(temps.at(0).poids, 12.0);
        QVERIFY(temps.at(1).id.isEmpty() && temps.at(1).nom.isEmpty());
        QVERIFY(t.deroules.value("m").contains("u"));
        QVERIFY(t.deroules.value("m").value("u").isEmpty());
        QVERIFY(t.deroules.contains("sans_types"));
        QVERIFY(t.deroules.value("sans_types").isEmpty());
        QCOMPARE(t.grilles.value("g").size(), 1);
        QCOMPARE(t.grilles.value("g").at(0).id, QStringLiteral("i1"));
        QVERIFY(t.grilles.contains("h"));
        QVERIFY(t.grilles.value("h").isEmpty());

        for (const J &autre : {J(), J::tableau({donnees}), J::objet({{"CONTENUS_13_OCTOBRE", "texte"}})}) {
            const TablesAnciennes vide = TablesAnciennes::depuisDonnees(autre);
            QVERIFY(vide.deroules.isEmpty() && vide.grilles.isEmpty());
        }
    }

    // ---- Stage equivalence ----

    void etapesEquivalentes_data()
    {
        QTest::addColumn<EtapeFramework>("stockee");
        QTest::addColumn<bool>("equivalente");
        const EtapeFramework base = ancienneEtapeCycle(0);
        const auto variante = [&](const char *nom, bool attendu, const std::function<void(EtapeFramework &)> &changer) {
            EtapeFramework e = base;
            changer(e);
            QTest::newRow(nom) << e << attendu;
        };
        variante("identique", true, [](EtapeFramework &) {});
        variante("nom-casse-accents-espaces", true,
                 [](EtapeFramework &e) { e.nom = QStringLiteral("  DECOUVERTE \t express "); });
        variante("poids-types-phase", true, [](EtapeFramework &e) {
            e.poids = 5;
            e.typesAppel = {QStringLiteral("demo")};
            e.phase = QStringLiteral("closing");
        });
        variante("id-d-objection", true, [](EtapeFramework &e) { e.objections[0].id = QStringLiteral("autre"); });
        variante("autre-id", false, [](EtapeFramework &e) { e.id = QStringLiteral("decouverte2"); });
        variante("question-changee", false, [](EtapeFramework &e) { e.questions[2] += QLatin1Char('!'); });
        variante("questions-permutees", false, [](EtapeFramework &e) { e.questions.swapItemsAt(0, 1); });
        variante("critere-change", false, [](EtapeFramework &e) { e.criteres[0] = e.criteres.at(0).toLower(); });
        variante("reponse-d-objection", false,
                 [](EtapeFramework &e) { e.objections[0].reponse = QStringLiteral("Non."); });
        variante("objection-liee", false,
                 [](EtapeFramework &e) { e.objections[0].objectionId = QStringLiteral("ob_1"); });
        variante("transition", false, [](EtapeFramework &e) { e.transition.clear(); });
    }
    void etapesEquivalentes()
    {
        QFETCH(EtapeFramework, stockee);
        QFETCH(bool, equivalente);
        QCOMPARE(migrationsContenu::etapesEquivalentes(stockee, ancienneEtapeCycle(0)), equivalente);
    }

    void equivalenceApresReformulation()
    {
        // The earlier wording and the current one of the same sentences.
        EtapeFramework ancienne = ancienneEtapeCycle(3);
        EtapeFramework actuelle = ancienne;
        actuelle.objectif = contenuBilingue::phraseRecrite(ancienne.objectif);
        actuelle.questions[1] = contenuBilingue::phraseRecrite(ancienne.questions.at(1));
        QVERIFY(actuelle.objectif != ancienne.objectif && actuelle.questions != ancienne.questions);
        QVERIFY(migrationsContenu::etapesEquivalentes(ancienne, actuelle));
        QVERIFY(migrationsContenu::etapesEquivalentes(actuelle, ancienne));
    }

    // ---- Call flows ----

    void migrationDeroule_data()
    {
        QTest::addColumn<DerouleAppel>("stocke");
        QTest::addColumn<std::optional<DerouleAppel>>("attendu");
        const QString simple = QStringLiteral("simple");
        const QString prospection = QStringLiteral("prospection");
        const DerouleAppel ancien = ancienDeroule(simple, prospection);
        const DerouleAppel actuel = ModeleDeroule::deroule(simple, prospection);
        const std::optional<DerouleAppel> reste;

        QTest::newRow("ancien-intact") << ancien << std::optional(actuel);
        DerouleAppel recase = ancien;
        recase.temps[0].nom = QStringLiteral(" ACCROCHE ");
        recase.temps[1].nom = QStringLiteral("qualification");
        QTest::newRow("noms-recases") << recase << std::optional(actuel);
        QTest::newRow("deja-actuel") << actuel << reste;
        QTest::newRow("ancien-spin") << ancienDeroule("spin", "decouverte")
                                     << std::optional(ModeleDeroule::deroule("spin", "decouverte"));

        // A flow the user changed in any way stays.
        const auto inchange = [&](const char *nom, const DerouleAppel &base,
                                  const std::function<void(DerouleAppel &)> &changer) {
            DerouleAppel d = base;
            changer(d);
            QTest::newRow(nom) << d << reste;
        };
        inchange("question-changee", ancien, [](DerouleAppel &d) {
            d.temps[2].questions[0] = QStringLiteral("Quel jour vous arrange le mieux ?");
        });
        inchange("poids-changes", ancien, [](DerouleAppel &d) {
            d.temps[0].poids = 50;
            d.temps[2].poids = 20;
        });
        inchange("phase-changee", ancien, [](DerouleAppel &d) { d.temps[1].phase = QStringLiteral("decouverte"); });
        inchange("etape-retiree", ancien, [](DerouleAppel &d) { d.temps.removeLast(); });
        inchange("type-sans-ancien-deroule", ancien, [](DerouleAppel &d) { d.type = QStringLiteral("upsell"); });

        // The flow's own settings are the user's: they stay with the new stages.
        DerouleAppel reglages = ancien;
        reglages.objectif = QStringLiteral("Décrocher un rendez-vous qualifié.");
        reglages.phraseCle = QStringLiteral("On gagne une heure par jour.");
        reglages.depart = QStringLiteral("meddic");
        reglages.demo = true;
        DerouleAppel actuelRegle = actuel;
        actuelRegle.objectif = reglages.objectif;
        actuelRegle.phraseCle = reglages.phraseCle;
        actuelRegle.depart = reglages.depart;
        actuelRegle.demo = true;
        QTest::newRow("reglages-du-deroule-gardes") << reglages << std::optional(actuelRegle);

        // Flows kept from a method of before the templates.
        DerouleAppel conserve;
        conserve.type = QStringLiteral("decouverte");
        conserve.modele = QStringLiteral("conserve");
        conserve.temps = FrameworkVente::etapesParDefaut(QStringLiteral("bant"), false).etapes.mid(0, 2);
        conserve.temps[0].poids = 70;
        QTest::newRow("conserve-integre")
            << conserve << std::optional(ModeleDeroule::deroule(simple, QStringLiteral("decouverte")));
        DerouleAppel maison = conserve;
        maison.modele = QStringLiteral("maison");
        maison.temps = {ancienneEtapeCycle(2)};
        QTest::newRow("maison-ancienne-etape")
            << maison << std::optional(ModeleDeroule::deroule(simple, QStringLiteral("decouverte")));
        inchange("maison-etape-propre", maison, [](DerouleAppel &d) {
            EtapeFramework perso;
            perso.id = QStringLiteral("ma_facon");
            perso.nom = QStringLiteral("Ma façon");
            d.temps.append(perso);
        });
        inchange("maison-vide", maison, [](DerouleAppel &d) { d.temps.clear(); });
        inchange("modele-inconnu", conserve, [](DerouleAppel &d) { d.modele = QStringLiteral("ancien_modele"); });
    }
    void migrationDeroule()
    {
        QFETCH(DerouleAppel, stocke);
        QFETCH(std::optional<DerouleAppel>, attendu);
        QCOMPARE(migrerDeroule(stocke), attendu);
    }

    // ---- Grids ----

    void migrationGrille_data()
    {
        QTest::addColumn<std::optional<GrilleQualification>>("stockee");
        QTest::addColumn<std::optional<GrilleQualification>>("attendue");
        const std::optional<GrilleQualification> reste;
        const GrilleQualification bant = ancienneGrille(QStringLiteral("bant"));

        GrilleQualification bantActuelle = bant;
        bantActuelle.items = itemsActuels(QStringLiteral("bant"));
        QTest::newRow("bant-ancienne") << std::optional(bant) << std::optional(bantActuelle);

        GrilleQualification editee = bant;
        editee.items[0].pourquoi = QStringLiteral("Notre seuil : 10 000 €.");
        GrilleQualification editeeActuelle = bantActuelle;
        editeeActuelle.items[0] = editee.items[0];
        QTest::newRow("item-edite-garde") << std::optional(editee) << std::optional(editeeActuelle);

        // An item already carrying the current wording of its question is
        // still the earlier item.
        GrilleQualification reformulee = bant;
        reformulee.items[0].questions[0] = contenuBilingue::phraseRecrite(bant.items[0].questions[0]);
        QVERIFY(reformulee.items[0] != bant.items[0]);
        QTest::newRow("question-deja-reformulee") << std::optional(reformulee) << std::optional(bantActuelle);

        // An item that left the built-in grid stays.
        const GrilleQualification meddic = ancienneGrille(QStringLiteral("meddic"));
        GrilleQualification meddicActuelle = meddic;
        for (ItemQualification &i : meddicActuelle.items) {
            for (const ItemQualification &a : itemsActuels(QStringLiteral("meddic"))) {
                if (a.id == i.id)
                    i = a;
            }
        }
        QCOMPARE(meddicActuelle.items.last().id, QStringLiteral("concurrence"));
        QTest::newRow("meddic-item-retire") << std::optional(meddic) << std::optional(meddicActuelle);

        QTest::newRow("actuelle") << std::optional(bantActuelle) << reste;
        QTest::newRow("sans-grille") << reste << reste;
        GrilleQualification vide = bant;
        vide.items.clear();
        QTest::newRow("sans-items") << std::optional(vide) << reste;
        GrilleQualification champ = bant;
        champ.methode = QStringLiteral("champ");
        QTest::newRow("methode-sans-ancienne") << std::optional(champ) << reste;
    }
    void migrationGrille()
    {
        QFETCH(std::optional<GrilleQualification>, stockee);
        QFETCH(std::optional<GrilleQualification>, attendue);
        QCOMPARE(migrerGrille(stockee), attendue);
    }

    // ---- The active method in the store ----

    void reecritureDuFramework()
    {
        Banc b;
        langue(b, "fr");
        const FrameworkVente avant = methodeAncienne();
        installer(b, avant);

        const std::optional<QString> id = b.store.reecrirePhrasesFramework(true);
        QCOMPARE(id, std::optional(avant.id));
        QVERIFY(b.sauvegardesPlanifiees() > 0);
        QCOMPARE(b.store.etat().frameworks.size(), 1);
        const FrameworkVente apres = b.store.etat().frameworks.at(0);
        QCOMPARE(apres.creeLe, avant.creeLe);
        QVERIFY(apres.majLe > avant.majLe);

        // The unedited cycle stage is today's, with the weight and call types it had.
        EtapeFramework cycle = etapeCycleActuelle(QStringLiteral("vente_courte"), QStringLiteral("decouverte"), false);
        cycle.poids = 45;
        cycle.typesAppel = {QStringLiteral("decouverte")};
        QCOMPARE(apres.etapes.at(0), cycle);
        // The edited one keeps the user's question, its earlier sentences reworded.
        QCOMPARE(apres.etapes.at(1), contenuBilingue::migrerModeleDeroule(avant.etapes.at(1)));
        QCOMPARE(apres.etapes.at(1).objectif,
                 QStringLiteral("Vérifier en deux questions que le rendez-vous vaut le coup des deux côtés."));
        QCOMPARE(apres.etapes.at(1).questions.at(0), avant.etapes.at(1).questions.at(0));

        QCOMPARE(apres.deroules.at(0), ModeleDeroule::deroule(QStringLiteral("simple"), QStringLiteral("prospection")));
        DerouleAppel decouverte = avant.deroules.at(1);
        for (EtapeFramework &e : decouverte.temps)
            e = contenuBilingue::migrerModeleDeroule(e);
        QCOMPARE(apres.deroules.at(1), decouverte);
        QCOMPARE(apres.deroules.at(1).temps.at(0).objectif,
                 QStringLiteral("Poser le cadre de l'appel : durée, objectif, ce qu'on décide à la fin."));
        QCOMPARE(apres.qualification->items, itemsActuels(QStringLiteral("bant")));

        // Once current, the next trigger changes and saves nothing.
        b.reinitialiser();
        const Etat etat = b.store.etat();
        QVERIFY(!b.store.reecrirePhrasesFramework(true));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QVERIFY(b.store.etat() == etat);
    }

    void traductionDansLaLangueDeLInterface()
    {
        Banc b;
        langue(b, "en");
        installer(b, methodeAncienne());
        QVERIFY(b.store.reecrirePhrasesFramework(true));
        const FrameworkVente en = b.store.etat().frameworks.at(0);
        EtapeFramework cycle = etapeCycleActuelle(QStringLiteral("vente_courte"), QStringLiteral("decouverte"), true);
        cycle.poids = 45;
        cycle.typesAppel = {QStringLiteral("decouverte")};
        QCOMPARE(en.etapes.at(0), cycle);
        QCOMPARE(en.nom, QStringLiteral("Your Framework"));
        QCOMPARE(en.deroules.at(0).temps.at(0).nom, QStringLiteral("Hook"));
        QCOMPARE(en.qualification->items.at(1).nom, QStringLiteral("Decision maker"));
        b.reinitialiser();
        QVERIFY(!b.store.reecrirePhrasesFramework(true));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);

        // Back in French, the same method is saved in French again.
        langue(b, "fr");
        QVERIFY(b.store.reecrirePhrasesFramework(true));
        const FrameworkVente fr = b.store.etat().frameworks.at(0);
        QCOMPARE(fr.nom, QStringLiteral("Votre Framework"));
        QCOMPARE(fr.etapes.at(0).nom, QStringLiteral("Découverte express"));
        QCOMPARE(fr.deroules.at(0), ModeleDeroule::deroule(QStringLiteral("simple"), QStringLiteral("prospection")));
    }

    void rienAFaire_data()
    {
        QTest::addColumn<bool>("droits");
        QTest::addColumn<bool>("onboarde");
        QTest::addColumn<int>("methode"); // 0 earlier, 1 inactive, 2 without flows, 3 already current
        QTest::newRow("sans-droits") << false << true << 0;
        QTest::newRow("pas-onboarde") << true << false << 0;
        QTest::newRow("pas-de-methode-active") << true << true << 1;
        QTest::newRow("methode-sans-deroule") << true << true << 2;
        QTest::newRow("methode-actuelle") << true << true << 3;
    }
    void rienAFaire()
    {
        QFETCH(bool, droits);
        QFETCH(bool, onboarde);
        QFETCH(int, methode);
        FrameworkVente f = methodeAncienne();
        if (methode == 1)
            f.parDefaut = false;
        if (methode == 2)
            f.deroules.clear();
        if (methode == 3) {
            f = FrameworkVente::parDefautAvec(QStringLiteral("simple"), QStringLiteral("bant"));
            f.id = QStringLiteral("fw_actuel");
            f.parDefaut = true;
        }
        Banc b;
        langue(b, "fr");
        installer(b, f, onboarde);
        const Etat etat = b.store.etat();
        QVERIFY(!b.store.reecrirePhrasesFramework(droits));
        QCOMPARE(b.sauvegardesPlanifiees(), 0);
        QVERIFY(b.store.etat() == etat);
    }

    void sansDonneesDuScript()
    {
        FrameworkVente f = methodeAncienne();
        DerouleAppel conserve;
        conserve.type = QStringLiteral("decouverte");
        conserve.modele = QStringLiteral("conserve");
        conserve.temps = {ancienneEtapeCycle(1)};
        f.deroules = {f.deroules.at(0), conserve};

        Installe sansDonnees(Installe::sansDonnees());
        QVERIFY(anciensDeroules().isEmpty() && anciennesGrilles().isEmpty());
        QCOMPARE(ModeleCycle::anciennesEtapes().size(), 4);
        Banc b;
        langue(b, "fr");
        installer(b, f);
        QVERIFY(b.store.reecrirePhrasesFramework(true));
        const FrameworkVente apres = b.store.etat().frameworks.at(0);
        // The earlier cycle stages are built in: still recognised.
        QCOMPARE(apres.etapes.at(0).nom, etapeCycleActuelle("vente_courte", "decouverte", false).nom);
        // Without the phrase table nothing is reworded...
        QCOMPARE(apres.etapes.at(1), f.etapes.at(1));
        // ...the earlier "simple" flow is no longer known and stays...
        QCOMPARE(apres.deroules.at(0), f.deroules.at(0));
        // ...and a kept flow of built-in stages takes the "simple" flow.
        QCOMPARE(apres.deroules.at(1), ModeleDeroule::deroule(QStringLiteral("simple"), QStringLiteral("decouverte")));
        QCOMPARE(apres.qualification, f.qualification);
    }

    // ---- Notifications of earlier versions ----

    void anciennesNotifications_data()
    {
        QTest::addColumn<QVariant>("avant");
        QTest::addColumn<QString>("identifiant");
        QTest::addColumn<QVariant>("apres");
        const QString id = QStringLiteral("io.korvalis.korvalis");
        QTest::newRow("premier-lancement") << QVariant() << id << QVariant(true);
        QTest::newRow("faux-enregistre") << QVariant(false) << id << QVariant(true);
        QTest::newRow("deja-fait") << QVariant(true) << id << QVariant(true);
        const QVariant texteIni(QStringLiteral("true"));
        QTest::newRow("deja-fait-fichier-ini") << texteIni << id << texteIni;
        QTest::newRow("sans-identifiant") << QVariant() << QString() << QVariant();
    }
    void anciennesNotifications()
    {
        QFETCH(QVariant, avant);
        QFETCH(QString, identifiant);
        QFETCH(QVariant, apres);
        PreferencesMemoire p;
        if (avant.isValid())
            p.definir(cleMigrationNotifications, avant);
        retirerAnciennesNotifications(p, identifiant);
        QCOMPARE(p.valeur(cleMigrationNotifications), apres);
        retirerAnciennesNotifications(p, identifiant);
        QCOMPARE(p.valeur(cleMigrationNotifications), apres);
    }

    void identifiantDeLApplication()
    {
        const QString domaine = QCoreApplication::organizationDomain();
        const QString nom = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationDomain(QString());
        QCOMPARE(identifiantApplication(), QString());
        QCoreApplication::setOrganizationDomain(QStringLiteral("korvalis.io"));
        QCoreApplication::setApplicationName(QStringLiteral("Korvalis"));
        QCOMPARE(identifiantApplication(), QStringLiteral("io.korvalis.korvalis"));
        QCoreApplication::setOrganizationDomain(domaine);
        QCoreApplication::setApplicationName(nom);
    }
};

QTEST_GUILESS_MAIN(TstMigrations)
#include "tst_migrations.moc"
