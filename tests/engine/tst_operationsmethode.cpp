#include "model/method/EtapeFramework.h"
#include "model/method/FrameworkVente.h"
#include "engine/Moteur.h"
#include "model/Brief.h"
#include "model/PartiesAnalyse.h"
#include "support/EnvironnementTest.h"

#include <QTest>

// How the engine's method and assistant operations read what a script
// answers and what they do when it fails: each operation has its own policy
// (defaults, fixed answers, or the error passed on). A small script gives,
// for each function, the answer a test sets.
class TstOperationsMethode : public QObject
{
    Q_OBJECT

    static QString script()
    {
        return QStringLiteral(R"JS(
var reponses = {};
var appels = {};
var Moteur = {
    definirLangue: function () {},
    repondre: function (nom, valeur) { reponses[nom] = valeur; },
    appels: function (nom) { return appels[nom] || 0; },
    dernierArgs: function (nom) { return JSON.stringify(appels[nom + "_args"] || null); }
};
["fichiersProcess", "normaliserGrilleTexte", "normaliserBriefEtapes", "phaseDeduite", "phaseEtape", "itemsDuType",
 "normaliserQuestionsPosees", "etapesPourType", "grilleDuType", "typeConsigne", "normaliserIssue", "zivelValider",
 "zivelAppliquer", "zivelMemoire", "zivelOutil", "zivelConfiguration", "zivelContexteAppel", "consigneLive",
 "grilleFramework", "formeFramework"].forEach(function (nom) {
    Moteur[nom] = function () {
        appels[nom] = (appels[nom] || 0) + 1;
        appels[nom + "_args"] = Array.prototype.slice.call(arguments);
        var r = reponses[nom];
        if (r === "__erreur__") throw new Error("panne de " + nom);
        return r;
    };
});
)JS");
    }

    std::unique_ptr<Moteur> m_moteur;

    void repondre(const QString &fonction, const ArgumentMoteur &valeur)
    {
        m_moteur->appeler(QStringLiteral("repondre"), {fonction, valeur});
    }

    void repondreJSON(const QString &fonction, const char *json)
    {
        repondre(fonction, QString::fromUtf8(json));
    }

    void enPanne(const QString &fonction)
    {
        repondre(fonction, QStringLiteral("__erreur__"));
    }

    int appels(const QString &fonction)
    {
        return m_moteur->appeler(QStringLiteral("appels"), {fonction}).toInt();
    }

    JSONValeur arguments(const QString &fonction)
    {
        return JSONValeur::depuisTexte(m_moteur->appelerTexte(QStringLiteral("dernierArgs"), {fonction})).value();
    }

private slots:
    void init()
    {
        kvtest::preparerEnvironnement();
        m_moteur = std::make_unique<Moteur>(SourceScript::texte(script()), QStringLiteral("fr"));
        QVERIFY(m_moteur->estCharge());
    }

    void limitesDesFichiers()
    {
        repondreJSON("fichiersProcess",
                     R"({"max":" 7,9 ","octetsMax":-1,"imageOctetsMax":1e30,"types":[1,"application/pdf"]})");
        LimitesFichiers l = m_moteur->limitesFichiers();
        QCOMPARE(l.max, 7);
        QCOMPARE(l.octetsMax, 8000000);
        QCOMPARE(l.imageOctetsMax, 3750000);
        QCOMPARE(l.types, QStringList{"application/pdf"});
        repondreJSON("fichiersProcess", R"({"max":0,"types":[]})");
        QCOMPARE(m_moteur->limitesFichiers(), LimitesFichiers());
        enPanne(QStringLiteral("fichiersProcess"));
        QCOMPARE(m_moteur->limitesFichiers(), LimitesFichiers());
    }

    void grilleDuTexteEtListes()
    {
        repondreJSON("normaliserGrilleTexte", R"({"grille":null,"conseils":["","Un conseil",3]})");
        const GrilleDepuisTexte g = m_moteur->normaliserGrilleTexte(JSONValeur());
        QVERIFY(!g.grille);
        QCOMPARE(g.conseils, QStringList{"Un conseil"});

        repondreJSON("normaliserBriefEtapes", R"([{"etapeId":"a","objectif":"x"},5,{"etapeId":"b"}])");
        const QList<BriefEtape> briefs = m_moteur->normaliserBriefEtapes({}, FrameworkVente());
        QCOMPARE(briefs.size(), 2);
        QCOMPARE(briefs[1].etapeId, QStringLiteral("b"));
        repondreJSON("normaliserBriefEtapes", R"({"etapeId":"a"})");
        QVERIFY(m_moteur->normaliserBriefEtapes({}, FrameworkVente()).isEmpty());
        enPanne(QStringLiteral("normaliserBriefEtapes"));
        QVERIFY_THROWS_EXCEPTION(ErreurMoteur, m_moteur->normaliserBriefEtapes({}, FrameworkVente()));
    }

    void phasesEtLeurCache()
    {
        EtapeFramework e;
        e.nom = QStringLiteral("Démo");
        repondre(QStringLiteral("phaseDeduite"), 3);
        QCOMPARE(m_moteur->phaseDeduite(e), QString());

        repondre(QStringLiteral("phaseEtape"), QStringLiteral("demo"));
        QCOMPARE(m_moteur->phaseEtape(e, QStringLiteral("decouverte")), QStringLiteral("demo"));
        QCOMPARE(m_moteur->phaseEtape(e, QStringLiteral("decouverte")), QStringLiteral("demo"));
        QCOMPARE(appels(QStringLiteral("phaseEtape")), 1);
        // An answer that is no text gives the call type and is not kept.
        repondre(QStringLiteral("phaseEtape"), 4);
        QCOMPARE(m_moteur->phaseEtape(e, QStringLiteral("suivi")), QStringLiteral("suivi"));
        QCOMPARE(m_moteur->phaseEtape(e, QStringLiteral("suivi")), QStringLiteral("suivi"));
        QCOMPARE(appels(QStringLiteral("phaseEtape")), 3);

        // Past 500 phases the cache starts again.
        repondre(QStringLiteral("phaseEtape"), QStringLiteral("closing"));
        m_moteur->cachePhases().clear();
        for (int i = 0; i < 501; ++i)
            m_moteur->cachePhases().insert(QString::number(i), QStringLiteral("x"));
        QCOMPARE(m_moteur->phaseEtape(e, QStringLiteral("closing")), QStringLiteral("closing"));
        QCOMPARE(m_moteur->cachePhases().size(), 1);
    }

    void lecturesTolerantes()
    {
        repondreJSON("itemsDuType", R"(["budget",3,"delai"])");
        QCOMPARE(m_moteur->itemsDuType(GrilleQualification(), QStringLiteral("demo")), (QStringList{"budget", "delai"}));
        repondreJSON("itemsDuType", "{}");
        QCOMPARE(m_moteur->itemsDuType(GrilleQualification(), QStringLiteral("demo")), std::nullopt);

        repondreJSON("normaliserQuestionsPosees", R"([{"cle":"q1"},{"cle":2},"q3"])");
        QCOMPARE(m_moteur->normaliserQuestionsPosees(JSONValeur(), JSONValeur()), QStringList{"q1"});

        repondreJSON("etapesPourType", R"({"etapes":[{"id":"a"},{"nom":"b"},"c",{"id":"d"}]})");
        QCOMPARE(m_moteur->etapesPourType(FrameworkVente(), QStringLiteral("demo")), (QStringList{"a", "d"}));
        enPanne(QStringLiteral("etapesPourType"));
        QVERIFY(m_moteur->etapesPourType(FrameworkVente(), QStringLiteral("demo")).isEmpty());

        repondreJSON("typeConsigne", "3");
        QCOMPARE(m_moteur->typeConsigne(QStringLiteral("recap"), JSONValeur()), std::nullopt);
        enPanne(QStringLiteral("normaliserIssue"));
        QCOMPARE(m_moteur->normaliserIssue(std::nullopt), IssueAnalyse());
        QCOMPARE(arguments(QStringLiteral("normaliserIssue")).element(0)->texte(), QStringLiteral("null"));
        enPanne(QStringLiteral("consigneLive"));
        QCOMPARE(m_moteur->consigneLive(QStringLiteral("recap"), QStringLiteral("demo")), QString());
        enPanne(QStringLiteral("grilleFramework"));
        QCOMPARE(m_moteur->grilleFramework(FrameworkVente()), std::nullopt);
        repondreJSON("formeFramework", "null");
        QCOMPARE(m_moteur->formeFramework(FrameworkVente()), std::nullopt);
    }

    void grilleDuTypeSansGrille()
    {
        repondreJSON("grilleDuType", "null");
        QCOMPARE(m_moteur->grilleDuType(std::nullopt, QStringLiteral("libre")), std::nullopt);
        QVERIFY(arguments(QStringLiteral("grilleDuType")).element(0)->estNull());
        enPanne(QStringLiteral("grilleDuType"));
        QCOMPARE(m_moteur->grilleDuType(GrilleQualification(), QStringLiteral("demo")), std::nullopt);
    }

    void outilsDeZivel()
    {
        repondreJSON("zivelValider", R"({"ok":"true"})");
        QCOMPARE(m_moteur->zivelValider(QStringLiteral("pipeline"), JSONValeur()), (ValidationZivel{true, std::nullopt}));
        repondreJSON("zivelValider", R"({"erreur":"x"})");
        QCOMPARE(m_moteur->zivelValider(QStringLiteral("pipeline"), JSONValeur()), (ValidationZivel{false, "x"}));
        enPanne(QStringLiteral("zivelValider"));
        QCOMPARE(m_moteur->zivelValider(QStringLiteral("pipeline"), JSONValeur()),
                 (ValidationZivel{false, QStringLiteral("Validation impossible.")}));

        repondreJSON("zivelAppliquer",
                     R"({"objets":[{"collection":"contacts","objet":{"id":"ct_1"}},{"collection":3,"objet":{}},{"collection":"x","objet":[]}]})");
        const ApplicationZivel a = m_moteur->zivelAppliquer(JSONValeur());
        QCOMPARE(a.objets.size(), 1);
        QCOMPARE(a.objets[0].collection, QStringLiteral("contacts"));
        QCOMPARE(a.retour, JSONValeur::objet({{"statut", "echec"}}));
        enPanne(QStringLiteral("zivelAppliquer"));
        QVERIFY_THROWS_EXCEPTION(ErreurMoteur, m_moteur->zivelAppliquer(JSONValeur()));

        const QStringList lignes{QStringLiteral("Une ligne")};
        repondreJSON("zivelMemoire", R"({"liste":"texte","retour":{"ok":true}})");
        MemoireZivel mem = m_moteur->zivelMemoire(lignes, QStringLiteral("memoriser"), JSONValeur());
        QVERIFY(mem.liste.isEmpty());
        QCOMPARE(mem.retour, JSONValeur::objet({{"ok", true}}));
        repondreJSON("zivelMemoire", "[1]");
        mem = m_moteur->zivelMemoire(lignes, QStringLiteral("memoriser"), JSONValeur());
        QCOMPARE(mem.liste, lignes);
        QCOMPARE(mem.retour, JSONValeur::objet({{"erreur", "Réponse illisible."}}));
        enPanne(QStringLiteral("zivelMemoire"));
        mem = m_moteur->zivelMemoire(lignes, QStringLiteral("memoriser"), JSONValeur());
        QCOMPARE(mem.liste, lignes);
        QCOMPARE(mem.retour, JSONValeur::objet({{"erreur", "La mémoire de Zivel ne répond pas."}}));

        enPanne(QStringLiteral("zivelOutil"));
        QCOMPARE(m_moteur->zivelOutil(QStringLiteral("pipeline"), JSONValeur()),
                 JSONValeur::objet({{"erreur", "L'outil pipeline a échoué : panne de zivelOutil"}}));
        enPanne(QStringLiteral("zivelConfiguration"));
        m_moteur->zivelConfiguration(JSONValeur());
        QCOMPARE(appels(QStringLiteral("zivelConfiguration")), 1);

        repondreJSON("zivelContexteAppel", "{}");
        m_moteur->zivelContexteAppel(QStringLiteral("ap_1"), std::nullopt);
        QCOMPARE(arguments(QStringLiteral("zivelContexteAppel")).element(0)->texte(), QStringLiteral(R"({"appelId":"ap_1"})"));
    }

    // Without the script, a tool answers the loading failure the model can read.
    void outilSansScript()
    {
        Moteur sans(SourceScript::fichier(QStringLiteral("/nulle/part/moteur.js")), QStringLiteral("fr"));
        QVERIFY(sans.erreurChargement());
        const JSONValeur r = sans.zivelOutil(QStringLiteral("lire_configuration"), JSONValeur::objet({}));
        const QString attendu = QStringLiteral("L'outil lire_configuration a échoué : ")
            + ErreurMoteur::chargement(*sans.erreurChargement()).texte();
        QCOMPARE(r, JSONValeur::objet({{"erreur", attendu}}));
    }
};

QTEST_GUILESS_MAIN(TstOperationsMethode)
#include "tst_operationsmethode.moc"
