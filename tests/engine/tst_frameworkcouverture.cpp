#include "ReferentielTest.h"
#include "model/method/FrameworkVente.h"
#include "model/method/ModeleDeroule.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using namespace referentielTest;

// A method call type by call type: the covered call types, what each call
// shows, the edits of one call's stages and qualification items, and the
// presets of the cycle page.
class TstFrameworkCouverture : public QObject
{
    Q_OBJECT

    static EtapeFramework etape(const QString &id, const QString &nom, const QStringList &types = {})
    {
        EtapeFramework e;
        e.id = id;
        e.nom = nom;
        e.typesAppel = types;
        return e;
    }

    static QStringList ids(const QList<ItemQualification> &items)
    {
        QStringList l;
        for (const ItemQualification &i : items)
            l.append(i.id);
        return l;
    }

    struct Stat
    {
        struct Objection
        {
            QString libelle;
            int fois;
        };
        QList<Objection> objections;
    };
    struct Entree
    {
        QString id;
        QString libelle;
    };

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }
    void init() { m_referentiel = std::make_unique<Installe>(Installe::script()); }
    void cleanup() { m_referentiel.reset(); }

    // ---- Covered call types ----

    void standard()
    {
        QCOMPARE(typesAppelStandard(), (QStringList{"prospection", "decouverte", "demo", "suivi", "negociation", "closing"}));
    }

    void couverts_data()
    {
        QTest::addColumn<bool>("avecFramework");
        QTest::addColumn<std::optional<QStringList>>("appels");
        QTest::addColumn<QList<EtapeFramework>>("etapes");
        QTest::addColumn<QStringList>("attendus");
        const QStringList tous = {"prospection", "decouverte", "demo", "suivi", "negociation", "closing"};
        QTest::newRow("sans-methode") << false << std::optional<QStringList>() << QList<EtapeFramework>() << tous;
        QTest::newRow("etapes-sans-type") << true << std::optional<QStringList>()
                                          << QList<EtapeFramework>{etape("a", "A")} << tous;
        QTest::newRow("appels-choisis") << true << std::optional<QStringList>(QStringList{"closing", "demo", "upsell"})
                                        << QList<EtapeFramework>{etape("a", "A")}
                                        << QStringList{"demo", "closing"};
        QTest::newRow("appels-inconnus") << true << std::optional<QStringList>(QStringList{"libre", "zzz"})
                                         << QList<EtapeFramework>{etape("x", "X", {"suivi"})}
                                         << QStringList{"suivi"};
        QTest::newRow("id-d-etape") << true << std::optional<QStringList>()
                                    << QList<EtapeFramework>{etape("decouverte", "D"), etape("x", "X", {"closing"})}
                                    << QStringList{"decouverte", "closing"};
    }
    void couverts()
    {
        QFETCH(bool, avecFramework);
        QFETCH(std::optional<QStringList>, appels);
        QFETCH(QList<EtapeFramework>, etapes);
        QFETCH(QStringList, attendus);
        FrameworkVente f;
        f.appels = appels;
        f.etapes = etapes;
        QCOMPARE(FrameworkVente::typesAppelCouverts(avecFramework ? &f : nullptr), attendus);
    }

    void couvrir()
    {
        FrameworkVente f;
        f.appels = QStringList{"demo"};
        QVERIFY(f.couvrirTypeAppel("demo", false) == f);
        const FrameworkVente libre = FrameworkVente().couvrirTypeAppel("libre", true);
        QCOMPARE(*libre.appels, typesAppelStandard());
        const FrameworkVente ajout = f.couvrirTypeAppel("prospection", true);
        QCOMPARE(*ajout.appels, (QStringList{"prospection", "demo"}));
        QVERIFY(ajout.deroules.isEmpty());
        const FrameworkVente retrait = ajout.couvrirTypeAppel("demo", false);
        QCOMPARE(*retrait.appels, QStringList{"prospection"});
    }

    // ---- What a call type shows ----

    void etapePourType()
    {
        FrameworkVente f;
        f.etapes = {etape("a", "A", {"demo"}), etape("b", "B", {"demo"}), etape("decouverte", "D"),
                    etape("c", "C", {"suivi"})};
        QVERIFY(!f.etapePourType("demo"));
        QCOMPARE(f.etapePourType("decouverte")->id, QStringLiteral("decouverte"));
        QCOMPARE(f.etapePourType("suivi")->id, QStringLiteral("c"));
    }

    void objectif()
    {
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false).completerParDefaut();
        for (DerouleAppel &d : f.deroules)
            d.objectif = QStringLiteral(" \n ");
        EtapeFramework s = etape("x", "X", {"suivi"});
        s.objectif = QStringLiteral(" Lever les freins du cycle ");
        f.etapes.append(s);
        QCOMPARE(f.objectifDeroule("suivi"), QStringLiteral("Lever les freins du cycle"));
        // A step named after the call type stands for it.
        QCOMPARE(f.objectifDeroule("demo"), f.etapes.at(1).objectif);
        // No step stands for "prospection": the catalog's objective.
        QCOMPARE(f.objectifDeroule("prospection"), QStringLiteral("Décrocher un rendez-vous."));
        QCOMPARE(f.objectifDeroule("inconnu"), QString());
        f.deroules[2].objectif = QStringLiteral("Objectif du flux");
        QCOMPARE(f.objectifDeroule(f.deroules.at(2).type), QStringLiteral("Objectif du flux"));
    }

    void phraseCle()
    {
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false).completerParDefaut();
        f.appels = QStringList{"decouverte", "demo"};
        const QStringList accroches{"  ", " L'accroche du profil "};
        QCOMPARE(f.phraseCle("decouverte", accroches), std::make_pair(QStringLiteral("L'accroche du profil"), true));
        QCOMPARE(f.phraseCle("demo", accroches), std::make_pair(QString(), false));
        for (DerouleAppel &d : f.deroules)
            d.phraseCle = QStringLiteral(" Ma phrase ");
        QCOMPARE(f.phraseCle("decouverte", accroches), std::make_pair(QStringLiteral("Ma phrase"), false));
    }

    void demo()
    {
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false).completerParDefaut();
        for (DerouleAppel &d : f.deroules)
            d.demo = false;
        QVERIFY(f.avecDemo("demo"));
        QVERIFY(!f.avecDemo("suivi"));
        QCOMPARE(f.tempsDemo(), f.deroule("demo")->temps);
        // Without its own flow, the "simple" flow of "demo".
        FrameworkVente sansDemo = f;
        sansDemo.deroules.removeIf([](const DerouleAppel &d) { return d.type == QLatin1String("demo"); });
        QCOMPARE(sansDemo.tempsDemo(), ModeleDeroule::deroule("simple", "demo").temps);
    }

    void objectionsAPreparer()
    {
        const auto objection = [](const char *texte, std::optional<QString> lien = std::nullopt) {
            return ObjectionEtape{"", QString::fromUtf8(texte), "", lien};
        };
        EtapeFramework a = etape("a", "A");
        a.objections = {objection("C’est trop cher."), objection("lien", QStringLiteral("ob_1")),
                        objection("   ")};
        EtapeFramework b = etape("b", "B");
        b.objections = {objection("C'EST TROP CHER."), objection("Pas le temps"), objection("Autre", "ob_9")};
        const QList<Stat> stats = {{{{"Déjà équipé", 2}, {"Pas le temps", 9}}}, {{{"Trop tôt", 5}, {"Plus tard", 5}}}};
        const QList<Entree> bibliotheque = {{"ob_1", "Envoyez un mail"}};
        QCOMPARE(::objectionsAPreparer({a, b}, stats, bibliotheque),
                 (QStringList{"C’est trop cher.", "Envoyez un mail", "Pas le temps", "Autre", "Trop tôt"}));
    }

    void changerTemps()
    {
        const FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false).completerParDefaut();
        QVERIFY(f.changerTempsDeroule("demo", {etape("", " ")}) == f);

        const QList<EtapeFramework> modele = f.deroule("demo")->temps;
        const FrameworkVente meme = f.changerTempsDeroule("demo", modele);
        QCOMPARE(meme.deroule("demo")->modele, QStringLiteral("simple"));

        QList<EtapeFramework> trenteEtUn;
        for (int i = 0; i < 31; ++i)
            trenteEtUn.append(etape("", QStringLiteral("Temps %1").arg(i)));
        const FrameworkVente longue = f.changerTempsDeroule("demo", trenteEtUn);
        QCOMPARE(longue.deroule("demo")->temps.size(), 30);
        QCOMPARE(longue.deroule("demo")->modele, QStringLiteral("maison"));
        QCOMPARE(longue.deroule("demo")->temps.at(0).id, QStringLiteral("temps_0"));
        QCOMPARE(longue.deroules.size(), f.deroules.size());
    }

    // ---- Qualification items per call type ----

    void itemsDunAppel()
    {
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false);
        f.methode = QStringLiteral("spiced");
        // "situation" and the pain belong to prospecting, the others to discovery.
        QCOMPARE(ids(f.itemsPourType("prospection")), (QStringList{"situation", "douleur"}));
        QCOMPARE(ids(f.itemsPourType("decouverte")), (QStringList{"impact", "evenement", "decision"}));
        GrilleQualification g = *GrilleQualification::modele("spiced");
        g.items[2].profil = QStringLiteral("pc_1");
        f.qualification = g;
        QCOMPARE(ids(f.itemsPourType("decouverte")), (QStringList{"evenement", "decision"}));
    }

    void ajouterItem()
    {
        const FrameworkVente f = FrameworkVente::etapesParDefaut("bant", false);
        QVERIFY(!f.ajouterItem("  ", "texte", "demo"));
        const FrameworkVente a = *f.ajouterItem(QString(100, QLatin1Char('n')), "autre", "demo");
        QCOMPARE(a.qualification->methode, QStringLiteral("perso"));
        QCOMPARE(a.qualification->nom, QStringLiteral("Ma liste"));
        QCOMPARE(a.qualification->items.size(), 5);
        QCOMPARE(a.qualification->items.last().nom.size(), 80);
        QCOMPARE(a.qualification->items.last().format, QStringLiteral("texte"));
        QCOMPARE(a.qualification->items.last().appel, QStringLiteral("demo"));
        QVERIFY(!a.deroules.isEmpty());

        FrameworkVente plein = f;
        GrilleQualification g;
        for (int i = 0; i < 12; ++i)
            g.items.append(ItemQualification{QStringLiteral("i%1").arg(i), QStringLiteral("I"), "", "", {}, "", "", "", ""});
        plein.qualification = g;
        QVERIFY(!plein.ajouterItem("Encore", "texte", "demo"));
    }

    void retirerEtChangerFormat()
    {
        const FrameworkVente f = FrameworkVente::etapesParDefaut("bant", false);
        const FrameworkVente sans = f.retirerItem("budget");
        QCOMPARE(ids(sans.qualification->items), (QStringList{"decideur", "besoin", "echeance"}));
        // Removing an unknown id still writes the effective grid.
        const FrameworkVente inchange = f.retirerItem("zzz");
        QCOMPARE(inchange.qualification->methode, QStringLiteral("bant"));
        QCOMPARE(inchange.qualification->nom, QStringLiteral("BANT"));
        FrameworkVente seul = f;
        GrilleQualification g;
        g.items = {ItemQualification{"x", "X", "", "", {}, "", "", "", ""}};
        seul.qualification = g;
        QVERIFY(seul.retirerItem("x") == seul);

        const FrameworkVente format = f.changerFormatItem("budget", "montant");
        QCOMPARE(format.qualification->items.at(0).format, QStringLiteral("montant"));
        QCOMPARE(format.qualification->nom, QStringLiteral("Ma liste"));
        QVERIFY(f.changerFormatItem("zzz", "date") == f);
        GrilleQualification blanc;
        blanc.items = {ItemQualification{"x", "  ", "", "", {}, "", "", "", ""}};
        seul.qualification = blanc;
        QVERIFY(seul.changerFormatItem("x", "date") == seul);
    }

    void changerItems()
    {
        const FrameworkVente f = FrameworkVente::etapesParDefaut("bant", false);
        const GrilleQualification bant = *GrilleQualification::modele("bant");
        // The built-in items again keep the built-in grid.
        const FrameworkVente retour = f.retirerItem("budget").changerItems(bant.items);
        QCOMPARE(retour.qualification->methode, QStringLiteral("perso"));
        const FrameworkVente identique = f.changerItems(bant.items);
        QCOMPARE(identique.qualification->methode, QStringLiteral("bant"));
        QCOMPARE(identique.qualification->nom, QStringLiteral("BANT"));
        // A named own list keeps its name.
        FrameworkVente perso = f;
        GrilleQualification g;
        g.nom = QStringLiteral("Mes infos");
        g.items = bant.items;
        perso.qualification = g;
        QCOMPARE(perso.retirerItem("budget").qualification->nom, QStringLiteral("Mes infos"));
    }

    // ---- Presets ----

    void cycleVide()
    {
        FrameworkVente propre = FrameworkVente::etapesParDefaut("meddic", false);
        propre.id = QStringLiteral("fw_1");
        propre.nom = QStringLiteral("Le nôtre");
        propre.offreId = QStringLiteral("of_1");
        propre.partScore = 20;
        const FrameworkVente v = FrameworkVente::cycleVide(propre);
        QCOMPARE(v.id, QStringLiteral("fw_1"));
        QCOMPARE(v.nom, QStringLiteral("Le nôtre"));
        QCOMPARE(v.offreId, QStringLiteral("of_1"));
        QCOMPARE(v.partScore, 20);
        QCOMPARE(*v.appels, (QStringList{"prospection", "decouverte", "closing"}));
        QCOMPARE(v.deroules.size(), typesAppelStandard().size());
        for (const DerouleAppel &d : v.deroules) {
            QCOMPARE(d.modele, QStringLiteral("maison"));
            QCOMPARE(d.depart, QStringLiteral("perso"));
            QCOMPARE(d.temps.size(), 1);
            QCOMPARE(d.temps.at(0).nom, QStringLiteral("Étape 1"));
            QCOMPARE(FrameworkVente::cycleVide(std::nullopt).departGrille(d.type), QStringLiteral("perso"));
        }
        QCOMPARE(v.etapes, FrameworkVente::etapesParDefaut("aucune", false).etapes);
        QCOMPARE(v.qualification->methode, QStringLiteral("bant"));

        const FrameworkVente neuf = FrameworkVente::cycleVide(std::nullopt);
        QCOMPARE(neuf.nom, QStringLiteral("Votre cycle de vente"));
        QVERIFY(neuf.actif && neuf.parDefaut);
    }

    void cycleVideTypesInconnus()
    {
        Installe r({donneesScript(), catalogue(), false, QStringList{"zzz"}});
        QCOMPARE(*FrameworkVente::cycleVide(std::nullopt).appels, typesAppelStandard());
    }

    void choixDuDeroule()
    {
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false).completerParDefaut();
        f.deroules[1].modele = QStringLiteral("conserve");
        QCOMPARE(f.modeleDeroule(f.deroules.at(1).type), QStringLiteral("maison"));
        f.deroules[2].objectif = QStringLiteral("Objectif");
        f.deroules[2].phraseCle = QStringLiteral("Phrase");
        const QString type = f.deroules.at(2).type;

        const FrameworkVente maison = f.changerModeleDeroule(type, "maison");
        QCOMPARE(maison.deroule(type)->modele, QStringLiteral("maison"));
        QCOMPARE(maison.deroule(type)->temps, f.deroule(type)->temps);
        QVERIFY(f.changerModeleDeroule("closing", "spin") == f);

        const FrameworkVente spin = f.changerModeleDeroule("decouverte", "spin");
        QCOMPARE(spin.deroule("decouverte")->temps, ModeleDeroule::deroule("spin", "decouverte").temps);
        const FrameworkVente simple = maison.changerModeleDeroule(type, "simple");
        QCOMPARE(simple.deroule(type)->modele, QStringLiteral("simple"));
        QCOMPARE(simple.deroule(type)->objectif, QStringLiteral("Objectif"));
        QCOMPARE(simple.deroule(type)->phraseCle, QStringLiteral("Phrase"));
    }

    void departGrille()
    {
        FrameworkVente f = FrameworkVente::etapesParDefaut("bant", false).completerParDefaut();
        QCOMPARE(f.departGrille("decouverte"), QStringLiteral("bant"));
        const FrameworkVente partiPerso = f.partirDeGrille("perso", "decouverte").first;
        QCOMPARE(partiPerso.deroule("decouverte")->depart, QStringLiteral("perso"));
        QCOMPARE(partiPerso.qualification, f.qualification);
        GrilleQualification autre = *f.qualification;
        autre.items[0].id = QStringLiteral("maison");
        f.qualification = autre;
        QCOMPARE(f.departGrille("decouverte"), QStringLiteral("perso"));
    }

    void partirDeGrille()
    {
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false).completerParDefaut();
        GrilleQualification g;
        g.methode = QStringLiteral("perso");
        g.nom = QStringLiteral("Mes infos");
        for (int i = 0; i < 10; ++i) {
            ItemQualification item{QStringLiteral("i%1").arg(i), QStringLiteral("Info %1").arg(i), "", "", {}, "", "",
                                   QStringLiteral("suivi"), ""};
            g.items.append(item);
        }
        g.items[0].id = QStringLiteral("budget");
        g.items[1].champ = QStringLiteral("decideur");
        f.qualification = g;
        const auto [resultat, horsLimite] = f.partirDeGrille("bant", "demo");
        QCOMPARE(horsLimite, 2);
        const QList<ItemQualification> items = resultat.qualification->items;
        QCOMPARE(items.size(), 12);
        QCOMPARE(items.at(10).id, QStringLiteral("budget_demo"));
        QCOMPARE(items.at(10).appel, QStringLiteral("demo"));
        QCOMPARE(items.at(10).champ, QStringLiteral("budget"));
        QCOMPARE(items.at(11).id, QStringLiteral("decideur"));
        QVERIFY(items.at(11).champ.isEmpty());
        QCOMPARE(resultat.deroule("demo")->depart, QStringLiteral("bant"));
        QVERIFY(!resultat.deroule("demo")->demo);
        QCOMPARE(resultat.qualification->nom, QStringLiteral("Mes infos"));
    }

private:
    std::unique_ptr<Installe> m_referentiel;
};

QTEST_GUILESS_MAIN(TstFrameworkCouverture)
#include "tst_frameworkcouverture.moc"
