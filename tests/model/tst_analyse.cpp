#include "model/Analyse.h"
#include "support/AllerRetourJSON.h"
#include "support/EnvironnementTest.h"

#include <QTest>

using kvtest::champEcrit;
using kvtest::lu;

namespace {

QStringList clesEcrites(const QByteArray &json)
{
    return JSONValeur::depuisDonnees(json)->entrees()->keys();
}

EtapeMethode etape(const char *statut, std::optional<double> poids = {},
                   std::optional<qint64> score = {})
{
    EtapeMethode e;
    e.statut = QString::fromUtf8(statut);
    e.poids = poids;
    e.score = score;
    return e;
}

} // namespace

class TstAnalyse : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void objetVide()
    {
        const Analyse a = lu<Analyse>("{}");
        QCOMPARE(a, Analyse::vide());
        QVERIFY(!a.plafonds && !a.issue && !a.prospection && !a.identite && !a.ficheProposee && !a.meta);
        QCOMPARE(a.crm.probabilite, 0.0);
        const QByteArray ecrit = kvtest::ecrit(a);
        QStringList cles = clesEcrites(ecrit);
        QStringList attendues{"score", "verdict", "sentiment", "resume", "dimensions", "methode",
                              "objections", "moments", "questionsOubliees", "questionsQuiMarchent",
                              "prochainesEtapes", "email", "coaching", "crm"};
        cles.sort();
        attendues.sort();
        QCOMPARE(cles, attendues);
        QCOMPARE(champEcrit(a, QStringLiteral("methode")), QByteArray(R"({"etapes":[],"nom":""})"));
        QVERIFY(!champEcrit(a, QStringLiteral("crm")).contains("etapeAppliquee"));
    }

    void allerRetourComplet()
    {
        const QByteArray json = R"({"score":72,"verdict":"Bon appel","sentiment":0.4,"resume":"R",)"
            R"("dimensions":{"ecoute":{"score":80,"commentaire":"c","preuve":"p"}},)"
            R"("methode":{"nom":"BANT","score":64,"frameworkId":"fw_1","etapes":[{"id":"e1","nom":"Budget",)"
            R"("statut":"partiel","score":60,"commentaire":"","poids":1.5,"couverte":true,"preuve":"",)"
            R"("criteres":[{"texte":"Montant","rempli":true}],"corrigee":false,)"
            R"("questions":[{"texte":"Quel budget ?","posee":false}]}]},)"
            R"("objections":[{"libelle":"Trop cher","categorie":"prix","tMs":61000,"traitement":"partiel",)"
            R"("reponseDonnee":"a","meilleureReponse":"b","etapeId":"e1"}],)"
            R"("moments":[{"tMs":5,"type":"signal_achat","texte":"t"}],"questionsOubliees":["Qui signe ?"],)"
            R"("questionsQuiMarchent":[{"question":"Et ensuite ?","etapeId":"","categorie":"delai",)"
            R"("info":"juin","tMs":9}],"prochainesEtapes":[{"action":"Devis","responsable":"vous",)"
            R"("echeance":"lundi"}],"email":{"objet":"o","corps":"c"},)"
            R"("coaching":{"pointFort":"f","aTravailler":"t","conseil":"c"},)"
            R"("crm":{"etapeSuggeree":"demo","probabilite":0.35,"resumeInteraction":"r",)"
            R"("prochaineAction":"p","champs":{"budget":"10 k€","decideur":"","echeance":"","douleur":""},)"
            R"("etapeAppliquee":true,"typesCouverts":["decouverte"]},)"
            R"("plafonds":[{"dimension":"global","max":60,"raison":"pas de décideur"}],)"
            R"("issue":{"proposee":"gagne","raison":"r","preuve":"p"},)"
            R"("qualification":[{"item":"budget","nom":"Budget","valeur":"10 k€","preuve":"p"}],)"
            R"("scoreDetail":{"competences":70,"deroule":60,"part":30},"relances":{"note":"Relancer jeudi"},)"
            R"("profilAcheteur":{"levier":"securite","second":"argent","preuve":"p"},)"
            R"("prospection":{"issue":"a_rappeler","prenom":"","nom":"","poste":"","entreprise":"",)"
            R"("telephone":"","email":""},"ficheProposee":true,"meta":{"version":3,"sources":["ia"]}})";
        const Analyse a = lu<Analyse>(json);
        QVERIFY(kvtest::faitAllerRetour(a));
        QCOMPARE(a.methode.etapes.first().criteres.size(), 1);
        QCOMPARE(a.crm.typesCouverts, QStringList{"decouverte"});
        QCOMPARE(a.crm.champs.budget, QStringLiteral("10 k€"));
        QCOMPARE(a.relances->note, QStringLiteral("Relancer jeudi"));
        QCOMPARE(champEcrit(a, QStringLiteral("meta")), QByteArray(R"({"sources":["ia"],"version":3})"));
    }

    void lectureTolerante_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("chemin"); // written key of the analysis
        QTest::addColumn<QByteArray>("attendu");
        auto row = [](const char *nom, const char *json, const char *chemin, const char *attendu) {
            QTest::newRow(nom) << QByteArray(json) << QString::fromUtf8(chemin) << QByteArray(attendu);
        };
        row("plafonds-null", R"({"plafonds":null})", "plafonds", "[]");
        row("plafonds-vide", R"({"plafonds":[]})", "plafonds", "[]");
        row("plafonds-objet", R"({"plafonds":{"max":3}})", "plafonds", "[]");
        row("plafonds-absents", "{}", "plafonds", "absent");
        row("qualification-null", R"({"qualification":null})", "qualification", "[]");
        row("qualification-vide", R"({"qualification":[]})", "qualification", "[]");
        row("qualification-absente", "{}", "qualification", "absent");
        row("qualification-filtree",
            R"({"qualification":[{"item":"budget","valeur":""},{"item":"","valeur":"x"},)"
            R"({"item":"delai","nom":"Délai","valeur":"juin","preuve":"p"},42]})",
            "qualification", R"([{"item":"delai","nom":"Délai","preuve":"p","valeur":"juin"}])");
        row("levier-vide", R"({"profilAcheteur":{"levier":"","second":"argent"}})", "profilAcheteur", "absent");
        row("levier", R"({"profilAcheteur":{"levier":"securite"}})", "profilAcheteur",
            R"({"levier":"securite","preuve":"","second":""})");
        row("score-detail-null", R"({"scoreDetail":null})", "scoreDetail", "absent");
        row("score-detail-texte", R"({"scoreDetail":"80"})", "scoreDetail", "absent");
        row("methode-140", R"({"methode":{"score":140}})", "methode", R"({"etapes":[],"nom":"","score":100})");
        row("methode-moins-5", R"({"methode":{"score":-5}})", "methode", R"({"etapes":[],"nom":"","score":0})");
        row("methode-texte", R"({"methode":{"score":"72"}})", "methode", R"({"etapes":[],"nom":"","score":72})");
        row("methode-demi", R"({"methode":{"score":72.5}})", "methode", R"({"etapes":[],"nom":"","score":73})");
        row("methode-null", R"({"methode":null})", "methode", R"({"etapes":[],"nom":""})");
        row("framework-vide", R"({"methode":{"frameworkId":""}})", "methode", R"({"etapes":[],"nom":""})");
        row("objection-etape-vide", R"({"objections":[{"etapeId":""}]})", "objections",
            R"([{"categorie":"autre","libelle":"","meilleureReponse":"","reponseDonnee":"","traitement":"non"}])");
        row("fiche-texte", R"({"ficheProposee":"true"})", "ficheProposee", "absent");
        row("fiche-un", R"({"ficheProposee":1})", "ficheProposee", "absent");
        row("fiche-vraie", R"({"ficheProposee":true})", "ficheProposee", "true");
        row("appliquee-null", R"({"crm":{"etapeAppliquee":null}})", "crm",
            R"({"champs":{"budget":"","decideur":"","douleur":"","echeance":""},"etapeAppliquee":false,)"
            R"("etapeSuggeree":"","probabilite":0,"prochaineAction":"","resumeInteraction":"","typesCouverts":[]})");
        row("types-melanges", R"({"crm":{"typesCouverts":["demo",3],"etapeAppliquee":"oui"}})", "crm",
            R"({"champs":{"budget":"","decideur":"","douleur":"","echeance":""},"etapeAppliquee":false,)"
            R"("etapeSuggeree":"","probabilite":0,"prochaineAction":"","resumeInteraction":"","typesCouverts":[]})");
        row("issue-majuscule", R"({"issue":{"proposee":"Gagne"}})", "issue",
            R"({"preuve":"","proposee":"aucune","raison":""})");
        row("issue-anglais", R"({"issue":{"proposee":"won"}})", "issue",
            R"({"preuve":"","proposee":"aucune","raison":""})");
        row("issue-vide", R"({"issue":{}})", "issue", R"({"preuve":"","proposee":"aucune","raison":""})");
        row("issue-perdu", R"({"issue":{"proposee":"perdu"}})", "issue",
            R"({"preuve":"","proposee":"perdu","raison":""})");
        row("issue-texte", R"({"issue":"gagne"})", "issue", "absent");
        row("questions-blanches", "{\"questionsQuiMarchent\":[{\"question\":\" \\n \"},"
                                  "{\"question\":\"  Pourquoi ?\\n\",\"tMs\":\"4\"}]}",
            "questionsQuiMarchent",
            R"([{"categorie":"autre","etapeId":"","info":"","question":"Pourquoi ?","tMs":4}])");
        row("meta-null", R"({"meta":null})", "meta", "absent");
        row("meta-texte", R"({"meta":"v2"})", "meta", "\"v2\"");
        row("dimensions-tableau", R"({"dimensions":[{"score":3}]})", "dimensions", "{}");
        row("dimensions-melange", R"({"dimensions":{"ecoute":"bien","clarte":{"score":"55"}}})", "dimensions",
            R"({"clarte":{"commentaire":"","preuve":"","score":55}})");
        row("score-enorme", R"({"score":1e15})", "score", "0");
        row("oubliees-texte", "{\"questionsOubliees\":\"Qui signe ?\\nQuand ?\"}", "questionsOubliees",
            R"(["Qui signe ?","Quand ?"])");
        row("relances-null", R"({"relances":null})", "relances", "absent");
        row("champs-illisibles", R"({"crm":{"champs":"budget ok","typesCouverts":null}})", "crm",
            R"({"champs":{"budget":"","decideur":"","douleur":"","echeance":""},)"
            R"("etapeSuggeree":"","probabilite":0,"prochaineAction":"","resumeInteraction":"","typesCouverts":[]})");
        row("prospection-illisible", R"({"prospection":[1]})", "prospection", "absent");
    }
    void lectureTolerante()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, chemin);
        QFETCH(QByteArray, attendu);
        const Analyse a = lu<Analyse>(json);
        QCOMPARE(champEcrit(a, chemin), attendu);
        QVERIFY(kvtest::faitAllerRetour(a));
    }

    void etapes()
    {
        const Analyse a = lu<Analyse>(
            R"({"methode":{"etapes":[{"id":"a"},{"statut":""},{"statut":"solide","couverte":false},)"
            R"({"score":140,"couverte":"true","corrigee":1,"criteres":[{"texte":""},{"texte":"x","rempli":"true"}],)"
            R"("questions":[{"texte":"q","posee":1},{"posee":true}]},{"score":-5,"statut":"non_couvert","couverte":true}]}})");
        const QList<EtapeMethode> &e = a.methode.etapes;
        QCOMPARE(e.size(), 5);
        QCOMPARE(e[0].statut, QStringLiteral("non_couvert"));
        QVERIFY(!e[0].estCouverte());
        QCOMPARE(e[1].statut, QString());
        QVERIFY(e[1].estCouverte()); // an empty status is not "non_couvert"
        QVERIFY(!e[2].estCouverte()); // set by hand
        QCOMPARE(e[3].score, 100);
        QVERIFY(!e[3].couverte && !e[3].corrigee);
        QCOMPARE(e[3].criteres.size(), 1);
        QVERIFY(e[3].criteres[0].rempli);
        QCOMPARE(e[3].questions.size(), 1);
        QVERIFY(e[3].questions[0].posee);
        QCOMPARE(e[4].score, 0);
        QVERIFY(e[4].estCouverte());
    }

    void scoreDepuisPreuves_data()
    {
        QTest::addColumn<std::optional<qint64>>("donne");
        QTest::addColumn<QList<EtapeMethode>>("etapes");
        QTest::addColumn<std::optional<qint64>>("attendu");
        const std::optional<qint64> aucun;
        QTest::newRow("ponderees") << aucun
                                   << QList<EtapeMethode>{etape("solide", 2), etape("faible", 1)}
                                   << std::optional<qint64>(69);
        QTest::newRow("sans-poids") << aucun << QList<EtapeMethode>{etape("solide"), etape("partiel")}
                                    << std::optional<qint64>(74);
        QTest::newRow("demi-vers-le-haut")
            << aucun << QList<EtapeMethode>{etape("partiel", {}, 50), etape("non_couvert")}
            << std::optional<qint64>(28);
        QTest::newRow("poids-nuls-ou-negatifs")
            << aucun << QList<EtapeMethode>{etape("solide", 0), etape("partiel", -3)}
            << std::optional<qint64>(74);
        QTest::newRow("un-poids-negatif-ignore")
            << aucun << QList<EtapeMethode>{etape("solide", 1), etape("faible", -1)}
            << std::optional<qint64>(88);
        QTest::newRow("statut-inconnu") << aucun << QList<EtapeMethode>{etape(""), etape("Solide")}
                                        << std::optional<qint64>(5);
        QTest::newRow("donne-zero") << std::optional<qint64>(0) << QList<EtapeMethode>{etape("solide")}
                                    << std::optional<qint64>(0);
        QTest::newRow("donne-sans-etapes") << std::optional<qint64>(140) << QList<EtapeMethode>{}
                                           << std::optional<qint64>(140);
        QTest::newRow("rien") << aucun << QList<EtapeMethode>{} << aucun;
    }
    void scoreDepuisPreuves()
    {
        QFETCH(std::optional<qint64>, donne);
        QFETCH(QList<EtapeMethode>, etapes);
        QFETCH(std::optional<qint64>, attendu);
        QCOMPARE(::scoreDepuisPreuves(donne, etapes), attendu);
    }

    void libelleCategorie_data()
    {
        QTest::addColumn<QString>("categorie");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("douleur") << "douleur" << "Douleur";
        QTest::newRow("budget") << "budget" << "Budget";
        QTest::newRow("decideur") << "decideur" << "Décideur";
        QTest::newRow("delai") << "delai" << "Délai";
        QTest::newRow("majuscule") << "Budget" << "Info utile";
        QTest::newRow("espace") << "budget " << "Info utile";
        QTest::newRow("autre") << "autre" << "Info utile";
    }
    void libelleCategorie()
    {
        QFETCH(QString, categorie);
        QFETCH(QString, libelle);
        QuestionQuiMarche q;
        q.categorie = categorie;
        QCOMPARE(q.libelleCategorie(), libelle);
    }

    void pasUnObjet() { QVERIFY(!lireJSON<Analyse>("[]")); }
};

QTEST_GUILESS_MAIN(TstAnalyse)
#include "tst_analyse.moc"
