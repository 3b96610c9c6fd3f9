#include "ReferentielTest.h"
#include "model/method/FrameworkVente.h"
#include "model/method/ModeleCycle.h"
#include "model/method/ModeleDeroule.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using namespace referentielTest;

// Completing a method that has no call flow, recognising unchanged built-in
// steps, and installing a template's flows.
class TstFrameworkCompletion : public QObject
{
    Q_OBJECT

    static QStringList modeles(const FrameworkVente &f)
    {
        QStringList m;
        for (const DerouleAppel &d : f.deroules)
            m.append(d.type + QLatin1Char(':') + d.modele);
        return m;
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void avecFluxInchange()
    {
        Installe r(Installe::script());
        FrameworkVente f;
        f.methode = QStringLiteral("bant");
        DerouleAppel d;
        d.type = QStringLiteral("demo");
        d.temps = {EtapeFramework{}};
        f.deroules = {d};
        QVERIFY(f.completerParDefaut() == f);
        QVERIFY(!f.completerParDefaut().qualification);
    }

    void bantGardeSesEtapes()
    {
        Installe r(Installe::script());
        FrameworkVente f;
        f.methode = QStringLiteral("bant");
        for (const char *id : {"a", "b", "c", "d"}) {
            EtapeFramework e;
            e.id = QString::fromLatin1(id);
            e.nom = e.id.toUpper();
            f.etapes.append(e);
        }
        GrilleQualification propre = *GrilleQualification::modele("bant");
        propre.nom = QStringLiteral("Ma BANT");
        f.qualification = propre;
        const FrameworkVente c = f.completerParDefaut();
        QCOMPARE(c.deroules.size(), ReferentielVente::partage()->typesPourMethode().size());
        for (const DerouleAppel &d : c.deroules) {
            QCOMPARE(d.modele, QStringLiteral("conserve"));
            QCOMPARE(d.temps.size(), 4);
        }
        QCOMPARE(c.qualification, propre);
        QCOMPARE(c.methode, QStringLiteral("bant"));
    }

    void persoSansGrille()
    {
        Installe r(Installe::script());
        FrameworkVente f;
        EtapeFramework e;
        e.id = QStringLiteral("x");
        e.nom = QStringLiteral("X");
        e.typesAppel = {"demo"};
        f.etapes = {e};
        const FrameworkVente c = f.completerParDefaut();
        QCOMPARE(c.deroules.at(0).modele, QStringLiteral("maison"));
        // The flow takes the step without its call types.
        QVERIFY(c.deroule("demo")->temps.at(0).typesAppel.isEmpty());
        QCOMPARE(c.qualification->methode, QStringLiteral("bant"));
        QVERIFY(c.methode.isEmpty());
        // Without any step, no flow is made.
        FrameworkVente vide;
        vide.methode = QStringLiteral("meddic");
        QVERIFY(vide.completerParDefaut().deroules.isEmpty());
        QCOMPARE(vide.completerParDefaut().qualification->methode, QStringLiteral("meddic"));
    }

    void spinSelonLesEtapes()
    {
        Installe r(Installe::script());
        FrameworkVente f = FrameworkVente::etapesParDefaut("spin", false);
        QVERIFY(!f.etapes.at(0).estPersonnalisee());
        const FrameworkVente c = f.completerParDefaut();
        QCOMPARE(c.deroule("decouverte")->modele, QStringLiteral("spin"));
        QCOMPARE(c.deroule("demo")->modele, QStringLiteral("simple"));

        // Rewording one step's objective keeps the own steps where it applies.
        f.etapes[0].objectif = QStringLiteral("Mon objectif à moi");
        QVERIFY(f.etapes.at(0).estPersonnalisee());
        const FrameworkVente c2 = f.completerParDefaut();
        for (const QString &t : f.etapes.at(0).typesAppel) {
            QCOMPARE(c2.deroule(t)->modele, QStringLiteral("conserve"));
            QVERIFY(c2.deroule(t)->temps.at(0).typesAppel.isEmpty());
        }
        QCOMPARE(c2.deroule("demo")->modele, QStringLiteral("simple"));
    }

    void etapeReconnue_data()
    {
        QTest::addColumn<int>("changement");
        QTest::addColumn<bool>("personnalisee");
        QTest::newRow("intacte") << 0 << false;
        QTest::newRow("nom-typographie") << 1 << false;
        QTest::newRow("poids-types-phase") << 2 << false;
        QTest::newRow("critere-casse") << 3 << true;
        QTest::newRow("objection") << 4 << true;
        QTest::newRow("id") << 5 << true;
    }
    void etapeReconnue()
    {
        QFETCH(int, changement);
        QFETCH(bool, personnalisee);
        EtapeFramework e = ModeleCycle::modelesFR().at(2).etapes.at(1); // "Qualification rapide"
        switch (changement) {
        case 1:
            e.nom = QStringLiteral("  QUALIFICATION   rapide ");
            break;
        case 2:
            e.poids = 3;
            e.typesAppel = {"demo"};
            e.phase = QStringLiteral("closing");
            break;
        case 3:
            e.criteres[0] = e.criteres.at(0).toUpper();
            break;
        case 4:
            e.objections[0].reponse += QLatin1Char('!');
            break;
        case 5:
            e.id = QStringLiteral("autre");
            break;
        }
        QCOMPARE(e.estPersonnalisee(), personnalisee);
        // Objection ids never count.
        e.objections.first().id = QStringLiteral("X");
        QCOMPARE(e.estPersonnalisee(), personnalisee);
    }

    void apostropheCourbe()
    {
        EtapeFramework e = FrameworkVente::etapesParDefaut("aucune", false).etapes.at(0);
        e.nom = QStringLiteral("DECOUVERTE");
        QVERIFY(!e.estPersonnalisee());
        EtapeFramework g = ModeleCycle::modelesFR().at(3).etapes.at(0); // "Bilan d'usage"
        g.nom = QStringLiteral("Bilan d’usage");
        QVERIFY(!g.estPersonnalisee());
        // An earlier wording of a template step is still a built-in step.
        QVERIFY(!ModeleCycle::anciennesEtapes().at(0).second.estPersonnalisee());
    }

    void soncasVersCycleNeutre()
    {
        Installe r(Installe::script());
        FrameworkVente f = FrameworkVente::etapesParDefaut("soncas", false);
        f.etapes[0].poids = 50;
        f.etapes[3].objectif = QStringLiteral("Conclure à ma façon");
        QVERIFY(f.description.contains(", avec SONCAS pour parler au bon levier de motivation"));
        const FrameworkVente c = f.completerParDefaut();
        const FrameworkVente neutre = FrameworkVente::etapesParDefaut("aucune", false);
        QCOMPARE(c.methode, QStringLiteral("aucune"));
        QCOMPARE(c.nom, QStringLiteral("Votre Framework"));
        QVERIFY(!c.description.contains("SONCAS"));
        QCOMPARE(c.etapes.at(0).criteres, neutre.etapes.at(0).criteres);
        QCOMPARE(c.etapes.at(0).poids, 50.0);
        QCOMPARE(c.etapes.at(1).criteres, neutre.etapes.at(1).criteres);
        // A step the user reworded stays.
        QCOMPARE(c.etapes.at(3).objectif, QStringLiteral("Conclure à ma façon"));
        // The flows were drawn from the steps before the move.
        QCOMPARE(c.deroule("decouverte")->modele, QStringLiteral("simple"));
        QCOMPARE(c.deroule("closing")->modele, QStringLiteral("conserve"));
    }

    void grilleRetireeConvertie()
    {
        Installe r(Installe::script());
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false);
        f.qualification = *GrilleQualification::modeleRetire("essentiel");
        QCOMPARE(f.completerParDefaut().qualification->methode, QStringLiteral("bant"));
    }

    void appliquerModele()
    {
        Installe r(Installe::script());
        FrameworkVente f = FrameworkVente::etapesParDefaut("aucune", false).completerParDefaut();
        for (DerouleAppel &d : f.deroules) {
            if (d.type == QLatin1String("demo") || d.type == QLatin1String("decouverte")) {
                d.objectif = QStringLiteral("Mon objectif");
                d.phraseCle = QStringLiteral("Ma phrase");
            }
        }
        // "challenger" covers "decouverte" and "demo"; only "demo" is asked.
        const FrameworkVente a = f.appliquerModeleDeroule("challenger", QStringList{"demo", "closing"});
        QCOMPARE(a.deroule("demo")->modele, QStringLiteral("challenger"));
        QCOMPARE(a.deroule("demo")->objectif, QStringLiteral("Mon objectif"));
        QCOMPARE(a.deroule("demo")->phraseCle, QStringLiteral("Ma phrase"));
        QCOMPARE(a.deroule("decouverte")->modele, f.deroule("decouverte")->modele);
        QCOMPARE(a.deroule("closing"), f.deroule("closing"));
        // Without a list, every call type the template covers.
        const FrameworkVente b = f.appliquerModeleDeroule("challenger");
        QCOMPARE(b.deroule("decouverte")->modele, QStringLiteral("challenger"));
        // A method without flows is completed first.
        FrameworkVente nu = FrameworkVente::etapesParDefaut("aucune", false);
        const FrameworkVente c = nu.appliquerModeleDeroule("spin");
        QCOMPARE(c.deroules.size(), ReferentielVente::partage()->typesPourMethode().size());
        QCOMPARE(c.deroule("decouverte")->modele, QStringLiteral("spin"));
        QVERIFY(c.qualification);
    }

    void sansModelesUnFluxParType()
    {
        // An empty template table still gives every call type a flow.
        Installe r(Installe::sansDonnees());
        const FrameworkVente c = FrameworkVente::etapesParDefaut("spin", false).completerParDefaut();
        QCOMPARE(c.deroules.size(), ReferentielVente::partage()->typesPourMethode().size());
        QCOMPARE(c.deroule("demo")->temps.at(0).id, QStringLiteral("appel"));
        QCOMPARE(c.qualification, GrilleQualification::bantParDefaut());
    }
};

QTEST_GUILESS_MAIN(TstFrameworkCompletion)
#include "tst_frameworkcompletion.moc"
