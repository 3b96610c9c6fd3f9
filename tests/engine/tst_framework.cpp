#include "ReferentielTest.h"
#include "model/method/FrameworkVente.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using namespace referentielTest;

// Cleaning and validation of a sales method and of its call flows, the steps
// and stages a call follows, and the replacement of one call flow.
class TstFramework : public QObject
{
    Q_OBJECT

    static EtapeFramework etape(const QString &id, const QString &nom, double poids = 20)
    {
        EtapeFramework e;
        e.id = id;
        e.nom = nom;
        e.poids = poids;
        return e;
    }

    static DerouleAppel deroule(const QString &type, QList<EtapeFramework> temps)
    {
        DerouleAppel d;
        d.type = type;
        d.temps = std::move(temps);
        return d;
    }

    // A method that passes every check.
    static FrameworkVente valide()
    {
        FrameworkVente f;
        f.nom = QStringLiteral("Process");
        f.etapes = {etape("a", "A")};
        return f;
    }

    struct Bibliotheque
    {
        QString id;
        QString libelle;
        QString reponse;
    };

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- Cleaning ----

    void normaliserMethode()
    {
        FrameworkVente f;
        f.nom = QStringLiteral("  Nouveau  ");
        f.description = QStringLiteral("\n Desc \t");
        EtapeFramework e = etape("", "Décision", 40);
        e.criteres = {QStringLiteral("Décideur"), QStringLiteral(" ")};
        f.etapes = {e};
        f.partScore = 75;
        f.profilAcheteur = true;
        GrilleQualification vide;
        vide.items = {ItemQualification{"", "   ", "", "", {}, "", "", "", ""}};
        f.qualification = vide;
        const FrameworkVente n = f.normaliser();
        QCOMPARE(n.nom, QStringLiteral("Nouveau"));
        QCOMPARE(n.description, QStringLiteral("Desc"));
        QCOMPARE(n.etapes.at(0).id, QStringLiteral("decision"));
        QCOMPARE(n.etapes.at(0).criteres, QStringList{"Décideur"});
        QCOMPARE(n.partScore, 60);
        QVERIFY(!n.profilAcheteur);
        QVERIFY(!n.qualification);
        // Cleaning twice changes nothing more.
        QVERIFY(n.normaliser() == n);
    }

    void identifiantsEtPoids_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("doublons") << QStringList{"Démo", "Démo"} << QStringList{"", ""}
                                  << QStringList{"demo", "demo_2"};
        QTest::newRow("ponctuation") << QStringList{"A", "B", "?!"} << QStringList{"a", "b", ""}
                                     << QStringList{"a", "b", "etape_3"};
        QTest::newRow("id-garde-et-rogne") << QStringList{"X", "Y"} << QStringList{" cle ", "cle"}
                                           << QStringList{"cle", "cle_2"};
        QTest::newRow("autres-ecritures") << QStringList{"Œuvre d’été", "Ставка"} << QStringList{"", ""}
                                          << QStringList{"œuvre_d_ete", "ставка"};
        QTest::newRow("suffixes-repetes") << QStringList{"A", "A", "A_2"} << QStringList{"a", "a", "a_2"}
                                          << QStringList{"a", "a_2", "a_2_3"};
    }
    void identifiantsEtPoids()
    {
        QFETCH(QStringList, noms);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, attendus);
        QList<EtapeFramework> etapes;
        for (qsizetype i = 0; i < noms.size(); ++i)
            etapes.append(etape(ids.at(i), noms.at(i)));
        QStringList obtenus;
        for (const EtapeFramework &e : FrameworkVente::nettoyerEtapes(etapes))
            obtenus.append(e.id);
        QCOMPARE(obtenus, attendus);
    }

    void nettoyageEtape()
    {
        EtapeFramework e = etape(QString(70, QLatin1Char('x')), " Nom ", 33.5);
        e.questions = QStringList(10, QStringLiteral("Q ?"));
        e.questions.prepend(QStringLiteral("  "));
        e.objectif = QString(600, QLatin1Char('o'));
        e.typesAppel = {" demo", "demo", "", QString(41, QLatin1Char('t')), "suivi"};
        e.phase = QString(41, QLatin1Char('p'));
        for (int i = 0; i < 12; ++i)
            e.objections.append(ObjectionEtape{QString(), i == 0 ? QStringLiteral(" ") : QStringLiteral("Non"),
                                               QString(1200, QLatin1Char('r')), std::nullopt});
        QSet<QString> vus;
        const EtapeFramework n = e.nettoyee(0, vus);
        QCOMPARE(n.id.size(), 60);
        QVERIFY(vus.contains(QString(70, QLatin1Char('x'))));
        QCOMPARE(n.nom, QStringLiteral("Nom"));
        QCOMPARE(n.questions.size(), 8);
        QCOMPARE(n.objectif.size(), 500);
        QCOMPARE(n.typesAppel, (QStringList{"demo", "suivi"}));
        QVERIFY(n.phase.isEmpty());
        QCOMPARE(n.objections.size(), 10);
        QCOMPARE(n.objections.at(0).reponse.size(), 1000);
        QCOMPARE(n.poids, 34.0);

        e.poids = -2.5;
        QCOMPARE(e.nettoyee(0, vus).poids, 0.0);
        e.poids = 250;
        QCOMPARE(e.nettoyee(0, vus).poids, 100.0);
        e.poids = std::nan("");
        QCOMPARE(e.nettoyee(0, vus).poids, 0.0);
    }

    void longueursEnCaracteresVisibles()
    {
        // A letter and its combining accent count as one character.
        EtapeFramework e = etape("a", "A");
        e.objectif = QString(499, QLatin1Char('a')) + QStringLiteral("e\u0301e\u0301");
        QSet<QString> vus;
        QCOMPARE(e.nettoyee(0, vus).objectif, QString(499, QLatin1Char('a')) + QStringLiteral("e\u0301"));
        FrameworkVente f = valide();
        e.objectif = QString(499, QLatin1Char('a')) + QStringLiteral("e\u0301");
        f.etapes = {e};
        QVERIFY(!f.valider());
    }

    // ---- Validation ----

    void validation_data()
    {
        QTest::addColumn<FrameworkVente>("framework");
        QTest::addColumn<QString>("message");
        const auto avecEtape = [](std::function<void(EtapeFramework &)> changer) {
            FrameworkVente f = valide();
            f.etapes.append(etape("b", "B"));
            changer(f.etapes[1]);
            return f;
        };
        FrameworkVente vide;
        QTest::newRow("sans-nom") << vide << "Donnez un nom au process.";
        FrameworkVente sansEtape = valide();
        sansEtape.etapes.clear();
        QTest::newRow("sans-etape") << sansEtape << "Ajoutez au moins une étape.";
        FrameworkVente long_ = valide();
        long_.nom = QString(121, QLatin1Char('n'));
        QTest::newRow("nom-long") << long_ << "Nom trop long : 120 caractères au plus.";
        FrameworkVente desc = valide();
        desc.description = QString(2001, QLatin1Char('d'));
        QTest::newRow("description") << desc << "Description trop longue : 2 000 caractères au plus.";
        FrameworkVente trop = valide();
        trop.etapes = QList<EtapeFramework>(31, etape("a", "A"));
        QTest::newRow("31-etapes") << trop << "30 étapes au plus.";
        QTest::newRow("etape-sans-nom") << avecEtape([](EtapeFramework &e) { e.nom = " "; })
                                        << "L'étape 2 n'a pas de nom.";
        QTest::newRow("id-vide") << avecEtape([](EtapeFramework &e) { e.id = ""; })
                                 << "L'étape 2 n'a pas d'identifiant valide.";
        QTest::newRow("id-double") << avecEtape([](EtapeFramework &e) { e.id = " a"; })
                                   << "Deux étapes ont le même identifiant.";
        QTest::newRow("poids") << avecEtape([](EtapeFramework &e) { e.poids = 101; })
                               << "Le poids d'une étape va de 0 à 100.";
        QTest::newRow("poids-nan") << avecEtape([](EtapeFramework &e) { e.poids = std::nan(""); })
                                   << "Le poids d'une étape va de 0 à 100.";
        QTest::newRow("types") << avecEtape([](EtapeFramework &e) { e.typesAppel = {""}; })
                               << "Types d'appel de l'étape 2 invalides.";
        QTest::newRow("objection-vide")
            << avecEtape([](EtapeFramework &e) { e.objections = {ObjectionEtape{"", " ", "", std::nullopt}}; })
            << "Une objection typique de l'étape 2 est vide ou dépasse 500 caractères.";
        QTest::newRow("phase") << avecEtape([](EtapeFramework &e) { e.phase = QString(41, QLatin1Char('p')); })
                               << "Mode de Zivel de l'étape 2 invalide.";
        FrameworkVente grille = valide();
        grille.qualification = GrilleQualification();
        QTest::newRow("grille-vide") << grille << "Ajoutez au moins un item à la grille.";
        FrameworkVente flux = valide();
        flux.deroules = {deroule("libre", {etape("x", "X")})};
        QTest::newRow("deroule-libre") << flux << "Un déroulé n'a pas de type d'appel valide.";
        FrameworkVente part = valide();
        part.partScore = 61;
        QTest::newRow("part") << part << "La part du Framework dans le score va de 0 à 60 %.";
        QTest::newRow("valide") << valide() << QString();
    }
    void validation()
    {
        QFETCH(FrameworkVente, framework);
        QFETCH(QString, message);
        QCOMPARE(framework.valider().value_or(QString()), message);
    }

    // ---- Steps of a call type and weights ----

    void etapesDuType()
    {
        FrameworkVente f;
        EtapeFramework a = etape("a", "A");
        a.typesAppel = {"demo"};
        EtapeFramework b = etape("b", "B");
        EtapeFramework c = etape("c", "C");
        c.typesAppel = {"suivi"};
        f.etapes = {a, b, c};
        QCOMPARE(f.etapesDuType("demo").size(), 2);
        QCOMPARE(f.etapesDuType(std::nullopt).size(), 3);
        QCOMPARE(f.etapesDuType(QString()).size(), 3);
        f.etapes = {a, c};
        QCOMPARE(f.etapesDuType("closing").size(), 2);
    }

    void pourcentageNote()
    {
        FrameworkVente f;
        QCOMPARE(f.pourcentageNote(etape("a", "A")), 0);
        f.etapes = {etape("a", "A", 0), etape("b", "B", 0), etape("c", "C", 0)};
        QCOMPARE(f.pourcentageNote(f.etapes.at(0)), 33);
        f.etapes = {etape("a", "A", 1), etape("b", "B", 2), etape("c", "C", -5)};
        QCOMPARE(f.pourcentageNote(f.etapes.at(0)), 33);
        QCOMPARE(f.pourcentageNote(f.etapes.at(1)), 67);
        QCOMPARE(f.pourcentageNote(f.etapes.at(2)), 0);
    }

    void objectionLiee()
    {
        const QList<Bibliotheque> bibliotheque = {{"ob_1", "Trop cher", ""}, {"ob_2", "", "Réponse lib"}};
        const ObjectionEtape libre{"", "Texte", "Rep", std::nullopt};
        const auto l1 = libellesEtapeLiee(libre, bibliotheque);
        QCOMPARE(l1.texte, QStringLiteral("Texte"));
        QVERIFY(!l1.liee);
        const auto l2 = libellesEtapeLiee(ObjectionEtape{"", "Texte", "Rep", "ob_1"}, bibliotheque);
        QCOMPARE(l2.texte, QStringLiteral("Trop cher"));
        QCOMPARE(l2.reponse, QStringLiteral("Rep"));
        QVERIFY(l2.liee);
        const auto l3 = libellesEtapeLiee(ObjectionEtape{"", "Texte", "Rep", "ob_2"}, bibliotheque);
        QCOMPARE(l3.texte, QStringLiteral("Texte"));
        QCOMPARE(l3.reponse, QStringLiteral("Réponse lib"));
        QVERIFY(!libellesEtapeLiee(ObjectionEtape{"", "T", "R", "ob_9"}, bibliotheque).liee);
    }

    void guideEtPhrase()
    {
        EtapeFramework e = etape("a", "A");
        QVERIFY(!e.aUnGuide());
        e.questions = {" \t", "\nQ"};
        QVERIFY(e.aUnGuide());
        // Only spaces and tabs make a question blank for the shown sentence.
        QCOMPARE(e.phraseAffichee(), QStringLiteral("\nQ"));
        e.questions = {"  "};
        e.transition = QStringLiteral("T");
        QCOMPARE(e.phraseAffichee(), QStringLiteral("T"));
    }

    // ---- Call flows ----

    void nettoyageDesDeroules()
    {
        FrameworkVente f;
        DerouleAppel d1 = deroule(" decouverte", {etape("", "Ouvrir"), etape("", " ")});
        d1.modele.clear();
        d1.demo = true;
        d1.depart = QStringLiteral("  bant ");
        d1.temps[0].typesAppel = {"demo"};
        DerouleAppel d2 = deroule("decouverte", {etape("x", "X")});
        DerouleAppel d3 = deroule("libre", {etape("x", "X")});
        DerouleAppel d4 = deroule("suivi", {etape("", " ")});
        DerouleAppel d5 = deroule("suivi", {etape("y", "Y")});
        DerouleAppel d6 = deroule("demo", {etape("z", "Z")});
        d6.demo = true;
        d6.depart = QString(21, QLatin1Char('d'));
        f.deroules = {d1, d2, d3, d4, d5, d6};
        const QList<DerouleAppel> propres = f.nettoyerDeroules();
        QCOMPARE(propres.size(), 2);
        QCOMPARE(propres.at(0).type, QStringLiteral("decouverte"));
        QCOMPARE(propres.at(0).modele, QStringLiteral("maison"));
        QVERIFY(propres.at(0).demo);
        QCOMPARE(propres.at(0).depart, QStringLiteral("bant"));
        QCOMPARE(propres.at(0).temps.size(), 1);
        QCOMPARE(propres.at(0).temps.at(0).id, QStringLiteral("ouvrir"));
        QVERIFY(propres.at(0).temps.at(0).typesAppel.isEmpty());
        QCOMPARE(propres.at(1).type, QStringLiteral("demo"));
        QVERIFY(!propres.at(1).demo);
        QVERIFY(propres.at(1).depart.isEmpty());

        QList<EtapeFramework> trente;
        for (int i = 0; i < 31; ++i)
            trente.append(etape(QString::number(i), QStringLiteral("T%1").arg(i)));
        f.deroules = {deroule("demo", trente)};
        QCOMPARE(f.validerDeroules(), QStringLiteral("30 temps au plus dans un déroulé."));
        QCOMPARE(f.nettoyerDeroules().at(0).temps.size(), 30);
    }

    void validationDesDeroules_data()
    {
        QTest::addColumn<QList<DerouleAppel>>("deroules");
        QTest::addColumn<QString>("message");
        QTest::newRow("deux-fois") << QList<DerouleAppel>{deroule("demo", {etape("a", "A")}),
                                                          deroule(" demo", {etape("a", "A")})}
                                   << "Deux déroulés pour le même type d'appel.";
        QTest::newRow("sans-temps") << QList<DerouleAppel>{deroule("demo", {})}
                                    << "Le déroulé « Libellé demo » n'a aucun temps.";
        QTest::newRow("temps-sans-nom") << QList<DerouleAppel>{deroule("demo", {etape("a", "A"), etape("b", " ")})}
                                        << "Le temps 2 du déroulé « Libellé demo » n'a pas de nom.";
        QTest::newRow("ids-egaux") << QList<DerouleAppel>{deroule("suivi", {etape("a", "A"), etape("a", "B")})}
                                   << "Deux temps du déroulé « Libellé suivi » ont le même identifiant.";
        QTest::newRow("type-inconnu") << QList<DerouleAppel>{deroule("atelier", {})}
                                      << "Le déroulé « atelier » n'a aucun temps.";
        QTest::newRow("valides") << QList<DerouleAppel>{deroule("demo", {etape("a", "A")})} << QString();
    }
    void validationDesDeroules()
    {
        QFETCH(QList<DerouleAppel>, deroules);
        QFETCH(QString, message);
        Installe r(Installe::sansDonnees());
        FrameworkVente f;
        f.deroules = deroules;
        QCOMPARE(f.validerDeroules().value_or(QString()), message);
    }

    void deroulePourType()
    {
        FrameworkVente f;
        f.deroules = {deroule("demo", {etape("a", "A")})};
        QVERIFY(!f.deroule(QString()));
        QVERIFY(!f.deroule("suivi"));
        QCOMPARE(f.deroule("demo")->temps.size(), 1);
    }

    void tempsAppel()
    {
        Installe r(Installe::script());
        FrameworkVente f;
        EtapeFramework cycleUpsell = etape("u", "Upsell");
        cycleUpsell.typesAppel = {"upsell"};
        EtapeFramework cycleDemo = etape("d", "Démo");
        cycleDemo.typesAppel = {"demo"};
        f.etapes = {cycleUpsell, cycleDemo};
        f.deroules = {deroule("demo", {etape("propre", "Propre")}), deroule("suivi", {})};
        QCOMPARE(f.tempsAppel("demo").at(0).id, QStringLiteral("propre"));
        // A customer call outside the historical phases follows the "simple" flow.
        QCOMPARE(f.tempsAppel("point_client"), ModeleDeroule::deroule("simple", "point_client").temps);
        // A historical phase, or a flow without stage, follows the cycle.
        QCOMPARE(f.tempsAppel("upsell").at(0).id, QStringLiteral("u"));
        QCOMPARE(f.tempsAppel("suivi").size(), 2);
        QCOMPARE(f.tempsAppel(std::nullopt).size(), 2);
    }

    void remplacerDeroule()
    {
        Installe r(Installe::script());
        DerouleAppel ancien = deroule("demo", {etape("a", "A")});
        ancien.objectif = QStringLiteral("Objectif ancien");
        ancien.phraseCle = QStringLiteral("Phrase ancienne");
        ancien.demo = true;
        ancien.depart = QStringLiteral("bant");
        FrameworkVente f;
        f.deroules = {ancien};
        DerouleAppel nouveau = deroule("demo", {etape("b", "B")});
        nouveau.modele = QStringLiteral("spin");

        const FrameworkVente fusion = f.remplacerDeroule(nouveau, true);
        QCOMPARE(fusion.deroules.size(), 1);
        QCOMPARE(fusion.deroules.at(0).modele, QStringLiteral("spin"));
        QCOMPARE(fusion.deroules.at(0).temps.at(0).id, QStringLiteral("b"));
        QCOMPARE(fusion.deroules.at(0).objectif, QStringLiteral("Objectif ancien"));
        QCOMPARE(fusion.deroules.at(0).phraseCle, QStringLiteral("Phrase ancienne"));
        QVERIFY(fusion.deroules.at(0).demo);
        QCOMPARE(fusion.deroules.at(0).depart, QStringLiteral("bant"));

        const FrameworkVente entier = f.remplacerDeroule(nouveau, false);
        QVERIFY(entier.deroules.at(0) == nouveau);

        const FrameworkVente ajout = f.remplacerDeroule(deroule("suivi", {etape("c", "C")}), false);
        QCOMPARE(ajout.deroules.size(), 2);

        // A method without flows takes the completed flows first.
        FrameworkVente sansFlux = FrameworkVente::etapesParDefaut("aucune", false);
        sansFlux.deroules.clear();
        const FrameworkVente complete = sansFlux.remplacerDeroule(nouveau, false);
        QCOMPARE(complete.deroules.size(), ReferentielVente::partage()->typesPourMethode().size());
        QVERIFY(*complete.deroule("demo") == nouveau);
        QCOMPARE(complete.etapes, sansFlux.etapes);
        QVERIFY(!complete.qualification);
    }
};

QTEST_GUILESS_MAIN(TstFramework)
#include "tst_framework.moc"
