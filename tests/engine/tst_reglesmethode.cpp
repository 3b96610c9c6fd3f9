#include "engine/Catalogue.h"
#include "model/method/EtapeFramework.h"
#include "model/method/FrameworkVente.h"
#include "model/method/ModeleDeroule.h"
#include "engine/Moteur.h"
#include "model/method/ReferentielVente.h"
#include "model/Brief.h"
#include "model/Etat.h"
#include "model/PartiesAnalyse.h"
#include "model/method/BriefQualification.h"
#include "model/method/ItemEntendu.h"
#include "support/EnvironnementTest.h"

#include <QTest>

Q_DECLARE_METATYPE(FrameworkVente)
Q_DECLARE_METATYPE(EtapeFramework)
Q_DECLARE_METATYPE(std::optional<GrilleQualification>)

// The rules script and the program decide the same things about a sales
// method: which steps a call type follows and which grid is in force. These
// tests run both sides on the same methods, every call type of the catalog
// and the stored grids older versions wrote, and check the script's other
// method rules through the engine's typed operations.
class TstReglesMethode : public QObject
{
    Q_OBJECT

    static QStringList ids(const QList<EtapeFramework> &etapes)
    {
        QStringList r;
        for (const EtapeFramework &e : etapes)
            r.append(e.id);
        return r;
    }

    static QStringList idsItems(const GrilleQualification &g)
    {
        QStringList r;
        for (const ItemQualification &i : g.items)
            r.append(i.id);
        return r;
    }

    // The program's rule: customer calls outside the cycle follow the "simple"
    // call flow; every other type the steps of the method that apply to it.
    static QStringList etapesAttendues(const FrameworkVente &f, const QString &type)
    {
        if (!type.isEmpty() && ReferentielVente::partage()->horsPhasesHistoriques(type))
            return ids(ModeleDeroule::deroule(QStringLiteral("simple"), type).temps);
        return ids(f.etapesDuType(type.isEmpty() ? std::nullopt : std::optional<QString>(type)));
    }

    static FrameworkVente sansTypes(FrameworkVente f)
    {
        for (EtapeFramework &e : f.etapes)
            e.typesAppel.clear();
        return f;
    }

    static EtapeFramework etapeNommee(const QString &nom, const QStringList &types = {})
    {
        EtapeFramework e;
        e.nom = nom;
        e.typesAppel = types;
        return e;
    }

    Moteur *m_moteur = nullptr;
    QList<std::pair<QString, FrameworkVente>> m_methodes;

private slots:
    void initTestCase()
    {
        kvtest::preparerEnvironnement();
        // The referentiel of the program, read from the shipped script as at start-up.
        ReferentielVente::definirSource([] {
            ReferentielVente::Source source;
            source.donnees = donneesMoteur();
            for (const TypeAppel &type : Catalogue::partage().typesAppel())
                source.typesAppel.append({type.id, type.label, type.objectif, type.famille});
            return source;
        });
        m_moteur = &Moteur::partage();
        QVERIFY2(m_moteur->estCharge(), qPrintable(m_moteur->erreurChargement().value_or(QString())));

        for (const char *m : {"spin", "bant", "meddic", "soncas", "aucune"}) {
            const FrameworkVente f = FrameworkVente::etapesParDefaut(QString::fromUtf8(m), false);
            m_methodes.append({QStringLiteral("intégrée %1").arg(QString::fromUtf8(m)), f});
            m_methodes.append({QStringLiteral("intégrée %1 sans types").arg(QString::fromUtf8(m)), sansTypes(f)});
        }
        m_methodes.append({QStringLiteral("intégrée bant en anglais"), FrameworkVente::etapesParDefaut("bant", true)});
        const std::optional<Etat> demo = Etat::lire(m_moteur->appelerTexte(QStringLiteral("etatDemo")).toUtf8());
        QVERIFY(demo);
        QVERIFY(!demo->frameworks.isEmpty());
        for (const FrameworkVente &f : demo->frameworks)
            m_methodes.append({QStringLiteral("démo %1").arg(f.nom), f});
        // A method where only some steps name a type, and one where a type
        // selects nothing: every step comes back.
        FrameworkVente partiel = FrameworkVente::etapesParDefaut("bant", false);
        partiel.etapes[0].typesAppel = {QStringLiteral("closing")};
        for (int i = 1; i < partiel.etapes.size(); ++i)
            partiel.etapes[i].typesAppel.clear();
        m_methodes.append({QStringLiteral("types partiels"), partiel});
        FrameworkVente ailleurs = FrameworkVente::etapesParDefaut("spin", false);
        for (EtapeFramework &e : ailleurs.etapes)
            e.typesAppel = {QStringLiteral("renouvellement")};
        m_methodes.append({QStringLiteral("aucune étape du type"), ailleurs});
    }

    // Every built-in method, the demo's methods and edge shapes, crossed with
    // every call type of the catalog, no type and an unknown type.
    void etapesDuTypeMemeRegle_data()
    {
        QTest::addColumn<FrameworkVente>("framework");
        QTest::addColumn<QString>("type");
        QStringList types;
        for (const LigneTypeAppel &t : ReferentielVente::partage()->typesAppel())
            types.append(t.id);
        QVERIFY(types.contains(QStringLiteral("point_client")) && types.contains(QStringLiteral("upsell")));
        types << QString() << QStringLiteral("inconnu");
        for (const auto &[nom, f] : m_methodes) {
            for (const QString &t : types)
                QTest::newRow(qPrintable(nom + QStringLiteral(" / ") + (t.isEmpty() ? QStringLiteral("(aucun)") : t)))
                    << f << t;
        }
    }

    void etapesDuTypeMemeRegle()
    {
        QFETCH(FrameworkVente, framework);
        QFETCH(QString, type);
        const QStringList attendu = etapesAttendues(framework, type);
        QVERIFY(!attendu.isEmpty());
        QCOMPARE(m_moteur->etapesPourType(framework, type), attendu);
    }

    // The grid in force: the method's own grid, a stored grid of a retired
    // method, the built-in grid of the method id, else BANT.
    void grilleMemeRegle_data()
    {
        QTest::addColumn<QString>("methode");
        QTest::addColumn<std::optional<GrilleQualification>>("stockee");
        QTest::addColumn<QString>("methodeAttendue");

        for (const char *m : {"spin", "bant", "meddic", "soncas", "essentiel", "perso", "aucune", "", "champ", "spiced"})
            QTest::newRow(qPrintable(QStringLiteral("sans grille, méthode « %1 »").arg(QString::fromUtf8(m))))
                << QString::fromUtf8(m) << std::optional<GrilleQualification>() << QString();

        const std::optional<GrilleQualification> essentiel = GrilleQualification::modeleRetire(QStringLiteral("essentiel"));
        QVERIFY(essentiel);
        QTest::newRow("L'essentiel enregistrée") << "aucune" << essentiel << "bant";
        GrilleQualification plus = *essentiel;
        ItemQualification concurrents;
        concurrents.id = QStringLiteral("concurrents");
        concurrents.nom = QStringLiteral("Concurrents");
        plus.items.append(concurrents);
        QTest::newRow("L'essentiel avec un item ajouté") << "aucune" << std::optional(plus) << "perso";
        GrilleQualification spinVide;
        spinVide.methode = QStringLiteral("spin");
        QTest::newRow("SPIN retirée sans item") << "meddic" << std::optional(spinVide) << "bant";
        std::optional<GrilleQualification> soncas = GrilleQualification::modeleRetire(QStringLiteral("soncas"));
        QVERIFY(soncas);
        soncas->items.removeLast();
        QTest::newRow("SONCAS retirée retouchée") << "bant" << soncas << "perso";
        GrilleQualification maison;
        maison.methode = QStringLiteral("perso");
        maison.nom = QStringLiteral("Ma grille");
        maison.items = {concurrents};
        QTest::newRow("grille maison") << "spin" << std::optional(maison) << "perso";
        GrilleQualification vide;
        vide.methode = QStringLiteral("perso");
        QTest::newRow("grille maison vide") << "champ" << std::optional(vide) << "champ";
    }

    void grilleMemeRegle()
    {
        QFETCH(QString, methode);
        QFETCH(std::optional<GrilleQualification>, stockee);
        QFETCH(QString, methodeAttendue);
        FrameworkVente f = FrameworkVente::etapesParDefaut(QStringLiteral("bant"), false);
        f.methode = methode;
        f.qualification = stockee;
        const GrilleQualification application = f.grilleEffective();
        const std::optional<GrilleQualification> moteur = m_moteur->grilleFramework(f);
        QVERIFY(moteur);
        QCOMPARE(moteur->methode, application.methode);
        QCOMPARE(idsItems(*moteur), idsItems(application));
        if (!methodeAttendue.isEmpty())
            QCOMPARE(moteur->methode, methodeAttendue);
    }

    // Phases of the built-in cycle in calls of each type: deduced from the
    // step, never below the call's own phase, a phase chosen by hand wins.
    void phaseEtape_data()
    {
        QTest::addColumn<int>("etape");
        QTest::addColumn<QString>("phaseChoisie");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("découverte en découverte") << 0 << "" << "decouverte" << "decouverte";
        QTest::newRow("démo en découverte") << 1 << "" << "decouverte" << "demo";
        QTest::newRow("négociation en découverte") << 2 << "" << "decouverte" << "negociation";
        QTest::newRow("closing en découverte") << 3 << "" << "decouverte" << "closing";
        QTest::newRow("découverte en prospection") << 0 << "" << "prospection" << "prospection";
        QTest::newRow("démo en négociation") << 1 << "" << "negociation" << "negociation";
        QTest::newRow("closing en suivi") << 3 << "" << "suivi" << "closing";
        QTest::newRow("phase choisie") << 0 << "closing" << "demo" << "closing";
        QTest::newRow("appel libre") << 0 << "" << "libre" << "libre";
    }

    void phaseEtape()
    {
        QFETCH(int, etape);
        QFETCH(QString, phaseChoisie);
        QFETCH(QString, type);
        QFETCH(QString, attendue);
        EtapeFramework e = FrameworkVente::etapesParDefaut(QStringLiteral("bant"), false).etapes.at(etape);
        e.phase = phaseChoisie;
        QCOMPARE(m_moteur->phaseEtape(e, type), attendue);
    }

    void phaseDeduiteDuNomOuDuType_data()
    {
        QTest::addColumn<EtapeFramework>("etape");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("suite datée") << etapeNommee("Suite datée") << "";
        QTest::newRow("décision") << etapeNommee("Décision") << "";
        QTest::newRow("valeur reliée") << etapeNommee("Valeur reliée") << "demo";
        QTest::newRow("un seul type") << etapeNommee("Étape A", {"negociation"}) << "negociation";
        QTest::newRow("deux types") << etapeNommee("Étape A", {"negociation", "closing"}) << "";
        QTest::newRow("signature") << etapeNommee("Signature du contrat") << "closing";
    }

    void phaseDeduiteDuNomOuDuType()
    {
        QFETCH(EtapeFramework, etape);
        QFETCH(QString, attendue);
        QCOMPARE(m_moteur->phaseDeduite(etape), attendue);
    }

    // The instruction of a live help names the phase, and the phase or type
    // it applies to follows the application's phase before the call type.
    void consignesDesPhases()
    {
        const QString decouverte = m_moteur->consigneLive(QStringLiteral("recap"), QStringLiteral("decouverte"));
        const QString closing = m_moteur->consigneLive(QStringLiteral("objection"), QStringLiteral("closing"));
        QVERIFY(decouverte.startsWith(QStringLiteral("Découverte")));
        QVERIFY(closing.startsWith(QStringLiteral("Closing")));
        QVERIFY(decouverte != m_moteur->consigneLive(QStringLiteral("questions"), QStringLiteral("decouverte")));
        QVERIFY(m_moteur->consigneLive(QStringLiteral("recap"), QStringLiteral("inconnue")).isEmpty());
        QVERIFY(m_moteur->consigneLive(QStringLiteral("recap"), QStringLiteral("point_equipe")).startsWith("Réunion"));

        const JSONValeur avecPhase = JSONValeur::objet(
            {{"contexte", JSONValeur::objet({{"type", "decouverte"}})}, {"phase", "negociation"}});
        QCOMPARE(m_moteur->typeConsigne(QStringLiteral("questions"), avecPhase), QStringLiteral("negociation"));
        QCOMPARE(m_moteur->typeConsigne(QStringLiteral("libre"), avecPhase), std::nullopt);
        const JSONValeur sansPhase = JSONValeur::objet({{"contexte", JSONValeur::objet({{"type", "demo"}})}});
        QCOMPARE(m_moteur->typeConsigne(QStringLiteral("recap"), sansPhase), QStringLiteral("demo"));
    }

    // The clean form keeps a step's own phase and writes none for the others.
    void formePropreGardeLaPhase()
    {
        FrameworkVente x = FrameworkVente::etapesParDefaut(QStringLiteral("bant"), false);
        x.etapes[0].phase = QStringLiteral("closing");
        const std::optional<JSONValeur> forme = m_moteur->formeFramework(x);
        QVERIFY(forme);
        const JSONValeur etapes = forme->valeur("etapes").value_or(JSONValeur());
        QCOMPARE(etapes.element(0)->valeur("phase")->texte(), QStringLiteral("closing"));
        QVERIFY(!etapes.element(1)->valeur("phase"));
        QCOMPARE(forme->valeur("qualification")->valeur("methode")->texte(), QStringLiteral("bant"));
    }

    // One brief per known step, in the method's order; briefs of unknown steps
    // and empty briefs dropped; questions trimmed and capped.
    void briefsParEtape()
    {
        const FrameworkVente f = FrameworkVente::etapesParDefaut(QStringLiteral("bant"), false);
        BriefEtape inconnue{QStringLiteral("inconnue"), QStringLiteral("x"), {}, {}, false};
        BriefEtape demo{QStringLiteral("demo"), QStringLiteral(" Montrer "),
                        {QStringLiteral(" Q1 "), QString(), QStringLiteral("Q2"), QStringLiteral("Q3"), QStringLiteral("Q4")},
                        QStringLiteral("Ensuite"), true};
        BriefEtape decouverte{QStringLiteral("decouverte"), QStringLiteral("Comprendre"), {QStringLiteral("Q")},
                              QStringLiteral("Puis"), false};
        BriefEtape vide{QStringLiteral("closing"), QString(), {}, QString(), false};
        const QList<BriefEtape> propres = m_moteur->normaliserBriefEtapes({inconnue, demo, decouverte, vide, demo}, f);
        QCOMPARE(propres.size(), 2);
        QCOMPARE(propres[0].etapeId, QStringLiteral("decouverte"));
        QCOMPARE(propres[1].etapeId, QStringLiteral("demo"));
        QCOMPARE(propres[1].objectif, QStringLiteral("Montrer"));
        QCOMPARE(propres[1].questions, (QStringList{"Q1", "Q2", "Q3"}));
        QVERIFY(propres[1].questionsALaMain);
    }

    // One qualification line per grid item: what the brief says, or the item
    // still to learn with its first question; unknown items dropped.
    void lignesDeQualificationDuBrief()
    {
        const GrilleQualification bant = FrameworkVente::etapesParDefaut("bant", false).grilleEffective();
        const QList<BriefQualification> lignes = m_moteur->normaliserBriefQualification(
            {{"inconnu", "", "x", "", ""}, {"besoin", "Besoin", "Perd 3 deals par mois", "", ""},
             {"budget", "", " 10 k€ ", "le montant exact", "Combien ?"}},
            bant);
        QCOMPARE(lignes.size(), bant.items.size());
        QStringList idsLignes;
        for (const BriefQualification &l : lignes)
            idsLignes.append(l.itemId);
        QCOMPARE(idsLignes, idsItems(bant));
        for (const BriefQualification &l : lignes) {
            if (l.itemId == QLatin1String("besoin"))
                QVERIFY(l.estAcquis());
            else if (l.itemId == QLatin1String("budget"))
                QCOMPARE(l.connu, QStringLiteral("10 k€"));
            else
                QVERIFY(!l.estAcquis() && !l.question.isEmpty());
        }
    }

    // The guide payload names only the requested step, and the guide answer is
    // kept for the framework's steps only, three questions at most.
    void guideDesEtapes()
    {
        FrameworkVente maison;
        maison.nom = QStringLiteral("Maison");
        maison.etapes = {etapeNommee("Budget"), etapeNommee("Suite datée")};
        maison.etapes[0].criteres = {QStringLiteral("Budget évoqué")};
        maison.etapes[1].criteres = {QStringLiteral("Date fixée")};
        const FrameworkVente n = maison.normaliser();
        const QString id = n.etapes[1].id;
        const JSONValeur payload = m_moteur->payloadGuideEtapes(n, {id});
        QCOMPARE(payload.valeur("etapeIds")->textes(), QStringList{id});
        QCOMPARE(payload.valeur("etapes")->elements()->size(), 1);
        QCOMPARE(payload.valeur("framework")->valeur("etapes")->elements()->size(), 2);

        const std::optional<JSONValeur> reponse = JSONValeur::depuisTexte(QStringLiteral(
            R"({"etapes":[{"etapeId":"%1","objectif":"Dater","questions":["a","b","c","d"],"transition":"Fin"},
                           {"etapeId":"zz","objectif":"x","questions":[],"transition":"y"},
                           {"nom":"budget","objectif":"Chiffrer","questions":["Combien ?"],"transition":"Suite"}]})")
                                                                            .arg(id));
        QVERIFY(reponse);
        const QList<BriefEtape> guides = m_moteur->normaliserGuideEtapes(*reponse, n.etapes);
        QCOMPARE(guides.size(), 2);
        QCOMPARE(guides[0].etapeId, n.etapes[0].id);
        QCOMPARE(guides[1].etapeId, id);
        QCOMPARE(guides[1].questions.size(), 3);
    }

    // A grid or a whole method read from pasted text: names trimmed, ids made
    // from names and unique, empty questions dropped, weights on 100.
    void lectureDepuisTexte()
    {
        const std::optional<JSONValeur> grille = JSONValeur::depuisTexte(QStringLiteral(
            R"({"grille":{"nom":"Ma grille","items":[{"nom":" Équipe terrain ","pourquoi":"Qui","questions":["Combien ?",""]},
                {"nom":"Équipe terrain","questions":[]},{"nom":"  "}]},"conseils":["", "Ajoutez le budget.", 3]})"));
        const GrilleDepuisTexte lue = m_moteur->normaliserGrilleTexte(*grille);
        QVERIFY(lue.grille);
        QCOMPARE(idsItems(*lue.grille), (QStringList{"equipe_terrain", "equipe_terrain_2"}));
        QCOMPARE(lue.grille->items[0].nom, QStringLiteral("Équipe terrain"));
        QCOMPARE(lue.grille->items[0].questions, QStringList{"Combien ?"});
        QCOMPARE(lue.conseils, QStringList{"Ajoutez le budget."});
        QCOMPARE(m_moteur->normaliserGrilleTexte(JSONValeur::objet({{"grille", JSONValeur()}})), GrilleDepuisTexte());

        const std::optional<JSONValeur> methode = JSONValeur::depuisTexte(QStringLiteral(
            R"({"nom":"Cycle","etapes":[{"nom":"Découverte","poids":2},{"nom":"Démo","poids":1},{"nom":"Démo"},
                {"nom":""}],"conseils":["Datez la suite."]})"));
        const JSONValeur f = m_moteur->normaliserFrameworkTexte(*methode);
        const JSONValeur::Tableau etapes = f.valeur("etapes")->elements().value();
        QCOMPARE(etapes.size(), 3);
        QCOMPARE(etapes[0].valeur("id")->texte(), QStringLiteral("decouverte"));
        QCOMPARE(etapes[1].valeur("id")->texte(), QStringLiteral("demo"));
        QCOMPARE(etapes[2].valeur("id")->texte(), QStringLiteral("demo_3"));
        double somme = 0;
        for (const JSONValeur &e : etapes)
            somme += e.valeur("poids")->nombreBrut();
        QCOMPARE(somme, 100.0);
        QVERIFY(etapes[0].valeur("poids")->nombreBrut() > etapes[1].valeur("poids")->nombreBrut());
    }

    // The grid a call type fills: none for free calls and meetings, the
    // customer grid for customer check-ins, the given grid otherwise.
    void grilleDuType()
    {
        const GrilleQualification meddic = GrilleQualification::modele(QStringLiteral("meddic")).value();
        QCOMPARE(m_moteur->grilleDuType(meddic, QStringLiteral("libre")), std::nullopt);
        QCOMPARE(m_moteur->grilleDuType(meddic, QStringLiteral("point_equipe")), std::nullopt);
        QCOMPARE(m_moteur->grilleDuType(meddic, QStringLiteral("decouverte"))->methode, QStringLiteral("meddic"));
        QCOMPARE(m_moteur->grilleDuType(std::nullopt, QStringLiteral("demo"))->methode, QStringLiteral("bant"));
        const std::optional<GrilleQualification> client = m_moteur->grilleDuType(meddic, QStringLiteral("point_client"));
        QVERIFY(client && !client->items.isEmpty());
        QVERIFY(client->methode != QLatin1String("meddic"));
        QVERIFY(m_moteur->appeler(QStringLiteral("grilleClientPourType"), {QStringLiteral("point_client")}).toBool());
        QVERIFY(!m_moteur->appeler(QStringLiteral("grilleClientPourType"), {QStringLiteral("decouverte")}).toBool());
    }

    // Items heard, as the AI gives them: by id or by name, quotes and spaces
    // dropped, one entry per item, unknown items and empty values dropped.
    void itemsEntendus()
    {
        const GrilleQualification bant = GrilleQualification::modele(QStringLiteral("bant")).value();
        const std::optional<JSONValeur> brut = JSONValeur::depuisTexte(QStringLiteral(
            R"([{"item":"zz","valeur":"x"},{"item":"budget","valeur":" « 20 k€ » ","extrait":"20 000"},
                {"nom":"décideur","valeur":"Paul"},{"item":"budget","valeur":"autre"},{"item":"besoin","valeur":" « » "}])"));
        const QList<ItemEntendu> items = m_moteur->normaliserQualificationEntendue(*brut, bant);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].item, QStringLiteral("budget"));
        QCOMPARE(items[0].valeur, QStringLiteral("20 k€"));
        QCOMPARE(items[0].preuve, QStringLiteral("20 000"));
        QCOMPARE(items[1].item, QStringLiteral("decideur"));
        QCOMPARE(items[1].nom, QStringLiteral("Décideur"));
    }

    // The numbers the AI gives are positions in the list to spot, from 1.
    void questionsPosees()
    {
        const JSONValeur liste = JSONValeur::tableau(
            {JSONValeur::objet({{"etapeId", "douleur"}, {"rang", 0}, {"question", "a"}}),
             JSONValeur::objet({{"etapeId", "douleur"}, {"rang", 1}, {"question", "b"}}),
             JSONValeur::objet({{"etapeId", "decision"}, {"rang", 0}, {"question", "c"}})});
        QCOMPARE(m_moteur->normaliserQuestionsPosees(JSONValeur::tableau({1, "Q2", 2, 99, "x"}), liste),
                 (QStringList{"douleur#0", "douleur#1"}));
        QCOMPARE(m_moteur->normaliserQuestionsPosees(JSONValeur::tableau({3, 0, -1}), liste), QStringList{"decision#0"});
        QCOMPARE(m_moteur->normaliserQuestionsPosees(JSONValeur::tableau({1}), JSONValeur()), QStringList());
        QCOMPARE(m_moteur->appeler(QStringLiteral("maxQuestionsAReperer")).toInt(), 24);
    }

    void itemsDuType()
    {
        GrilleQualification g = GrilleQualification::modele(QStringLiteral("bant")).value();
        QCOMPARE(m_moteur->itemsDuType(g, QStringLiteral("demo")), std::nullopt);
        g.items[3].appel = QStringLiteral("closing");
        QCOMPARE(m_moteur->itemsDuType(g, QStringLiteral("closing")), QStringList{"echeance"});
        const std::optional<QStringList> prospection = m_moteur->itemsDuType(
            GrilleQualification::modele(QStringLiteral("bant")).value(), QStringLiteral("prospection"));
        QCOMPARE(prospection, QStringList{"besoin"});
    }

    // The proposed outcome stays within its three values.
    void issueProposee_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("gagné") << R"({"proposee":"gagne","raison":" Signé ","preuve":"On signe."})" << "gagne";
        QTest::newRow("perdue au féminin") << R"({"proposee":"Perdue"})" << "perdu";
        QTest::newRow("hors liste") << R"({"proposee":"peut-etre"})" << "aucune";
        QTest::newRow("rien") << "null" << "aucune";
    }

    void issueProposee()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendue);
        const IssueAnalyse issue = m_moteur->normaliserIssue(JSONValeur::depuisTexte(texte));
        QCOMPARE(issue.proposee, attendue);
        if (attendue == QLatin1String("gagne"))
            QCOMPARE(issue.raison, QStringLiteral("Signé"));
    }

    // Heard items reach the contact sheet, unless a newer hand correction holds.
    void fusionDeLaQualification()
    {
        const QString correction = QStringLiteral(
            R"([{"item":"budget","nom":"Budget","valeur":"Validé à 12 k€","preuve":"","date":"2099-01-01T00:00:00.000Z","source":"main"}])");
        const QString entendu = QStringLiteral(R"([{"item":"budget","valeur":"8 €"},{"item":"decideur","valeur":"Paul"}])");
        const QString appel = QStringLiteral(R"({"date":"2026-10-05T10:00:00.000Z","appelId":"ap_1"})");
        const JSONValeur r = m_moteur->appelerJSON(QStringLiteral("fusionnerQualification"),
                                                   {correction, QStringLiteral(R"([{"item":"budget","valeur":"8 €"}])"), appel});
        QVERIFY(r.estNull());
        const JSONValeur fusion = m_moteur->appelerJSON(QStringLiteral("fusionnerQualification"), {correction, entendu, appel});
        const JSONValeur::Tableau lignes = fusion.elements().value();
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[0].valeur("valeur")->texte(), QStringLiteral("Validé à 12 k€"));
        QCOMPARE(lignes[1].valeur("appelId")->texte(), QStringLiteral("ap_1"));
        QCOMPARE(lignes[1].valeur("source")->texte(), QStringLiteral("analyse"));
        // A correction older than the call gives way.
        const QString ancienne = QString(correction).replace("2099", "2020");
        const JSONValeur remplacee = m_moteur->appelerJSON(QStringLiteral("fusionnerQualification"), {ancienne, entendu, appel});
        QCOMPARE(remplacee.element(0)->valeur("valeur")->texte(), QStringLiteral("8 €"));
    }

    void limitesDesFichiers()
    {
        QCOMPARE(m_moteur->limitesFichiers(), LimitesFichiers());
        QCOMPARE(m_moteur->appeler(QStringLiteral("maxTexteFramework")).toInt(), 40000);
    }
};

QTEST_GUILESS_MAIN(TstReglesMethode)
#include "tst_reglesmethode.moc"
