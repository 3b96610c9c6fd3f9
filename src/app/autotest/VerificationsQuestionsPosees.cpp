// Check 39 of the self-test: the process's questions spotted during a call.
// The live payload keeps only the questions of the steps in force, the three
// live helps ask which ones were asked (a schema of numbers, the numbered
// list in the message), the demo answers spot them in the demo transcript,
// and a free question, a free call or a request without a list change nothing.

#include "app/autotest/SupportAutoTest.h"
#include "app/autotest/AutoTestMoteur.h"

#include "engine/OperationsAppel.h"
#include "engine/VueEtatMoteur.h"
#include "model/method/FrameworkVente.h"

#include <QSet>

#include <algorithm>

namespace {

JSONValeur ou(const std::optional<JSONValeur> &v)
{
    return v.value_or(JSONValeur());
}

QString verifierQuestionsPosees(ValeursAutoTest &v)
{
    Moteur &m = v.moteur;
    const FrameworkVente *framework = nullptr;
    for (const FrameworkVente &f : v.etat.frameworks) {
        if (f.parDefaut && !framework)
            framework = &f;
    }
    bool contact = false;
    for (const Contact &c : v.etat.contacts)
        contact = contact || c.id == v.scenario.contactId;
    exiger(framework && contact, QStringLiteral("Framework ou contact de la démo absent"));
    m.chargerEtat(VueEtatMoteur(v.etat), QString(), false, {});

    auto contexteDe = [&](const QString &type) {
        return m.appelerJSON(QStringLiteral("contexteAppel"),
                             {JSONValeur::objet({{QStringLiteral("contactId"), v.scenario.contactId},
                                                 {QStringLiteral("type"), type},
                                                 {QStringLiteral("objectif"), QString()},
                                                 {QStringLiteral("methode"), framework->id},
                                                 {QStringLiteral("langue"), QStringLiteral("fr")},
                                                 {QStringLiteral("exclureAppelId"), JSONValeur()},
                                                 {QStringLiteral("brief"), JSONValeur()}})
                                  .texteJSON()});
    };
    const JSONValeur contexte = contexteDe(QStringLiteral("decouverte"));

    JSONValeur::Tableau aReperer;
    QStringList etapes;
    for (const EtapeFramework &e : framework->etapesDuType(QStringLiteral("decouverte"))) {
        etapes.append(e.id);
        for (qsizetype j = 0; j < e.questions.size(); ++j)
            aReperer.append(JSONValeur::objet({{QStringLiteral("etapeId"), e.id},
                                               {QStringLiteral("rang"), qint64(j)},
                                               {QStringLiteral("question"), e.questions.at(j)}}));
    }
    aReperer.append(JSONValeur::objet({{QStringLiteral("etapeId"), QStringLiteral("inconnue")},
                                       {QStringLiteral("rang"), 0},
                                       {QStringLiteral("question"), QStringLiteral("Une question hors Framework ?")}}));
    JSONValeur::Tableau transcript;
    for (qsizetype i = 0; i < std::min<qsizetype>(24, v.scenario.tours.size()); ++i) {
        const TourDemo &t = v.scenario.tours.at(i);
        transcript.append(JSONValeur::objet({{QStringLiteral("locuteur"), t.locuteur},
                                             {QStringLiteral("texte"), t.texte},
                                             {QStringLiteral("debutMs"), qint64(i * 8000)}}));
    }
    const JSONValeur live = m.appelerAvecJSON(JSONValeur::objet({{QStringLiteral("contexte"), contexte},
                                                                 {QStringLiteral("transcript"), JSONValeur(transcript)},
                                                                 {QStringLiteral("questionsAReperer"), JSONValeur(aReperer)}}),
                                              QStringLiteral("payloadLive"));
    const JSONValeur::Tableau gardees =
        live.entrees() ? ou(live.valeur(QStringLiteral("questionsAReperer"))).elements().value_or(JSONValeur::Tableau())
                       : JSONValeur::Tableau();
    qint64 max = 24;
    try {
        const QJSValue r = m.appeler(QStringLiteral("maxQuestionsAReperer"));
        if (r.isNumber())
            max = r.toInt();
    } catch (const ErreurMoteur &) {
    }
    exiger(gardees.size() == aReperer.size() - 1 && gardees.size() <= max,
           QStringLiteral("liste à repérer : %1").arg(gardees.size()));

    const JSONValeur listeLive = live.entrees() ? ou(live.valeur(QStringLiteral("questionsAReperer"))) : JSONValeur();
    const QString haiku = QStringLiteral("claude-haiku-4-5");
    QSet<QString> reperees;
    for (const QString tache : {QStringLiteral("objection"), QStringLiteral("questions"), QStringLiteral("recap")}) {
        const JSONValeur corps = moteur::requete(m, tache, live, haiku, true).corps;
        const QString message = ou(chemin(ou(corps.valeur(QStringLiteral("messages"))).element(0), {"content"})).texteBrut().value_or(QString());
        exiger(ou(chemin(corps, {"output_config", "format", "schema", "properties", "questionsPosees", "items", "type"}))
                       == JSONValeur(QStringLiteral("integer"))
                   && message.contains(QStringLiteral("Questions du Framework encore à poser : Q1 «"))
                   && !message.contains(QStringLiteral("hors Framework")),
               tache + QStringLiteral(" : schéma ou demande"));
        exiger(QString::fromUtf8(corps.donneesJSON()).size() < 60000, tache + QStringLiteral(" : requête trop grosse"));
        const JSONValeur demo = m.appelerAvecTexte(QStringLiteral("reponseDemo"), tache, live);
        const JSONValeur posees = demo.entrees() ? ou(demo.valeur(QStringLiteral("questionsPosees"))) : JSONValeur();
        for (const QString &cle : m.normaliserQuestionsPosees(posees, listeLive))
            reperees.insert(cle);
    }
    QStringList triees(reperees.cbegin(), reperees.cend());
    std::sort(triees.begin(), triees.end());
    bool dansLesEtapes = true;
    for (const QString &cle : triees) {
        dansLesEtapes = dansLesEtapes && std::any_of(etapes.cbegin(), etapes.cend(), [&cle](const QString &id) {
            return cle.startsWith(id + QLatin1Char('#'));
        });
    }
    exiger(reperees.contains(QStringLiteral("douleur#0")) && reperees.contains(QStringLiteral("decision#0")) && dansLesEtapes,
           QStringLiteral("démo : questions repérées ") + listeCitee(triees));

    const JSONValeur p2 = m.appelerAvecJSON(JSONValeur::objet({{QStringLiteral("contexte"), contexte},
                                                               {QStringLiteral("transcript"), JSONValeur(transcript)}}),
                                            QStringLiteral("payloadLive"));
    const JSONValeur r2 = moteur::requete(m, QStringLiteral("recap"), p2, haiku, true).corps;
    const JSONValeur p3 = m.appelerAvecJSON(JSONValeur::objet({{QStringLiteral("contexte"), contexte},
                                                               {QStringLiteral("transcript"), JSONValeur(transcript)},
                                                               {QStringLiteral("demande"), QStringLiteral("Et le budget ?")},
                                                               {QStringLiteral("questionsAReperer"), JSONValeur(aReperer)}}),
                                            QStringLiteral("payloadLive"));
    const JSONValeur r3 = moteur::requete(m, QStringLiteral("libre"), p3, haiku, true).corps;
    const JSONValeur p4 = m.appelerAvecJSON(JSONValeur::objet({{QStringLiteral("contexte"), contexteDe(QStringLiteral("libre"))},
                                                               {QStringLiteral("transcript"), JSONValeur(transcript)},
                                                               {QStringLiteral("questionsAReperer"), JSONValeur(aReperer)}}),
                                            QStringLiteral("payloadLive"));
    exiger(!chemin(r2, {"output_config", "format", "schema", "properties", "questionsPosees"})
               && !chemin(r3, {"output_config", "format", "schema", "properties", "questionsPosees"})
               && !(p4.entrees() && p4.valeur(QStringLiteral("questionsAReperer"))),
           QStringLiteral("sans liste, question libre ou Appel libre : schéma inchangé"));

    const JSONValeur brut = JSONValeur::tableau({1, QStringLiteral("Q2"), 2, 99, QStringLiteral("x")});
    const QStringList cles = m.normaliserQuestionsPosees(brut, listeLive);
    QString premiere;
    if (!gardees.isEmpty()) {
        const JSONValeur &q = gardees.first();
        premiere = ou(q.valeur(QStringLiteral("etapeId"))).texte() + QLatin1Char('#')
                   + QString::number(ou(q.valeur(QStringLiteral("rang"))).nombre().value_or(-1));
    }
    exiger(cles.size() == 2 && !gardees.isEmpty() && cles.first() == premiere,
           QStringLiteral("remise en forme : ") + listeCitee(cles));

    return QStringLiteral("%1 questions à repérer, %2 repérées par la démo, schéma des 3 aides")
        .arg(gardees.size())
        .arg(reperees.size());
}

} // namespace

void enregistrerVerificationsQuestionsPosees(RegistreAutoTest &registre)
{
    registre.ajouter(39, QStringLiteral("Questions du Framework posées : liste à repérer, schéma des aides, démo, remise en forme"),
                     verifierQuestionsPosees);
}
