#include "ReferentielTest.h"
#include "model/method/FrameworkVente.h"
#include "model/method/GrilleQualification.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using namespace referentielTest;

// Qualification grids: the slug rule, cleaning and validation, the built-in
// tables read from the rules data with their fallback, the conversion of
// withdrawn methods and the grid a method works with.
class TstGrille : public QObject
{
    Q_OBJECT

    static ItemQualification item(const QString &id, const QString &nom, const QString &champ = QString())
    {
        ItemQualification i;
        i.id = id;
        i.nom = nom;
        i.champ = champ;
        return i;
    }

    static JSONValeur donnees(const char *json) { return *JSONValeur::depuisTexte(QString::fromUtf8(json)); }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void slug_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("slug");
        QTest::newRow("accents") << "Équipe terrain" << "equipe_terrain";
        QTest::newRow("ponctuation") << "  ?! -- " << "";
        QTest::newRow("apostrophe") << "L'Échéance  du deal" << "l_echeance_du_deal";
        QTest::newRow("hors-ascii") << "Œuvre ставка 3" << "uvre_3";
        QTest::newRow("lignes") << "a\nb" << "a_b";
        QTest::newRow("quarante") << QString(45, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
    }
    void slug()
    {
        QFETCH(QString, texte);
        QFETCH(QString, slug);
        QCOMPARE(identifiantDepuisTexte(texte), slug);
    }

    void normalisation()
    {
        GrilleQualification g;
        g.genre = QStringLiteral("tableau");
        ItemQualification premier = item("", " Équipe terrain ");
        premier.questions = {"Combien sont sur le terrain ?", ""};
        ItemQualification deuxieme = item("", "Équipe terrain");
        deuxieme.champ = QStringLiteral("Budget");
        deuxieme.format = QStringLiteral("oui/non");
        deuxieme.appel = QString(41, QLatin1Char('a'));
        ItemQualification troisieme = item("budget", "Budget", "budget");
        troisieme.appel = QStringLiteral(" demo ");
        troisieme.format = QStringLiteral("montant");
        g.items = {premier, item("", "  "), deuxieme, troisieme};
        const GrilleQualification n = g.normalisee();
        QCOMPARE(n.nom, QStringLiteral("Ma grille"));
        QCOMPARE(n.genre, QStringLiteral("faits"));
        QCOMPARE(n.items.size(), 3);
        QCOMPARE(n.items.at(0).id, QStringLiteral("equipe_terrain"));
        QCOMPARE(n.items.at(0).nom, QStringLiteral("Équipe terrain"));
        QCOMPARE(n.items.at(0).questions, QStringList{"Combien sont sur le terrain ?"});
        // The dropped item still counts in the positions.
        QCOMPARE(n.items.at(1).id, QStringLiteral("equipe_terrain_3"));
        QVERIFY(n.items.at(1).champ.isEmpty());
        QVERIFY(n.items.at(1).format.isEmpty());
        QVERIFY(n.items.at(1).appel.isEmpty());
        QCOMPARE(n.items.at(2).id, QStringLiteral("budget"));
        QCOMPARE(n.items.at(2).appel, QStringLiteral("demo"));
        QCOMPARE(n.items.at(2).format, QStringLiteral("montant"));
        QVERIFY(!n.valider());
    }

    void treizeItems()
    {
        GrilleQualification g;
        for (int i = 0; i < 13; ++i)
            g.items.append(item(QStringLiteral("i%1").arg(i), QStringLiteral("Item %1").arg(i)));
        QCOMPARE(g.valider(), QStringLiteral("12 items au plus dans la grille."));
        QCOMPARE(g.normalisee().items.size(), 12);
    }

    void validation_data()
    {
        QTest::addColumn<GrilleQualification>("grille");
        QTest::addColumn<QString>("message");
        GrilleQualification vide;
        QTest::newRow("vide") << vide << "Ajoutez au moins un item à la grille.";
        GrilleQualification sansNom;
        sansNom.items = {item("a", "A"), item("b", "  ")};
        QTest::newRow("sans-nom") << sansNom << "L'item 2 n'a pas de nom.";
        GrilleQualification nomLong;
        nomLong.items = {item("a", QString(81, QLatin1Char('n')))};
        QTest::newRow("nom-long") << nomLong << "Nom de l'item 1 trop long : 80 caractères au plus.";
        GrilleQualification pourquoi;
        pourquoi.items = {item("a", "A")};
        pourquoi.items[0].pourquoi = QString(301, QLatin1Char('p'));
        QTest::newRow("pourquoi") << pourquoi << "Le pourquoi de l'item 1 dépasse 300 caractères.";
        GrilleQualification questions;
        questions.items = {item("a", "A")};
        questions.items[0].questions = {"1", "2", "3", "4"};
        QTest::newRow("questions") << questions << "3 questions au plus par item.";
        GrilleQualification doublon;
        doublon.items = {item("a", "A"), item("a", "B")};
        QTest::newRow("doublon") << doublon << "Deux items ont le même identifiant.";
    }
    void validation()
    {
        QFETCH(GrilleQualification, grille);
        QFETCH(QString, message);
        QCOMPARE(grille.valider().value_or(QString()), message);
    }

    void tablesDuScript()
    {
        Installe r({donnees(R"({"GRILLES_QUALIFICATION":[
              {"id":"meddic","label":"MEDDIC","nom":"x","description":"Pour les deals longs","items":[{"nom":"M"}]},
              {"id":"vide","items":[]},{"id":5,"items":[{"nom":"A"}]},{"items":[{"nom":"A"}]}],
            "GRILLES_RETIREES":[{"id":"spin","items":[]}]})"),
                    catalogue(), false, std::nullopt});
        const auto ref = ReferentielVente::partage();
        QCOMPARE(ref->grilles().size(), 1);
        QCOMPARE(ref->grilles().at(0).methode, QStringLiteral("meddic"));
        QCOMPARE(ref->grilles().at(0).nom, QStringLiteral("MEDDIC"));
        QCOMPARE(ref->grillesRetirees().size(), 1);
        QCOMPARE(GrilleQualification::methodeConnue("meddic"), QStringLiteral("meddic"));
        QCOMPARE(GrilleQualification::methodeConnue("champ"), QStringLiteral("bant"));
        QCOMPARE(GrilleQualification::description("meddic"), QStringLiteral("Pour les deals longs"));
        QCOMPARE(GrilleQualification::pourQui("meddic"), QString());
        QCOMPARE(GrilleQualification::description("perso"),
                 QStringLiteral("Vos propres items : partez de votre grille actuelle, renommez, ajoutez, retirez."));
        QCOMPARE(GrilleQualification::libelle("perso"), QStringLiteral("Ma grille"));
        QCOMPARE(GrilleQualification::libelle("inconnue"), QStringLiteral("Ma grille"));
        // A method whose grid is missing from the table works with the first one.
        FrameworkVente f;
        f.methode = QStringLiteral("aucune");
        QCOMPARE(f.grilleEffective().methode, QStringLiteral("meddic"));
    }

    void replisSansDonnees()
    {
        Installe r(Installe::sansDonnees());
        const auto ref = ReferentielVente::partage();
        QCOMPARE(ref->grilles().size(), 1);
        QCOMPARE(ref->grilles().at(0), GrilleQualification::bantParDefaut());
        QVERIFY(ref->grillesRetirees().isEmpty());
        QCOMPARE(GrilleQualification::description("bant"), QString());
        QCOMPARE(GrilleQualification::libelle("meddic"), QStringLiteral("MEDDIC"));
    }

    void methodeRetiree()
    {
        Installe r(Installe::script());
        QVERIFY(!GrilleQualification::remplacerMethodeRetiree(std::nullopt));
        const GrilleQualification bant = *GrilleQualification::modele("bant");
        QCOMPARE(*GrilleQualification::remplacerMethodeRetiree(bant), bant);

        GrilleQualification essentiel;
        essentiel.methode = QStringLiteral("essentiel");
        QCOMPARE(*GrilleQualification::remplacerMethodeRetiree(essentiel), bant);

        GrilleQualification spin = *GrilleQualification::modeleRetire("spin");
        QCOMPARE(*GrilleQualification::remplacerMethodeRetiree(spin), bant);
        spin.items[1].nom = QStringLiteral("Mon problème");
        const GrilleQualification perso = *GrilleQualification::remplacerMethodeRetiree(spin);
        QCOMPARE(perso.methode, QStringLiteral("perso"));
        QCOMPARE(perso.nom, QStringLiteral("Ma grille"));
        QCOMPARE(perso.genre, QStringLiteral("familles"));
        QCOMPARE(perso.items, spin.items);
        spin.nom = QStringLiteral("Ma découverte");
        QCOMPARE(GrilleQualification::remplacerMethodeRetiree(spin)->nom, QStringLiteral("Ma découverte"));
    }

    void grilleEffective()
    {
        Installe r(Installe::script());
        FrameworkVente f;
        f.methode = QStringLiteral("meddic");
        QCOMPARE(f.grilleEffective().methode, QStringLiteral("meddic"));
        f.methode = QStringLiteral("aucune");
        QCOMPARE(f.grilleEffective().methode, QStringLiteral("bant"));
        GrilleQualification propre;
        propre.nom = QStringLiteral("Ma grille");
        propre.items = {item("x", "X")};
        f.qualification = propre;
        QCOMPARE(f.grilleEffective(), propre);
        // An own grid is shown in the interface language.
        Installe anglais(Installe::script(true));
        QCOMPARE(f.grilleEffective().nom, QStringLiteral("My scorecard"));
    }

    void typeAppelDesItems()
    {
        Installe r(Installe::script());
        ItemQualification douleur = item("x", "X", "douleur");
        ItemQualification situation = item("situation", "S");
        ItemQualification autre = item("budget", "B", "budget");
        const QStringList tous = typesAppelStandard();
        QCOMPARE(douleur.typeAppel(tous), QStringLiteral("prospection"));
        QCOMPARE(situation.typeAppel(tous), QStringLiteral("prospection"));
        QCOMPARE(autre.typeAppel(tous), QStringLiteral("decouverte"));
        QVERIFY(!autre.typeAppel({}));

        // Covered: the second and fourth standard call types.
        const QStringList couverts{"decouverte", "suivi"};
        ItemQualification a = item("a", "A");
        a.appel = QStringLiteral("prospection");
        QCOMPARE(a.typeAppel(couverts), QStringLiteral("decouverte"));
        a.appel = QStringLiteral("demo");
        QCOMPARE(a.typeAppel(couverts), QStringLiteral("suivi"));
        a.appel = QStringLiteral("negociation");
        QCOMPARE(a.typeAppel(couverts), QStringLiteral("suivi"));
        a.appel = QStringLiteral("libre");
        QCOMPARE(a.typeAppel(couverts), QStringLiteral("suivi"));
        a.appel = QStringLiteral("comite");
        QCOMPARE(a.typeAppel(couverts), QStringLiteral("suivi"));
    }

    void formats()
    {
        QCOMPARE(ItemQualification::libelleFormat("ouinon"), QStringLiteral("Oui / non"));
        QCOMPARE(ItemQualification::libelleFormat("montant"), QStringLiteral("Montant"));
        QCOMPARE(ItemQualification::libelleFormat("autre"), QStringLiteral("Texte"));
        QCOMPARE(GrilleQualification::resumeChoix("champ"), QStringLiteral("Défis, autorité, argent"));
        QCOMPARE(GrilleQualification::resumeChoix("x"), QStringLiteral("Vos propres infos"));
    }
};

QTEST_GUILESS_MAIN(TstGrille)
#include "tst_grille.moc"
