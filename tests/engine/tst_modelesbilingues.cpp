#include "ReferentielTest.h"
#include "model/method/ContenuBilingue.h"
#include "model/method/ModeleCycle.h"
#include "model/method/ModeleDeroule.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using namespace referentielTest;

// Built-in content shown in the interface language: the built-in texts a
// user has not changed are translated, in either direction; the user's own
// texts stay as they are.
class TstModelesBilingues : public QObject
{
    Q_OBJECT

    static constexpr const char *ancienObjectif = "Faire dire le besoin, à l'ancienne.";

    // The script's data with one earlier wording of a starter step's objective.
    static ReferentielVente::Source avecPhrasesRecrites()
    {
        JSONValeur d = donneesScript();
        const QString actuel = FrameworkVente::etapesParDefaut("aucune", false).etapes.at(0).objectif;
        d.definirValeur(JSONValeur::tableau({JSONValeur::tableau({QString::fromUtf8(ancienObjectif), actuel}),
                                             JSONValeur::tableau({"seul"})}),
                        QStringLiteral("PHRASES_RECRITES"));
        return {d, catalogue(), false, std::nullopt};
    }

    static FrameworkVente methodeFR() { return FrameworkVente::parDefautAvec("spin", "meddic"); }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }
    void init() { m_referentiel = std::make_unique<Installe>(avecPhrasesRecrites()); }
    void cleanup() { m_referentiel.reset(); }

    void allerEtRetour()
    {
        const FrameworkVente fr = methodeFR();
        const FrameworkVente en = contenuBilingue::traduireFramework(fr, true);
        QCOMPARE(en.nom, QStringLiteral("Your Framework"));
        QCOMPARE(en.description, QStringLiteral("Your sales cycle in four stages, and the call flow for each call type."));
        QCOMPARE(en.etapes.at(0).nom, QStringLiteral("Discovery"));
        QCOMPARE(en.deroule("decouverte")->temps.at(0).nom, QStringLiteral("Situation"));
        QCOMPARE(en.deroule("demo")->temps.at(1).nom, QStringLiteral("Demonstration"));
        QCOMPARE(en.qualification->items.at(0).nom, QStringLiteral("Metrics"));
        QCOMPARE(en.etapes.size(), fr.etapes.size());
        QCOMPARE(en.deroules.size(), fr.deroules.size());
        // Back to French gives the built-in French texts again.
        QVERIFY(contenuBilingue::traduireFramework(en, false) == fr);
        // Already in the target language: nothing changes.
        QVERIFY(contenuBilingue::traduireFramework(fr, false) == fr);
    }

    void etapeReconnue_data()
    {
        QTest::addColumn<int>("changement");
        QTest::addColumn<bool>("traduite");
        QTest::newRow("nom-recase") << 1 << true;
        QTest::newRow("question-modifiee") << 2 << false;
        QTest::newRow("critere-casse") << 3 << false;
        QTest::newRow("ids-d-objection") << 4 << true;
        QTest::newRow("poids-types-phase") << 5 << true;
        QTest::newRow("ancienne-formulation") << 6 << true;
        QTest::newRow("transition") << 7 << false;
    }
    void etapeReconnue()
    {
        QFETCH(int, changement);
        QFETCH(bool, traduite);
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false);
        EtapeFramework &e = f.etapes[0];
        switch (changement) {
        case 1:
            e.nom = QStringLiteral("  decouverte ");
            break;
        case 2:
            e.questions[1] = QStringLiteral("Ma question ?");
            break;
        case 3:
            e.criteres[0] = e.criteres.at(0).toUpper();
            break;
        case 4:
            e.objections[0].id = QStringLiteral("autre-id");
            break;
        case 5:
            e.poids = 12;
            e.typesAppel = {"demo"};
            e.phase = QStringLiteral("closing");
            break;
        case 6:
            e.objectif = QString::fromUtf8(ancienObjectif);
            break;
        case 7:
            e.transition += QLatin1Char('!');
            break;
        }
        const EtapeFramework t = contenuBilingue::traduireFramework(f, true).etapes.at(0);
        QCOMPARE(t.nom == QLatin1String("Discovery"), traduite);
        if (traduite) {
            QCOMPARE(t.poids, e.poids);
            QCOMPARE(t.typesAppel, e.typesAppel);
            QCOMPARE(t.phase, e.phase);
        } else if (changement != 6) {
            // Untranslated, but with its old wordings brought up to date.
            QCOMPARE(t, contenuBilingue::migrerModeleDeroule(e));
        }
    }

    void phrasesRecrites()
    {
        const QString actuel = FrameworkVente::etapesParDefaut("aucune", false).etapes.at(0).objectif;
        QCOMPARE(contenuBilingue::phraseRecrite(QString::fromUtf8(ancienObjectif)), actuel);
        QCOMPARE(contenuBilingue::phraseRecrite(QString::fromUtf8(ancienObjectif) + QLatin1Char(' ')),
                 QString::fromUtf8(ancienObjectif) + QLatin1Char(' '));
        QVERIFY(contenuBilingue::estQuestionConnue(actuel));
        QVERIFY(contenuBilingue::estQuestionConnue(QStringLiteral("Who else is involved in the decision?")));
        QVERIFY(!contenuBilingue::estQuestionConnue(QStringLiteral("Ma question ?")));
        // A user flow whose template is unknown keeps its stages, only rewritten.
        DerouleAppel d;
        d.type = QStringLiteral("demo");
        d.modele = QStringLiteral("maison");
        EtapeFramework e;
        e.nom = QStringLiteral("Ouvrir");
        e.objectif = QString::fromUtf8(ancienObjectif);
        d.temps = {e};
        QCOMPARE(contenuBilingue::traduireDeroule(d, true).temps.at(0).objectif, actuel);
    }

    void items()
    {
        const GrilleQualification bant = *GrilleQualification::modele("bant");
        ItemQualification copie = bant.items.at(0);
        copie.sigle = QStringLiteral("X");
        copie.champ.clear();
        copie.appel = QStringLiteral("demo");
        copie.nom = QStringLiteral("BUDGET");
        GrilleQualification perso;
        perso.nom = QStringLiteral("Ma grille");
        perso.items = {copie, ItemQualification{"mien", "Mon item", "", "", {}, "", "", "", ""}};
        const GrilleQualification en = contenuBilingue::traduireGrille(perso, true);
        QCOMPARE(en.nom, QStringLiteral("My scorecard"));
        QCOMPARE(en.items.at(0).nom, QStringLiteral("Budget"));
        QCOMPARE(en.items.at(0).questions, QStringList{"What budget have you set aside for this this year?"});
        QCOMPARE(en.items.at(0).sigle, QStringLiteral("X"));
        QCOMPARE(en.items.at(0).appel, QStringLiteral("demo"));
        QCOMPARE(en.items.at(1), perso.items.at(1));
        QCOMPARE(contenuBilingue::traduireGrille(en, false).nom, QStringLiteral("Ma grille"));
        perso.nom = QStringLiteral("ma grille");
        QCOMPARE(contenuBilingue::traduireGrille(perso, true).nom, QStringLiteral("ma grille"));
        // An item whose why was changed stays.
        ItemQualification change = bant.items.at(1);
        change.pourquoi += QLatin1Char('.');
        QCOMPARE(contenuBilingue::traduireItem(change, "bant", true), change);
    }

    void ligneDeBrief()
    {
        const BriefQualification ligne{"decideur", "DÉCIDEUR", "Le DAF", "", "Qui signe au final ?"};
        const BriefQualification en = contenuBilingue::traduireQualificationBrief(ligne, true);
        QCOMPARE(en.nom, QStringLiteral("Decision maker"));
        QCOMPARE(en.question, QStringLiteral("Who signs in the end?"));
        QCOMPARE(en.connu, QStringLiteral("Le DAF"));
        const BriefQualification autre{"decideur", "Signataire", "", "", "Qui valide ?"};
        QCOMPARE(contenuBilingue::traduireQualificationBrief(autre, true), autre);
    }

    void titres()
    {
        QCOMPARE(contenuBilingue::traduireTitre("Vente courte", true), QStringLiteral("Short sale"));
        QCOMPARE(contenuBilingue::traduireTitre("Mon cycle", true), QStringLiteral("My cycle"));
        QCOMPARE(contenuBilingue::traduireTitre("My cycle", false), QStringLiteral("Mon cycle"));
        QCOMPARE(contenuBilingue::traduireTitre("Mon process à moi", true), QStringLiteral("Mon process à moi"));
        // Names that are the same in both languages stay.
        QCOMPARE(contenuBilingue::traduireTitre("Qualification", true), QStringLiteral("Qualification"));
    }

    void sansDonneesDuScript()
    {
        const FrameworkVente fr = methodeFR();
        Installe sans(Installe::sansDonnees());
        const FrameworkVente en = contenuBilingue::traduireFramework(fr, true);
        // Steps and titles are built into the application; flows and items come from the script.
        QCOMPARE(en.etapes.at(0).nom, QStringLiteral("Discovery"));
        QCOMPARE(en.nom, QStringLiteral("Your Framework"));
        QCOMPARE(en.deroules, fr.deroules);
        QCOMPARE(en.qualification, fr.qualification);
        const BriefQualification ligne{"decideur", "Décideur", "", "", "Qui signe au final ?"};
        QCOMPARE(contenuBilingue::traduireQualificationBrief(ligne, true), ligne);
    }

    void modelesDeCycleTraduits()
    {
        for (qsizetype m = 0; m < ModeleCycle::modelesFR().size(); ++m) {
            FrameworkVente f;
            f.etapes = ModeleCycle::modelesFR().at(m).etapes;
            QCOMPARE(contenuBilingue::traduireFramework(f, true).etapes, ModeleCycle::modelesEN().at(m).etapes);
        }
    }

private:
    std::unique_ptr<Installe> m_referentiel;
};

QTEST_GUILESS_MAIN(TstModelesBilingues)
#include "tst_modelesbilingues.moc"
