// The built-in starter method: a four-step cycle in French and English with
// a variant per selling method, the method labels, and the merging of a
// cycle template's steps into a method.

#include "model/method/FrameworkVente.h"

#include "model/method/ContenuIntegre.h"
#include "model/method/ModeleDeroule.h"
#include "model/method/ReferentielVente.h"

using namespace texteMethode;

namespace {

using contenuIntegre::textes;
using TextesEtape = contenuIntegre::TextesEtape;

// The call types each starter step serves.
QStringList typesAppelParEtape(const QString &etape)
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("decouverte"), textes({"prospection", "decouverte", "upsell", "retention"})},
        {QStringLiteral("demo"), textes({"demo", "suivi"})},
        {QStringLiteral("negociation"), textes({"negociation", "suivi", "retention"})},
        {QStringLiteral("closing"), textes({"closing", "negociation", "upsell"})},
    };
    return table.value(etape);
}

EtapeFramework etapeDepart(const char *id, double poids, const TextesEtape &t)
{
    EtapeFramework e = contenuIntegre::etape({id, poids, "", {}}, t);
    e.typesAppel = typesAppelParEtape(e.id);
    return e;
}

QList<EtapeFramework> cycleSimple(bool anglais)
{
    if (anglais) {
        return {
            etapeDepart("decouverte", 35,
                        {"Discovery", "Get them to state the main pain, put a number on it and learn who decides.",
                         "Before I tell you about us, I'd like to understand how you work today.",
                         {"Main pain stated by the prospect", "Cost of the problem quantified",
                          "Decision maker identified", "Dated next step"},
                         {"How does it work today, concretely, on your side?",
                          "What does this problem cost you, in time or money?", "Who else is involved in the decision?"},
                         "Send me some documentation.",
                         "Happy to. So I send what matters, which point do you want to check first?"}),
            etapeDepart("demo", 25,
                        {"Demo", "Confirm the offer answers the pains raised in discovery.",
                         "You told me what is getting in your way: let me show you how it works with our solution.",
                         {"Every point shown tied to a stated pain", "Prospect reaction after each key point",
                          "Dated next step"},
                         {"From what I just showed you, what would change the most for you?",
                          "What's missing for this to work on your side?"},
                         "I'm not sure it will work for us.",
                         "That's a fair question. Which situation worries you the most? Let's look at it together."}),
            etapeDepart("negociation", 20,
                        {"Negotiation", "Reach an agreement without cutting the price, by reframing around value.",
                         "Before we discuss terms, let's recap what you want to achieve.",
                         {"Value recapped before talking price", "No discount without something in return",
                          "Terms approved by the decision maker"},
                         {"What exactly makes you hesitate?",
                          "If we settle what makes you hesitate, do we move forward together?"},
                         "It's too expensive.",
                         "I get it. Compared to what? How much is this problem costing you today, every month?"}),
            etapeDepart("closing", 20,
                        {"Closing", "Get a firm agreement and a signing date.",
                         "All that's left is to set the start date.",
                         {"Last blocker isolated and handled", "Firm agreement from the decision maker",
                          "Signing date set"},
                         {"What else do you need to sign?", "What start date works for you?"}, "I'll think about it.",
                         "Of course. What exactly are you unsure about: the price, the timing or team adoption?"}),
        };
    }
    return {
        etapeDepart("decouverte", 35,
                    {"Découverte", "Faire dire la douleur principale, la chiffrer et savoir qui décide.",
                     "Avant de vous parler de nous, j'aimerais comprendre comment vous travaillez aujourd'hui.",
                     {"Douleur principale dite par le prospect", "Coût du problème chiffré", "Décideur identifié",
                      "Prochaine étape datée"},
                     {"Comment ça se passe aujourd'hui, concrètement, de votre côté ?",
                      "Qu'est-ce que ce problème vous coûte, en temps ou en argent ?",
                      "Qui d'autre participe à la décision ?"},
                     "Envoyez-moi une documentation.",
                     "Avec plaisir. Pour vous envoyer ce qui compte, quel point voulez-vous vérifier en premier ?"}),
        etapeDepart("demo", 25,
                    {"Démo", "Faire valider que l'offre répond aux douleurs dites en découverte.",
                     "Vous m'avez décrit ce qui vous gêne : je vous montre ce que ça donne avec notre solution.",
                     {"Chaque point montré relié à une douleur dite", "Réaction du prospect après chaque point clé",
                      "Prochaine étape datée"},
                     {"Sur ce que je viens de montrer, qu'est-ce qui changerait le plus pour vous ?",
                      "Qu'est-ce qui manque pour que ça marche chez vous ?"},
                     "Je ne suis pas sûr que ça marche chez nous.",
                     "C'est une vraie question. Quelle situation vous inquiète le plus ? On la regarde ensemble."}),
        etapeDepart("negociation", 20,
                    {"Négociation", "Trouver un accord sans baisser le prix, en recadrant sur la valeur.",
                     "Avant de parler des conditions, rappelons ce que vous voulez obtenir.",
                     {"Valeur rappelée avant de parler du prix", "Aucune remise sans contrepartie",
                      "Conditions validées par le décideur"},
                     {"Qu'est-ce qui vous fait hésiter, précisément ?",
                      "Si on règle ce qui vous fait hésiter, on avance ensemble ?"},
                     "C'est trop cher.",
                     "Je comprends. Par rapport à quoi ? Ce problème vous coûte combien aujourd'hui, chaque mois ?"}),
        etapeDepart("closing", 20,
                    {"Closing", "Obtenir un accord ferme et une date de signature.", "Il nous reste à caler le démarrage.",
                     {"Dernier frein isolé et traité", "Accord ferme du décideur", "Date de signature fixée"},
                     {"Qu'est-ce qu'il vous faut encore pour signer ?", "Quelle date de démarrage vous arrange ?"},
                     "Je vais y réfléchir.",
                     "Bien sûr. Sur quoi hésitez-vous précisément : le prix, le moment ou l'adoption par l'équipe ?"}),
    };
}

EtapeFramework *etapeDe(QList<EtapeFramework> &etapes, const char *id)
{
    for (EtapeFramework &e : etapes) {
        if (e.id == QLatin1String(id))
            return &e;
    }
    return nullptr;
}

// The variant of a method: its description and what it changes to the steps.
QString appliquerVariante(const QString &methode, bool anglais, QList<EtapeFramework> &etapes)
{
    const auto langue = [anglais](const char *fr, const char *en) { return QString::fromUtf8(anglais ? en : fr); };
    const auto listes = [anglais](std::initializer_list<const char *> fr, std::initializer_list<const char *> en) {
        return textes(anglais ? en : fr);
    };
    EtapeFramework *decouverte = etapeDe(etapes, "decouverte");
    EtapeFramework *demo = etapeDe(etapes, "demo");
    EtapeFramework *negociation = etapeDe(etapes, "negociation");
    if (methode == QLatin1String("spin")) {
        decouverte->criteres = listes(
            {"Situation actuelle décrite par le prospect", "Problème principal dit avec ses mots",
             "Conséquences chiffrées si rien ne change", "Bénéfice attendu dit par le prospect"},
            {"Current situation described by the prospect", "Main problem stated in their own words",
             "Consequences quantified if nothing changes", "Expected benefit stated by the prospect"});
        decouverte->questions = listes(
            {"Comment ça se passe aujourd'hui, concrètement, de votre côté ?",
             "Qu'est-ce qui coince le plus dans cette façon de faire ?",
             "Si rien ne change d'ici six mois, qu'est-ce que ça vous coûte ?",
             "Si tout cela était réglé, qu'est-ce que ça changerait pour vous ?"},
            {"How does it work today, concretely, on your side?",
             "What is the biggest sticking point in the way you do it now?",
             "If nothing changes in the next six months, what does it cost you?",
             "If all of that were solved, what would it change for you?"});
        return langue("Votre cycle de vente en quatre étapes, avec SPIN pour la découverte : situation, problème, "
                      "implication, bénéfice.",
                      "Your sales cycle in four stages, with SPIN for discovery: situation, problem, implication, "
                      "need-payoff.");
    }
    if (methode == QLatin1String("bant")) {
        decouverte->criteres = listes(
            {"Budget évoqué", "Décideur identifié", "Besoin prioritaire confirmé", "Échéance connue"},
            {"Budget discussed", "Decision maker identified", "Priority need confirmed", "Timeline known"});
        decouverte->questions = listes(
            {"Quel budget avez-vous prévu pour ce sujet cette année ?",
             "Qui d'autre participe à la décision, et sur quels critères ?",
             "Pourquoi ce sujet maintenant, plutôt que dans six mois ?", "Pour quand voulez-vous que ce soit réglé ?"},
            {"What budget have you set aside for this project this year?",
             "Who else is involved in the decision, and on what criteria?", "Why this now, rather than in six months?",
             "When do you want this solved by?"});
        return langue("Votre cycle de vente en quatre étapes, avec BANT pour qualifier : budget, décideur, besoin, "
                      "échéance.",
                      "Your sales cycle in four stages, with BANT to qualify: budget, authority, need, timeline.");
    }
    if (methode == QLatin1String("meddic")) {
        decouverte->criteres = listes(
            {"Gain chiffré par le prospect (métriques)", "Douleur identifiée et son coût",
             "Acheteur économique identifié"},
            {"Gain quantified by the prospect (metrics)", "Pain identified and its cost", "Economic buyer identified"});
        decouverte->questions = listes(
            {"Quel chiffre voulez-vous voir bouger, et de combien ?", "Qu'est-ce que ce problème vous coûte aujourd'hui ?",
             "Qui tient le budget pour ce type de projet ?"},
            {"Which number do you want to see move, and by how much?", "What does this problem cost you today?",
             "Who holds the budget for this kind of project?"});
        demo->criteres += listes({"Critères de décision connus", "Champion identifié en interne"},
                                 {"Decision criteria known", "Internal champion identified"});
        demo->questions += langue("Sur quels critères allez-vous comparer les solutions ?",
                                  "What criteria will you use to compare the options?");
        negociation->criteres += langue("Processus de décision connu jusqu'à la signature",
                                        "Decision process known all the way to signature");
        negociation->questions += langue("Quelles sont les étapes jusqu'à la signature, et qui valide chacune ?",
                                         "What are the steps until signature, and who approves each one?");
        return langue("Votre cycle de vente en quatre étapes, avec MEDDIC pour les deals à plusieurs décideurs.",
                      "Your sales cycle in four stages, with MEDDIC for deals with several decision makers.");
    }
    if (methode == QLatin1String("soncas")) {
        decouverte->criteres = listes(
            {"Levier principal repéré (sécurité, orgueil, nouveauté, confort, argent, sympathie)",
             "Douleur principale dite par le prospect", "Décideur identifié"},
            {"Main driver spotted (security, pride, novelty, comfort, money, rapport)",
             "Main pain stated by the prospect", "Decision maker identified"});
        decouverte->questions = listes(
            {"Qu'est-ce qui compte le plus pour vous dans ce choix ?", "Qu'est-ce qui vous rassurerait pour avancer ?",
             "Qu'est-ce qui coince le plus aujourd'hui ?"},
            {"What matters most to you in this choice?", "What would reassure you to move forward?",
             "What is the biggest sticking point today?"});
        demo->criteres.prepend(langue("Bénéfices reliés au levier du prospect", "Benefits tied to the prospect's driver"));
        return langue("Votre cycle de vente en quatre étapes, avec SONCAS pour parler au bon levier de motivation.",
                      "Your sales cycle in four stages, with SONCAS to speak to the right buying driver.");
    }
    return langue("Votre cycle de vente en quatre étapes, de la découverte à la signature.",
                  "Your sales cycle in four stages, from discovery to signature.");
}

} // namespace

QString FrameworkVente::libelleMethode(const QString &methode)
{
    if (methode.isEmpty() || methode == QLatin1String("perso"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Ma méthode"));
    if (methode == QLatin1String("aucune"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Méthode simple"));
    static const QList<std::pair<QString, const char *>> libelles = {
        {QStringLiteral("spin"), "SPIN"},     {QStringLiteral("bant"), "BANT"},
        {QStringLiteral("meddic"), "MEDDIC"}, {QStringLiteral("perso"), QT_TRANSLATE_NOOP("Korvalis", "Ma méthode")},
        {QStringLiteral("aucune"), QT_TRANSLATE_NOOP("Korvalis", "Je ne sais pas")}, {QStringLiteral("soncas"), "SONCAS"},
    };
    for (const auto &[id, libelle] : libelles) {
        if (id == methode)
            return localise(libelle);
    }
    return methode.toUpper();
}

FrameworkVente FrameworkVente::etapesParDefaut(const QString &methode, bool anglais)
{
    static const QStringList variantes{QStringLiteral("spin"), QStringLiteral("bant"), QStringLiteral("meddic"),
                                       QStringLiteral("soncas")};
    FrameworkVente f;
    f.methode = variantes.contains(methode) ? methode : QStringLiteral("aucune");
    if (f.methode == QLatin1String("aucune"))
        f.nom = anglais ? QStringLiteral("Your Framework") : QStringLiteral("Votre Framework");
    else
        f.nom = QStringLiteral("Framework ") + libelleMethode(f.methode);
    f.etapes = cycleSimple(anglais);
    f.description = appliquerVariante(f.methode, anglais, f.etapes);
    f.actif = true;
    f.parDefaut = true;
    return f;
}

FrameworkVente FrameworkVente::parDefautAvec(const QString &modele, const QString &grille)
{
    const auto ref = ReferentielVente::partage();
    FrameworkVente f = etapesParDefaut(QStringLiteral("aucune"), ref->anglais());
    f.description = ref->anglais()
        ? QStringLiteral("Your sales cycle in four stages, and the call flow for each call type.")
        : QStringLiteral("Votre cycle de vente en quatre étapes, et le déroulé de chaque type d'appel.");
    const QString idModele = ModeleDeroule::modele(modele) ? modele : QStringLiteral("simple");
    f.deroules = ModeleDeroule::deroules(idModele);
    f.qualification = GrilleQualification::modele(grille);
    if (!f.qualification)
        f.qualification = GrilleQualification::modele(QStringLiteral("bant"));
    static const QStringList grillesMethode{QStringLiteral("bant"), QStringLiteral("meddic"), QStringLiteral("champ"),
                                            QStringLiteral("spiced")};
    if (idModele == QLatin1String("spin"))
        f.methode = QStringLiteral("spin");
    else
        f.methode = grillesMethode.contains(grille) ? grille : QStringLiteral("aucune");
    return f;
}

std::pair<FrameworkVente, qint64> FrameworkVente::appliquerEtapesModele(const QList<EtapeFramework> &etapesModele,
                                                                        bool fusionner) const
{
    FrameworkVente f = *this;
    if (!fusionner) {
        f.etapes = etapesModele;
        return {f, etapesModele.size()};
    }
    qint64 ajoutees = 0;
    for (const EtapeFramework &e : etapesModele) {
        if (f.etapes.size() >= 30)
            break;
        const QString cle = cleComparaison(e.nom);
        const bool present = std::any_of(f.etapes.cbegin(), f.etapes.cend(), [&](const EtapeFramework &x) {
            return x.id == e.id || cleComparaison(x.nom) == cle;
        });
        if (present)
            continue;
        f.etapes.append(e);
        ++ajoutees;
    }
    return {f, ajoutees};
}
