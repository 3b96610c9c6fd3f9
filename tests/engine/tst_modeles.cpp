#include "ReferentielTest.h"
#include "model/method/FrameworkVente.h"
#include "engine/InstallationMethode.h"
#include "model/method/LevierAcheteur.h"
#include "model/method/ModeleCycle.h"
#include "model/method/ModeleDeroule.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using namespace referentielTest;

// The built-in templates: call-flow templates and buyer levers read from the
// rules script's data, the cycle templates and the starter method built into
// the application, and the operations that install them on a method.
class TstModeles : public QObject
{
    Q_OBJECT

    static JSONValeur donnees(const char *json) { return *JSONValeur::depuisTexte(QString::fromUtf8(json)); }

    static EtapeFramework etape(const char *id, const char *nom)
    {
        EtapeFramework e;
        e.id = QString::fromUtf8(id);
        e.nom = QString::fromUtf8(nom);
        return e;
    }

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    // ---- Call-flow templates read from the data ----

    void lectureModelesDeroule()
    {
        Installe r({donnees(R"({"MODELES_DEROULE":[
            {"id":"a","types":{"demo":[{"nom":"Un"},{"id":"x"}],"suivi":[{"nom":""}],"closing":"x"},"conseille":"true"},
            {"id":"","label":"vide"},{"id":3},"texte",
            {"id":"b","label":"Bé","description":"D","pourQui":"P","conseille":0,"types":[]}]})"),
                    catalogue(), false, std::nullopt});
        const auto ref = ReferentielVente::partage();
        QCOMPARE(ref->modelesDeroule().size(), 2);
        const ModeleDeroule a = ref->modelesDeroule().at(0);
        QCOMPARE(a.label, QStringLiteral("a"));
        QVERIFY(a.conseille);
        QCOMPARE(a.types.keys(), QStringList{"demo"});
        QCOMPARE(a.types.value("demo").size(), 1);
        const ModeleDeroule b = ref->modelesDeroule().at(1);
        QCOMPARE(b.label, QStringLiteral("Bé"));
        QVERIFY(!b.conseille);
        QVERIFY(b.types.isEmpty());
        QCOMPARE(ModeleDeroule::idsProposes(), (QStringList{"a", "b"}));
        QCOMPARE(ModeleDeroule::idsPourType("demo"), (QStringList{"simple", "a"}));
        QCOMPARE(ModeleDeroule::typesAppel("a"), QStringList{"demo"});
        QCOMPARE(ModeleDeroule::libelle("b"), QStringLiteral("Bé"));
        QCOMPARE(ModeleDeroule::descriptionDe("b"), QStringLiteral("D"));
    }

    void sansTableDeModeles()
    {
        Installe r(Installe::sansDonnees());
        QVERIFY(ReferentielVente::partage()->modelesDeroule().isEmpty());
        QCOMPARE(ModeleDeroule::idsPourType("demo"), QStringList{"simple"});
        QVERIFY(ModeleDeroule::idsProposes().isEmpty());
        QCOMPARE(ModeleDeroule::libelle("spin"), QStringLiteral("Process maison"));
        QCOMPARE(ModeleDeroule::libelle("conserve"), QStringLiteral("Votre déroulé"));
        // Every flow is the one-stage flow carrying the catalog's objective.
        const DerouleAppel d = ModeleDeroule::deroule("spin", "demo");
        QCOMPARE(d.modele, QStringLiteral("simple"));
        QCOMPARE(d.temps.size(), 1);
        QCOMPARE(d.temps.at(0).id, QStringLiteral("appel"));
        QCOMPARE(d.temps.at(0).nom, QStringLiteral("Appel"));
        QCOMPARE(d.temps.at(0).poids, 100.0);
        QCOMPARE(d.temps.at(0).objectif, QStringLiteral("Montrer la solution."));
        QCOMPARE(ModeleDeroule::deroule("spin", "inconnu").temps.at(0).objectif, QString());
        // One flow per call type of a method: no free call, no meeting.
        QStringList types;
        for (const DerouleAppel &f : ModeleDeroule::deroules("simple"))
            types.append(f.type);
        QCOMPARE(types, (QStringList{"prospection", "decouverte", "demo", "suivi", "negociation", "closing", "upsell",
                                     "retention", "point_client"}));
    }

    void replisDesModeles()
    {
        Installe r(Installe::script());
        // An unknown template falls back to "simple" for a call type it covers.
        const DerouleAppel inconnu = ModeleDeroule::deroule("inexistant", "demo");
        QCOMPARE(inconnu.modele, QStringLiteral("simple"));
        QVERIFY(inconnu.temps.size() > 1);
        // A template that does not cover the call type gives the "simple" flow.
        QCOMPARE(ModeleDeroule::deroule("spin", "closing").modele, QStringLiteral("simple"));
        QCOMPARE(ModeleDeroule::deroule("spin", "decouverte").modele, QStringLiteral("spin"));
        QCOMPARE(ModeleDeroule::idsPourType("decouverte"),
                 (QStringList{"simple", "spin", "challenger", "sandler"}));
        QCOMPARE(ModeleDeroule::libelleChoix("conserve"), QStringLiteral("Ma façon"));
        QCOMPARE(ModeleDeroule::libelleChoix("spin"), QStringLiteral("SPIN"));
        QCOMPARE(ModeleDeroule::resumeChoix("autre"), QStringLiteral("Vos propres étapes"));
    }

    // ---- The script's own data ----

    void donneesDuScript()
    {
        const JSONValeur d = donneesScript();
        QVERIFY2(d.entrees(), "moteur-methode.js ne donne pas d'objet");
        Installe r(Installe::script());
        const auto ref = ReferentielVente::partage();

        // The grids spell their method, in this order.
        QStringList methodes, sigles;
        for (const GrilleQualification &g : ref->grilles()) {
            methodes.append(g.methode);
            QString s;
            for (const ItemQualification &i : g.items) {
                s += i.sigle;
                QVERIFY2(!i.pourquoi.isEmpty(), qPrintable(i.id));
                QVERIFY(!i.questions.isEmpty() && i.questions.size() <= 2);
            }
            sigles.append(s);
            QVERIFY(!GrilleQualification::description(g.methode).isEmpty());
            QVERIFY(!GrilleQualification::pourQui(g.methode).isEmpty());
        }
        QCOMPARE(methodes, (QStringList{"bant", "meddic", "champ", "spiced"}));
        QCOMPARE(sigles, (QStringList{"BANT", "MEDDIC", "CHAMP", "SPICED"}));
        QCOMPARE(GrilleQualification::modele("meddic")->items.size(), 6);
        QVERIFY(!d.texteJSON().contains(QChar(0x2014)));

        QStringList retirees;
        for (const GrilleQualification &g : ref->grillesRetirees())
            retirees.append(g.methode + QLatin1Char(':') + g.genre);
        QCOMPARE(retirees, (QStringList{"essentiel:faits", "spin:familles", "soncas:signaux"}));
        QStringList essentiel;
        const GrilleQualification grilleEssentiel = *GrilleQualification::modeleRetire("essentiel");
        for (const ItemQualification &i : grilleEssentiel.items)
            essentiel.append(i.id);
        QCOMPARE(essentiel, (QStringList{"douleur", "budget", "decideur", "echeance"}));

        // "simple" gives stages for every call type of a method.
        const ModeleDeroule simple = *ModeleDeroule::modele("simple");
        for (const QString &t : ref->typesPourMethode())
            QVERIFY2(simple.types.contains(t), qPrintable(t));
        for (const char *id : {"spin", "challenger", "sandler"})
            QVERIFY(ModeleDeroule::modele(QString::fromLatin1(id)));
        QVERIFY(ModeleDeroule::modele("spin")->types.contains("decouverte"));

        // Six levers, all readable.
        QCOMPARE(ref->leviers().size(), 6);
        QCOMPARE(LevierAcheteur::levier(QStringLiteral("argent"))->sigle, QStringLiteral("A"));

        // Both languages name the same templates, call types, stages and items,
        // and the French contents are the templates as the table gives them.
        QCOMPARE(ref->contenusFR().deroules.keys().size(), 4);
        for (auto it = ref->contenusFR().deroules.cbegin(); it != ref->contenusFR().deroules.cend(); ++it) {
            const auto en = ref->contenusEN().deroules.value(it.key());
            QCOMPARE(en.keys().size(), it->keys().size());
            for (auto t = it->cbegin(); t != it->cend(); ++t) {
                QCOMPARE(en.value(t.key()).size(), t->size());
                for (qsizetype i = 0; i < t->size(); ++i)
                    QCOMPARE(en.value(t.key()).at(i).id, t->at(i).id);
                QVERIFY(ModeleDeroule::modele(it.key())->types.value(t.key()) == *t);
            }
        }
        for (auto it = ref->contenusFR().grilles.cbegin(); it != ref->contenusFR().grilles.cend(); ++it) {
            QVERIFY(GrilleQualification::modele(it.key())->items == *it);
            QCOMPARE(ref->contenusEN().grilles.value(it.key()).size(), it->size());
        }
    }

    // ---- Buyer levers ----

    void leviers()
    {
        {
            Installe r({donnees(R"({"LEVIERS_ACHETEUR":[
                {"id":"a","nom":"A","sigle":"A","resume":"r","signes":"s","parler":"p"},
                {"id":"","nom":"Vide","sigle":"V","resume":"r","signes":"s","parler":"p","eviter":"e"}]})"),
                        catalogue(), false, std::nullopt});
            const auto ref = ReferentielVente::partage();
            QCOMPARE(ref->leviers().size(), 1);
            QCOMPARE(ref->leviers().at(0).nom, QStringLiteral("Sécurité"));
            QVERIFY(LevierAcheteur::levier(QStringLiteral("securite")));
            QVERIFY(!LevierAcheteur::levier(std::nullopt));
            QVERIFY(!LevierAcheteur::levier(QStringLiteral("a")));
        }
        Installe r(Installe::sansDonnees(true));
        QCOMPARE(LevierAcheteur::levier(QStringLiteral("securite"))->nom, QStringLiteral("Security"));
    }

    // ---- Cycle templates ----

    void modelesCycle()
    {
        QCOMPARE(ModeleCycle::modelesFR().size(), 4);
        QCOMPARE(ModeleCycle::modelesEN().size(), 4);
        for (qsizetype m = 0; m < 4; ++m) {
            const ModeleCycle &fr = ModeleCycle::modelesFR().at(m);
            const ModeleCycle &en = ModeleCycle::modelesEN().at(m);
            QCOMPARE(en.id, fr.id);
            QCOMPARE(en.grille, fr.grille);
            QCOMPARE(en.etapes.size(), fr.etapes.size());
            double total = 0;
            for (qsizetype i = 0; i < fr.etapes.size(); ++i) {
                const EtapeFramework &a = fr.etapes.at(i);
                const EtapeFramework &b = en.etapes.at(i);
                QCOMPARE(b.id, a.id);
                QCOMPARE(b.poids, a.poids);
                QCOMPARE(b.phase, a.phase);
                QCOMPARE(b.typesAppel, a.typesAppel);
                QCOMPARE(b.criteres.size(), a.criteres.size());
                QCOMPARE(b.questions.size(), a.questions.size());
                QCOMPARE(a.objections.size(), 1);
                QVERIFY(a.nom != b.nom || a.objectif != b.objectif);
                total += a.poids;
            }
            QCOMPARE(total, 100.0);
        }
        Installe r(Installe::sansDonnees());
        const auto rdv = ModeleCycle::modele("prise_rdv");
        QVERIFY(rdv);
        QCOMPARE(rdv->etapes.size(), 3);
        for (const EtapeFramework &e : rdv->etapes) {
            QVERIFY(e.typesAppel.isEmpty());
            QCOMPARE(e.phase, QStringLiteral("prospection"));
        }
        QCOMPARE(ModeleCycle::modele("vente_complexe")->etapes.size(), 5);
        QCOMPARE(ModeleCycle::modele("vente_complexe")->grille, QStringLiteral("meddic"));
        QVERIFY(!ModeleCycle::modele("simple"));
        Installe anglais(Installe::sansDonnees(true));
        QCOMPARE(ModeleCycle::modele("vente_courte")->nom, QStringLiteral("Short sale"));
    }

    // ---- Starter method ----

    void etapesParDefaut_data()
    {
        QTest::addColumn<QString>("methode");
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<QString>("methodeObtenue");
        QTest::addColumn<QString>("nom");
        QTest::newRow("perso") << "perso" << false << "aucune" << "Votre Framework";
        QTest::newRow("vide") << "" << false << "aucune" << "Votre Framework";
        QTest::newRow("inconnue-en") << "challenger" << true << "aucune" << "Your Framework";
        QTest::newRow("soncas") << "soncas" << false << "soncas" << "Framework SONCAS";
        QTest::newRow("meddic-en") << "meddic" << true << "meddic" << "Framework MEDDIC";
    }
    void etapesParDefaut()
    {
        QFETCH(QString, methode);
        QFETCH(bool, anglais);
        QFETCH(QString, methodeObtenue);
        QFETCH(QString, nom);
        const FrameworkVente f = FrameworkVente::etapesParDefaut(methode, anglais);
        QCOMPARE(f.methode, methodeObtenue);
        QCOMPARE(f.nom, nom);
        QVERIFY(f.id.isEmpty() && f.actif && f.parDefaut && f.deroules.isEmpty() && !f.qualification);
        QStringList ids;
        double total = 0;
        for (const EtapeFramework &e : f.etapes) {
            ids.append(e.id);
            total += e.poids;
            QCOMPARE(e.objections.size(), 1);
        }
        QCOMPARE(ids, (QStringList{"decouverte", "demo", "negociation", "closing"}));
        QCOMPARE(total, 100.0);
        QCOMPARE(f.etapes.at(0).typesAppel, (QStringList{"prospection", "decouverte", "upsell", "retention"}));
    }

    void variantesDeMethode()
    {
        const FrameworkVente meddic = FrameworkVente::etapesParDefaut("meddic", true);
        QCOMPARE(meddic.etapes.at(1).criteres.size(), 5);
        QCOMPARE(meddic.etapes.at(1).questions.size(), 3);
        QCOMPARE(meddic.etapes.at(2).criteres.size(), 4);
        QCOMPARE(meddic.etapes.at(2).questions.size(), 3);
        const FrameworkVente soncas = FrameworkVente::etapesParDefaut("soncas", false);
        QCOMPARE(soncas.etapes.at(1).criteres,
                 (QStringList{"Bénéfices reliés au levier du prospect", "Chaque point montré relié à une douleur dite",
                              "Réaction du prospect après chaque point clé", "Prochaine étape datée"}));
        QVERIFY(soncas.description.contains("SONCAS"));
        // Each build makes new objection ids.
        const auto a = FrameworkVente::etapesParDefaut("bant", false);
        const auto b = FrameworkVente::etapesParDefaut("bant", false);
        QVERIFY(a.etapes.at(0).objections.at(0).id != b.etapes.at(0).objections.at(0).id);
        QVERIFY(a == b);
    }

    void libelleMethode_data()
    {
        QTest::addColumn<QString>("methode");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("vide") << "" << "Ma méthode";
        QTest::newRow("perso") << "perso" << "Ma méthode";
        QTest::newRow("aucune") << "aucune" << "Méthode simple";
        QTest::newRow("spin") << "spin" << "SPIN";
        QTest::newRow("soncas") << "soncas" << "SONCAS";
        QTest::newRow("inconnue") << "challenger" << "CHALLENGER";
    }
    void libelleMethode()
    {
        QFETCH(QString, methode);
        QFETCH(QString, libelle);
        QCOMPARE(FrameworkVente::libelleMethode(methode), libelle);
    }

    void parDefautAvec()
    {
        Installe r(Installe::script());
        const FrameworkVente inconnu = FrameworkVente::parDefautAvec("inexistant", "autre");
        QCOMPARE(inconnu.methode, QStringLiteral("aucune"));
        QCOMPARE(inconnu.qualification->methode, QStringLiteral("bant"));
        QCOMPARE(inconnu.nom, QStringLiteral("Votre Framework"));
        QCOMPARE(inconnu.description,
                 QStringLiteral("Votre cycle de vente en quatre étapes, et le déroulé de chaque type d'appel."));
        for (const DerouleAppel &d : inconnu.deroules)
            QCOMPARE(d.modele, QStringLiteral("simple"));
        QCOMPARE(inconnu.deroules.size(), ReferentielVente::partage()->typesPourMethode().size());

        const FrameworkVente spin = FrameworkVente::parDefautAvec("spin", "meddic");
        QCOMPARE(spin.methode, QStringLiteral("spin"));
        QCOMPARE(spin.qualification->methode, QStringLiteral("meddic"));
        QCOMPARE(spin.etapes.at(0).criteres, FrameworkVente::etapesParDefaut("aucune", false).etapes.at(0).criteres);

        Installe sans(Installe::sansDonnees());
        const FrameworkVente spiced = FrameworkVente::parDefautAvec("simple", "spiced");
        QCOMPARE(spiced.methode, QStringLiteral("spiced"));
        QCOMPARE(spiced.qualification->methode, QStringLiteral("bant"));
    }

    // ---- Installing a template's steps ----

    void appliquerEtapesModele()
    {
        FrameworkVente f;
        f.etapes = {etape("decouverte", "L’Écoute  du client"), etape("b", "B")};
        const QList<EtapeFramework> modele = {etape("autre", "l'ecoute du CLIENT"), etape("b", "Autre nom"),
                                              etape("c", "C"), etape("d", "D")};
        const auto [fusion, ajoutees] = f.appliquerEtapesModele(modele, true);
        QCOMPARE(ajoutees, 2);
        QCOMPARE(fusion.etapes.size(), 4);
        QCOMPARE(fusion.etapes.at(2).id, QStringLiteral("c"));

        const auto [remplace, total] = f.appliquerEtapesModele({}, false);
        QVERIFY(remplace.etapes.isEmpty());
        QCOMPARE(total, 0);

        FrameworkVente plein;
        for (int i = 0; i < 29; ++i)
            plein.etapes.append(etape(qPrintable(QString::number(i)), qPrintable(QString::number(i))));
        QCOMPARE(plein.appliquerEtapesModele(modele, true).second, 1);
        plein.etapes.append(etape("29", "29"));
        QCOMPARE(plein.appliquerEtapesModele(modele, true).second, 0);
    }

    // ---- What the store does when it installs a method ----

    void adoption()
    {
        Installe r(Installe::script());
        FrameworkVente f;
        f.methode = QStringLiteral("meddic");
        f.actif = false;
        const FrameworkVente adopte = installationMethode::adoption(f);
        QVERIFY(adopte.actif && adopte.parDefaut);
        QCOMPARE(adopte.qualification->methode, QStringLiteral("meddic"));
        QCOMPARE(adopte.deroules.size(), ReferentielVente::partage()->typesPourMethode().size());
        QCOMPARE(adopte.deroules.at(0).modele, QStringLiteral("simple"));
    }

    void avecGrille()
    {
        Installe r(Installe::script());
        FrameworkVente f = FrameworkVente::etapesParDefaut("bant", false);
        GrilleQualification perso;
        perso.items = {ItemQualification{"x", "X", "", "", {}, "", "", "", ""}};
        const FrameworkVente a = installationMethode::avecGrille(f, perso);
        QCOMPARE(a.methode, QStringLiteral("bant"));
        QVERIFY(!a.deroules.isEmpty());
        QCOMPARE(a.qualification, perso);
        const FrameworkVente b = installationMethode::avecGrille(f, *GrilleQualification::modele("champ"));
        QCOMPARE(b.methode, QStringLiteral("champ"));
    }

    void assurerFrameworkOffre()
    {
        using installationMethode::AssuranceOffre;
        FrameworkVente actif = FrameworkVente::etapesParDefaut("bant", false);
        FrameworkVente inactif = actif;
        inactif.actif = false;
        inactif.methode.clear();

        QCOMPARE(installationMethode::assurerFrameworkOffre(false, true, {}, "bant", std::nullopt, false).action,
                 AssuranceOffre::Action::Rien);
        QCOMPARE(installationMethode::assurerFrameworkOffre(true, false, {}, "bant", std::nullopt, false).action,
                 AssuranceOffre::Action::Rien);
        QCOMPARE(installationMethode::assurerFrameworkOffre(true, true, {actif}, "bant", std::nullopt, false).action,
                 AssuranceOffre::Action::Rien);
        QCOMPARE(installationMethode::assurerFrameworkOffre(true, true, {}, "perso", std::nullopt, false).action,
                 AssuranceOffre::Action::Rien);
        QCOMPARE(installationMethode::assurerFrameworkOffre(true, true, {}, "fw_x", inactif, false).action,
                 AssuranceOffre::Action::Rien);

        FrameworkVente choisi = inactif;
        choisi.actif = true;
        choisi.parDefaut = false;
        const auto defaut = installationMethode::assurerFrameworkOffre(true, true, {}, "fw_x", choisi, false);
        QCOMPARE(defaut.action, AssuranceOffre::Action::RendreParDefaut);
        QVERIFY(defaut.framework.parDefaut);
        QCOMPARE(defaut.framework.methode, QStringLiteral("perso"));

        const auto cree = installationMethode::assurerFrameworkOffre(true, true, {}, "spin", std::nullopt, true);
        QCOMPARE(cree.action, AssuranceOffre::Action::Creer);
        QCOMPARE(cree.framework.nom, QStringLiteral("Framework SPIN"));
        QCOMPARE(cree.framework.etapes.at(0).nom, QStringLiteral("Discovery"));
    }

    void completerEtRestaurer()
    {
        Installe r(Installe::script());
        const FrameworkVente bant = FrameworkVente::etapesParDefaut("bant", false);
        QVERIFY(!installationMethode::completerFrameworkActif(false, true, bant));
        QVERIFY(!installationMethode::completerFrameworkActif(true, false, bant));
        QVERIFY(!installationMethode::completerFrameworkActif(true, true, std::nullopt));
        const auto complete = installationMethode::completerFrameworkActif(true, true, bant);
        QVERIFY(complete && !complete->deroules.isEmpty());
        QVERIFY(!installationMethode::completerFrameworkActif(true, true, *complete));
        FrameworkVente vide;
        vide.methode = QStringLiteral("bant");
        QVERIFY(!installationMethode::completerFrameworkActif(true, true, vide));

        FrameworkVente cree;
        cree.id = QStringLiteral("fw_nouveau");
        QList<FrameworkVente> liste{bant, cree};
        QString methode = QStringLiteral("fw_nouveau");
        QVERIFY(installationMethode::retirerFrameworkCree(liste, methode, "fw_nouveau"));
        QCOMPARE(liste.size(), 1);
        QCOMPARE(methode, QStringLiteral("aucune"));
        QVERIFY(!installationMethode::retirerFrameworkCree(liste, methode, "fw_nouveau"));
    }
};

QTEST_GUILESS_MAIN(TstModeles)
#include "tst_modeles.moc"
