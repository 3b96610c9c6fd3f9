// Check 40 of the self-test: team steering in the post-call analysis. The
// manager's synthesis is asked only of a team's analysis and never stays in
// the stored analysis, the deal outcome and the process's key questions are in
// every analysis request, the demo answers read the outcome and the questions
// asked from the transcript, and the fallback synthesis task stands alone.

#include "app/autotest/SupportAutoTest.h"
#include "app/autotest/AutoTestMoteur.h"

#include "engine/OperationsAppel.h"
#include "engine/TexteJSON.h"

namespace {

JSONValeur lire(const char *texte)
{
    return JSONValeur::depuisTexte(QString::fromUtf8(texte)).value_or(JSONValeur());
}

const char *const FRAMEWORK_TEST = R"({"id":"fw_p","nom":"Cycle","etapes":[
 {"id":"dec","nom":"Découverte","criteres":["Douleur chiffrée"],"poids":60,
  "questions":["Combien ce problème vous coûte chaque mois ?","Qui décide du budget ?"]},
 {"id":"clo","nom":"Closing","criteres":["Date fixée"],"poids":40}]})";

const char *const TRANSCRIPT_TEST = R"([
 {"locuteur":"vous","texte":"Combien ce problème vous coûte chaque mois ?","debutMs":0},
 {"locuteur":"prospect","texte":"Environ 20 000 euros par mois, on perd des deals.","debutMs":4000},
 {"locuteur":"prospect","texte":"C'est trop cher pour nous.","debutMs":9000},
 {"locuteur":"vous","texte":"D'accord.","debutMs":12000},
 {"locuteur":"prospect","texte":"Bon, on signe, envoyez-moi le contrat.","debutMs":20000}])";

QString drapeauxPosees(const Analyse &a)
{
    QStringList etapes;
    for (const EtapeMethode &e : a.methode.etapes) {
        QStringList d;
        for (const QuestionEtapeAnalyse &q : e.questions)
            d.append(q.posee ? QStringLiteral("true") : QStringLiteral("false"));
        etapes.append(QLatin1Char('[') + d.join(QStringLiteral(", ")) + QLatin1Char(']'));
    }
    return QLatin1Char('[') + etapes.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString verifierPilotage(ValeursAutoTest &v)
{
    Moteur &m = v.moteur;
    const JSONValeur framework = lire(FRAMEWORK_TEST);
    const JSONValeur transcript = lire(TRANSCRIPT_TEST);
    JSONValeur solo = JSONValeur::objet({
        {QStringLiteral("contexte"), JSONValeur(JSONValeur::Objet())},
        {QStringLiteral("appel"), JSONValeur::objet({{QStringLiteral("type"), QStringLiteral("decouverte")}})},
        {QStringLiteral("transcript"), transcript},
        {QStringLiteral("metriques"), JSONValeur(JSONValeur::Objet())},
        {QStringLiteral("framework"), framework},
    });
    JSONValeur equipe = solo;
    equipe.definirValeur(JSONValeur(true), QStringLiteral("equipe"));

    // 1-2. The synthesis only in a team, in a schema of reasonable size.
    const QString modele = QStringLiteral("claude-sonnet-5-5");
    const JSONValeur r1 = moteur::requete(m, QStringLiteral("analyse"), equipe, modele, true).corps;
    const JSONValeur r2 = moteur::requete(m, QStringLiteral("analyse"), solo, modele, true).corps;
    const std::optional<JSONValeur> s1 = chemin(r1, {"output_config", "format", "schema"});
    const qsizetype g = s1 ? QString::fromUtf8(s1->donneesJSON()).size() : 0;
    const std::optional<JSONValeur> requis = chemin(s1, {"properties", "syntheseManager", "required"});
    exiger(requis && requis->elements() && requis->elements()->size() == 7
               && !chemin(r2, {"output_config", "format", "schema", "properties", "syntheseManager"})
               && g < 13000,
           QStringLiteral("synthèse manager : seulement en équipe, grammaire %1").arg(g));

    // 3. Outcome and key questions in every request.
    const std::optional<JSONValeur> issues = chemin(s1, {"properties", "issue", "properties", "proposee", "enum"});
    const QString texteR2 = QString::fromUtf8(r2.donneesJSON());
    exiger(issues && issues->textes() == QStringList{QStringLiteral("aucune"), QStringLiteral("gagne"), QStringLiteral("perdu")}
               && texteR2.contains(QStringLiteral("ISSUE DE L'AFFAIRE"))
               && texteR2.contains(QStringLiteral("Questions clés : 1.")),
           QStringLiteral("issue et questions clés dans la demande"));

    // 4. The demo synthesis.
    const JSONValeur d = m.appelerAvecTexte(QStringLiteral("reponseDemo"), QStringLiteral("analyse"), equipe);
    const std::optional<SyntheseManager> s =
        m.normaliserSyntheseManager(d.entrees() ? d.valeur(QStringLiteral("syntheseManager")) : std::nullopt);
    exiger(s && !s->aCoacher.isEmpty()
               && QStringList{QStringLiteral("faible"), QStringLiteral("moyen"), QStringLiteral("eleve")}.contains(s->risque),
           QStringLiteral("synthèse de démo"));

    // 5-7. The finalised analysis: no synthesis, the outcome, the key questions asked.
    const Analyse a = m.appelerEnregistrement<Analyse>(
        QStringLiteral("finaliserAnalyse"),
        {ArgumentMoteur::json(d), texteJSON(Metriques()), ArgumentMoteur::json(framework),
         QStringLiteral("decouverte"), nullptr, nullptr});
    const QString texteA = texteJSON(a);
    const std::optional<JSONValeur> valeurA = JSONValeur::depuisTexte(texteA);
    exiger(!(valeurA && valeurA->entrees() && valeurA->valeur(QStringLiteral("syntheseManager")))
               && !texteA.contains(QStringLiteral("actionManager")),
           QStringLiteral("la synthèse manager reste dans l'analyse"));
    exiger(a.issue && a.issue->proposee == QLatin1String("gagne") && !a.issue->preuve.isEmpty(),
           QStringLiteral("issue de démo : ") + (a.issue ? a.issue->proposee : QStringLiteral("rien")));
    const bool posees = !a.methode.etapes.isEmpty() && a.methode.etapes.first().questions.size() == 2
                        && a.methode.etapes.first().questions.at(0).posee
                        && !a.methode.etapes.first().questions.at(1).posee
                        && a.methode.etapes.last().questions.isEmpty();
    exiger(posees, QStringLiteral("questions clés posées : ") + drapeauxPosees(a));

    // 8-9. The fallback task, its demo, and an outcome outside the list.
    const JSONValeur repli = JSONValeur::objet({
        {QStringLiteral("transcript"), transcript},
        {QStringLiteral("analyse"), d},
        {QStringLiteral("framework"), framework},
    });
    const JSONValeur r3 = moteur::requete(m, QStringLiteral("synthese_manager"), repli, modele, true).corps;
    const std::optional<JSONValeur> requis3 = chemin(r3, {"output_config", "format", "schema", "required"});
    exiger(QString::fromUtf8(r3.donneesJSON()).contains(QStringLiteral("SYNTHÈSE POUR LE MANAGER"))
               && requis3 && requis3->elements() && requis3->elements()->size() == 7,
           QStringLiteral("tâche synthese_manager de repli"));
    const JSONValeur d2 = m.appelerAvecTexte(QStringLiteral("reponseDemo"), QStringLiteral("synthese_manager"), repli);
    const std::optional<SyntheseManager> s2 = m.normaliserSyntheseManager(d2);
    const IssueAnalyse inconnue =
        m.normaliserIssue(JSONValeur::objet({{QStringLiteral("proposee"), QStringLiteral("peut-etre")}}));
    exiger((!s2 || s2->framework != QLatin1String("sans")) && inconnue.proposee == QLatin1String("aucune"),
           QStringLiteral("démo de repli, issue inconnue"));

    return QStringLiteral("synthèse manager (%1 points, risque %2), issue %3, grammaire %4 caractères")
        .arg(s->aCoacher.size())
        .arg(s->risque, a.issue ? a.issue->proposee : QString())
        .arg(g);
}

} // namespace

void enregistrerVerificationsPilotage(RegistreAutoTest &registre)
{
    registre.ajouter(40, QStringLiteral("pilotage d'équipe : issue de l'affaire, questions clés, synthèse manager"),
                     verifierPilotage);
}
