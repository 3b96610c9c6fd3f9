#include "model/method/ModeleCycle.h"

#include "model/method/ContenuIntegre.h"
#include "model/method/ReferentielVente.h"

namespace {

using contenuIntegre::etape;
using Structure = contenuIntegre::StructureEtape;
using Textes = contenuIntegre::TextesEtape;

const Structure venteCourte[] = {
    {"decouverte", 30, "decouverte", {"prospection", "decouverte", "suivi"}},
    {"proposition", 30, "demo", {"decouverte", "demo", "suivi", "negociation"}},
    {"conclusion", 40, "closing", {"demo", "negociation", "closing", "upsell"}},
};
const Structure venteComplexe[] = {
    {"qualification", 25, "decouverte", {"prospection", "decouverte"}},
    {"decouverte", 25, "decouverte", {"decouverte", "suivi"}},
    {"demo", 20, "demo", {"demo", "suivi"}},
    {"proposition", 15, "negociation", {"negociation", "suivi"}},
    {"signature", 15, "closing", {"closing", "negociation"}},
};
const Structure priseRdv[] = {
    {"accroche", 30, "prospection", {}},
    {"qualification", 30, "prospection", {}},
    {"rendez_vous", 40, "prospection", {}},
};
const Structure gestionCompte[] = {
    {"bilan", 30, "suivi", {"suivi", "retention", "upsell"}},
    {"frictions", 25, "retention", {"retention", "suivi"}},
    {"besoins", 25, "upsell", {"upsell", "suivi"}},
    {"plan", 20, "suivi", {}},
};

struct Entete
{
    const char *id;
    const char *nom;
    const char *description;
    const char *pourQui;
    const char *icone;
    const char *grille;
};

template<size_t N>
ModeleCycle modeleDe(const Entete &en, const Structure (&structure)[N], std::initializer_list<Textes> textesEtapes)
{
    ModeleCycle m;
    m.id = QString::fromUtf8(en.id);
    m.nom = QString::fromUtf8(en.nom);
    m.description = QString::fromUtf8(en.description);
    m.pourQui = QString::fromUtf8(en.pourQui);
    m.icone = QString::fromUtf8(en.icone);
    m.grille = QString::fromUtf8(en.grille);
    size_t i = 0;
    for (const Textes &t : textesEtapes)
        m.etapes.append(etape(structure[i++], t));
    return m;
}

QList<ModeleCycle> construireFR()
{
    return {
        modeleDe({"vente_courte", "Vente courte",
                  "Un ou deux appels pour décider : on comprend le besoin, on propose, on conclut.",
                  "Offres simples, panier moyen, décision rapide.", "bolt", "bant"},
                 venteCourte,
                 {
                     {"Découverte express", "Faire dire le besoin principal et vérifier que l'offre y répond.",
                      "Avant de vous présenter quoi que ce soit, dites-moi ce qui doit changer pour vous.",
                      {"Besoin principal dit par le prospect", "Situation actuelle décrite",
                       "Décideur présent ou identifié"},
                      {"Comment gérez-vous ça aujourd'hui, concrètement ?", "Qu'est-ce qui doit changer en priorité ?",
                       "Qui d'autre est concerné par ce choix ?"},
                      "Je n'ai pas beaucoup de temps.",
                      "Je comprends, on va droit au but. Qu'est-ce qui doit absolument changer pour vous ?"},
                     {"Proposition",
                      "Relier l'offre au besoin dit, avec ses mots, et annoncer le prix sans détour.",
                      "Vous m'avez parlé de ce besoin : voici ce que je vous propose pour y répondre.",
                      {"Offre reliée au besoin dit", "Prix annoncé clairement", "Réaction du prospect obtenue"},
                      {"Sur ce que je viens de vous montrer, qu'est-ce qui vous parle le plus ?",
                       "Qu'est-ce qui manque pour que ce soit parfait pour vous ?"},
                      "C'est plus cher que prévu.",
                      "Je comprends. Par rapport à quoi ? Qu'est-ce que ce problème vous coûte aujourd'hui, chaque "
                      "mois ?"},
                     {"Conclusion", "Obtenir un oui ferme maintenant, ou une date de décision précise.",
                      "Il nous reste à voir comment vous démarrez.",
                      {"Dernier frein isolé et traité", "Accord ou date de décision fixée"},
                      {"Qu'est-ce qui vous empêcherait de démarrer aujourd'hui ?",
                       "Quelle date de démarrage vous arrange ?"},
                      "Je vais réfléchir.",
                      "Bien sûr. Sur quoi hésitez-vous précisément : le prix, le moment ou autre chose ?"},
                 }),
        modeleDe({"vente_complexe", "Vente complexe B2B",
                  "Plusieurs appels et plusieurs décideurs : qualifier, comprendre, démontrer, négocier, signer.",
                  "Logiciels, services aux entreprises, cycles de plusieurs semaines.", "building.2", "meddic"},
                 venteComplexe,
                 {
                     {"Qualification",
                      "Vérifier que le projet est réel : enjeu, budget, décideurs et calendrier.",
                      "Avant d'entrer dans le détail, j'aimerais comprendre ce qui rend ce sujet important chez vous.",
                      {"Enjeu business dit par le prospect", "Décideurs identifiés", "Budget évoqué",
                       "Échéance connue"},
                      {"Qu'est-ce qui rend ce sujet prioritaire pour vous cette année ?",
                       "Qui d'autre participe à la décision ?", "Quel budget est prévu pour ce sujet ?"},
                      "Envoyez-moi une documentation.",
                      "Avec plaisir. Pour vous envoyer ce qui compte, quel point voulez-vous vérifier en premier ?"},
                     {"Découverte approfondie",
                      "Comprendre le processus actuel, chiffrer la douleur, connaître les critères de choix.",
                      "Pour vous montrer ce qui compte vraiment, j'ai besoin de comprendre comment ça se passe "
                      "aujourd'hui.",
                      {"Douleur chiffrée par le prospect", "Critères de décision connus",
                       "Processus de décision connu"},
                      {"Comment ce processus fonctionne-t-il aujourd'hui, étape par étape ?",
                       "Qu'est-ce que ce problème vous coûte sur un an ?",
                       "Sur quels critères allez-vous comparer les solutions ?"},
                      "On a déjà un outil en interne.", "Très bien. Qu'est-ce qu'il ne règle pas encore pour vous ?"},
                     {"Démonstration ciblée",
                      "Montrer seulement ce qui répond aux douleurs dites, et faire réagir chaque participant.",
                      "Vous m'avez décrit ce qui vous gêne : je vous montre ce que ça donne avec notre solution.",
                      {"Chaque point montré relié à une douleur", "Réaction de chaque décideur obtenue",
                       "Champion identifié"},
                      {"Sur ce que je viens de montrer, qu'est-ce qui changerait le plus pour votre équipe ?",
                       "Qu'est-ce qui manque pour que ça marche chez vous ?"},
                      "Ça a l'air compliqué à mettre en place.",
                      "C'est une vraie question. Qu'est-ce qui vous inquiète le plus dans la mise en place ?"},
                     {"Proposition et négociation",
                      "Valider la proposition avec l'acheteur économique, sans remise gratuite.",
                      "Avant de parler des conditions, rappelons ce que vous voulez obtenir.",
                      {"Valeur rappelée avant le prix", "Aucune remise sans contrepartie",
                       "Conditions validées par l'acheteur économique"},
                      {"Qu'est-ce qui doit figurer dans la proposition pour qu'elle soit validée ?",
                       "Qu'est-ce qui reste à régler avant de signer ?"},
                      "Votre concurrent est moins cher.",
                      "C'est possible. Qu'est-ce qu'il vous apporte que nous n'apportons pas ?"},
                     {"Signature", "Obtenir la signature et fixer le démarrage.",
                      "Il nous reste à caler la signature et le démarrage.",
                      {"Dernier frein traité", "Date de signature fixée", "Démarrage planifié"},
                      {"Qu'est-ce qu'il vous faut encore pour signer ?", "Quelle date de démarrage vous arrange ?"},
                      "Il faut que je repasse par le comité.",
                      "Bien sûr. Qu'est-ce que le comité voudra voir en premier ? Je vous prépare une page pour lui."},
                 }),
        modeleDe({"prise_rdv", "Prise de rendez-vous",
                  "L'appel à froid qui décroche un rendez-vous : accrocher, qualifier vite, fixer la date.",
                  "Prospection téléphonique, SDR, premiers contacts.", "phone.arrow.up.right", "bant"},
                 priseRdv,
                 {
                     {"Accroche",
                      "Obtenir trente secondes d'attention avec une raison d'appeler qui parle au prospect.",
                      "Je vous appelle pour une raison précise, et je serai bref.",
                      {"Raison de l'appel dite en une phrase", "Le prospect accepte de continuer"},
                      {"Je vous appelle sans rendez-vous, je serai bref : vous m'accordez trente secondes ?",
                       "Je travaille avec des entreprises comme la vôtre sur un problème précis. Je vous le dis en une "
                       "phrase, et vous me dites si ça vous parle ?"},
                      "Je n'ai pas le temps.",
                      "Je comprends, je serai bref. Je vous dis en une phrase pourquoi j'appelle, et vous me dites si "
                      "on continue ?"},
                     {"Qualification rapide",
                      "Vérifier en deux questions que le rendez-vous vaut le coup des deux côtés.",
                      "Pour voir si un échange vous serait utile, j'ai deux questions rapides.",
                      {"Un problème réel évoqué", "Bon interlocuteur identifié"},
                      {"Comment gérez-vous ça aujourd'hui, concrètement ?",
                       "C'est vous qui vous en occupez, ou plutôt quelqu'un d'autre ?"},
                      "Envoyez-moi un mail.",
                      "Avec plaisir. Pour qu'il vous serve, qu'est-ce qui compte le plus pour vous : le temps gagné ou "
                      "le coût ?"},
                     {"Rendez-vous fixé", "Fixer un rendez-vous daté, avec la bonne personne et un objectif clair.",
                      "Le plus simple : vingt minutes ensemble pour regarder votre cas.",
                      {"Date et heure fixées", "Participants confirmés", "Objectif du rendez-vous dit"},
                      {"Quel créneau vous arrange, mardi matin ou jeudi après-midi ?",
                       "Qui d'autre devrait être là ?"},
                      "Rappelez-moi dans six mois.",
                      "D'accord. Qu'est-ce qui aura changé d'ici là ? Et si c'est le bon moment plus tôt, quel serait "
                      "le signal ?"},
                 }),
        modeleDe({"gestion_compte", "Gestion de compte",
                  "Les appels avec un client déjà équipé : bilan, frictions, nouveaux besoins, plan daté.",
                  "Account managers, customer success, renouvellements.", "person.crop.circle.badge.checkmark",
                  "bant"},
                 gestionCompte,
                 {
                     {"Bilan d'usage",
                      "Faire dire au client les résultats obtenus depuis le démarrage, chiffres à l'appui.",
                      "Avant tout, j'aimerais savoir ce que ça a changé pour vous depuis le démarrage.",
                      {"Résultats chiffrés dits par le client", "Satisfaction exprimée"},
                      {"Qu'est-ce qui a le plus changé pour l'équipe depuis le démarrage ?",
                       "Quels résultats mesurez-vous aujourd'hui ?"},
                      "On ne s'en sert pas tant que ça.",
                      "Merci de le dire. Qu'est-ce qui vous empêche de vous en servir plus ?"},
                     {"Points de friction", "Faire remonter ce qui coince avant que ça devienne une raison de partir.",
                      "J'aimerais aussi savoir ce qui vous agace, même les petites choses.",
                      {"Friction principale identifiée", "Plan d'action proposé"},
                      {"Qu'est-ce qui vous agace le plus aujourd'hui ?",
                       "Qu'est-ce qui vous ferait envisager une autre solution ?"},
                      "On regarde d'autres solutions.",
                      "Je comprends. Qu'est-ce qu'elles vous apportent que vous n'avez pas aujourd'hui ?"},
                     {"Nouveaux besoins", "Faire émerger un nouveau besoin et le chiffrer, sans pousser l'offre.",
                      "Regardons maintenant ce qui arrive pour vous dans les prochains mois.",
                      {"Nouveau besoin dit par le client", "Besoin chiffré"},
                      {"Quels projets arrivent pour vous dans les six prochains mois ?",
                       "Quelles équipes pourraient en profiter aussi ?"},
                      "On n'a pas de budget en plus.",
                      "Je comprends. Combien vous coûte ce besoin s'il reste sans réponse ?"},
                     {"Plan de compte",
                      "Repartir avec un plan daté : un point de contrôle et un responsable de chaque côté.",
                      "Pour que ça avance, fixons tout de suite le prochain point.",
                      {"Prochain point daté", "Responsables nommés"},
                      {"Quand fait-on le prochain point ensemble ?", "Qui suit ce plan de votre côté ?"},
                      "On verra plus tard.", "D'accord. Quelle date vous arrange pour qu'on fasse le point ?"},
                 }),
    };
}

QList<ModeleCycle> construireEN()
{
    return {
        modeleDe({"vente_courte", "Short sale", "One or two calls to decide: understand the need, propose, close.",
                  "Simple offers, mid-size deals, quick decisions.", "bolt", "bant"},
                 venteCourte,
                 {
                     {"Quick discovery", "Get them to state the main need and check that the offer answers it.",
                      "Before I present anything, tell me what needs to change for you.",
                      {"Main need stated by the prospect", "Current situation described",
                       "Decision maker present or identified"},
                      {"How do you handle this today, concretely?", "What needs to change first?",
                       "Who else is affected by this choice?"},
                      "I don't have much time.",
                      "I get it, let's get straight to the point. What absolutely has to change for you?"},
                     {"Proposal", "Tie the offer to the stated need, in their words, and state the price plainly.",
                      "You told me about this need: here is what I suggest to answer it.",
                      {"Offer tied to the stated need", "Price stated clearly", "Prospect reaction obtained"},
                      {"From what I just showed you, what resonates the most?",
                       "What's missing for this to be perfect for you?"},
                      "It's more expensive than we expected.",
                      "I get it. Compared to what? What is this problem costing you today, every month?"},
                     {"Close", "Get a firm yes now, or a specific decision date.",
                      "All that's left is to see how you get started.",
                      {"Last blocker isolated and handled", "Agreement or decision date set"},
                      {"What would stop you from getting started today?", "What start date works for you?"},
                      "I'll think about it.",
                      "Of course. What exactly are you unsure about: the price, the timing or something else?"},
                 }),
        modeleDe({"vente_complexe", "Complex B2B sale",
                  "Several calls and several decision makers: qualify, understand, demo, negotiate, sign.",
                  "Software, business services, cycles of several weeks.", "building.2", "meddic"},
                 venteComplexe,
                 {
                     {"Qualification",
                      "Check the project is real: business stakes, budget, decision makers and timeline.",
                      "Before we get into the details, I'd like to understand what makes this important for you.",
                      {"Business stakes stated by the prospect", "Decision makers identified", "Budget discussed",
                       "Timeline known"},
                      {"What makes this a priority for you this year?", "Who else is involved in the decision?",
                       "What budget is planned for this?"},
                      "Send me some documentation.",
                      "Happy to. So I send what matters, which point do you want to check first?"},
                     {"In-depth discovery",
                      "Understand the current process, quantify the pain, learn the decision criteria.",
                      "To show you what really matters, I need to understand how it works today.",
                      {"Pain quantified by the prospect", "Decision criteria known", "Decision process known"},
                      {"How does this process work today, step by step?",
                       "What does this problem cost you over a year?",
                       "What criteria will you use to compare the options?"},
                      "We already have an in-house tool.", "Great. What doesn't it solve for you yet?"},
                     {"Targeted demo",
                      "Only show what answers the stated pains, and get a reaction from every attendee.",
                      "You told me what is getting in your way: let me show you how it works with our solution.",
                      {"Every point shown tied to a pain", "Reaction from every decision maker",
                       "Champion identified"},
                      {"From what I just showed you, what would change the most for your team?",
                       "What's missing for this to work on your side?"},
                      "It looks complicated to set up.",
                      "That's a fair question. What worries you most about the setup?"},
                     {"Proposal and negotiation",
                      "Get the proposal approved by the economic buyer, with no free discount.",
                      "Before we discuss terms, let's recap what you want to achieve.",
                      {"Value recapped before the price", "No discount without something in return",
                       "Terms approved by the economic buyer"},
                      {"What needs to be in the proposal for it to be approved?",
                       "What is left to settle before signing?"},
                      "Your competitor is cheaper.", "That's possible. What do they give you that we don't?"},
                     {"Signature", "Get the signature and set the kickoff.",
                      "All that's left is to set the signature and the kickoff.",
                      {"Last blocker handled", "Signing date set", "Kickoff planned"},
                      {"What else do you need to sign?", "What start date works for you?"},
                      "I need to take it back to the committee.",
                      "Of course. What will the committee want to see first? I'll put together a one-pager for them."},
                 }),
        modeleDe({"prise_rdv", "Meeting booking",
                  "The cold call that books a meeting: hook, qualify fast, set the date.",
                  "Phone prospecting, SDRs, first contacts.", "phone.arrow.up.right", "bant"},
                 priseRdv,
                 {
                     {"Hook", "Get thirty seconds of attention with a reason to call that speaks to the prospect.",
                      "I'm calling for a specific reason, and I'll be brief.",
                      {"Reason for the call given in one sentence", "The prospect agrees to keep going"},
                      {"I'm calling out of the blue, I'll be brief: can you give me thirty seconds?",
                       "I work with companies like yours on one specific problem. Can I tell you in one sentence, and "
                       "you tell me if it rings true?"},
                      "I don't have time.",
                      "I get it, I'll be brief. Let me tell you in one sentence why I'm calling, and you tell me if we "
                      "keep going?"},
                     {"Quick qualification", "Check with two questions that a meeting is worth it for both sides.",
                      "To see whether a conversation would help you, I have two quick questions.",
                      {"A real problem mentioned", "Right contact identified"},
                      {"How do you handle that today, concretely?",
                       "Are you the one who owns this, or is it someone else?"},
                      "Send me an email.",
                      "Happy to. To make it useful, what matters most to you: time saved or cost?"},
                     {"Meeting booked", "Book a dated meeting, with the right person and a clear goal.",
                      "The simplest: twenty minutes together to look at your situation.",
                      {"Date and time set", "Attendees confirmed", "Goal of the meeting stated"},
                      {"Which slot works for you, Tuesday morning or Thursday afternoon?",
                       "Who else should be there?"},
                      "Call me back in six months.",
                      "Fair enough. What will have changed by then? And if the timing is right sooner, what would the "
                      "signal be?"},
                 }),
        modeleDe({"gestion_compte", "Account management",
                  "Calls with an existing customer: usage review, friction, new needs, dated plan.",
                  "Account managers, customer success, renewals.", "person.crop.circle.badge.checkmark", "bant"},
                 gestionCompte,
                 {
                     {"Usage review", "Get the customer to describe the results since kickoff, with numbers.",
                      "First, I'd like to know what it has changed for you since you started.",
                      {"Quantified results stated by the customer", "Satisfaction expressed"},
                      {"What has changed the most for the team since you started?",
                       "What results are you measuring today?"},
                      "We don't use it that much.", "Thanks for telling me. What's stopping you from using it more?"},
                     {"Friction points", "Surface what's stuck before it becomes a reason to leave.",
                      "I'd also like to know what bothers you, even the small things.",
                      {"Main friction identified", "Action plan proposed"},
                      {"What frustrates you the most today?", "What would make you consider another solution?"},
                      "We're looking at other solutions.",
                      "I understand. What do they give you that you don't have today?"},
                     {"New needs", "Bring out a new need and quantify it, without pushing the offer.",
                      "Now let's look at what's coming up for you in the next few months.",
                      {"New need stated by the customer", "Need quantified"},
                      {"What projects are coming up for you in the next six months?",
                       "Which other teams could benefit too?"},
                      "We don't have extra budget.",
                      "I understand. How much does this need cost you if it stays unaddressed?"},
                     {"Account plan", "Leave with a dated plan: a checkpoint and an owner on each side.",
                      "To keep things moving, let's set the next check-in right now.",
                      {"Next check-in dated", "Owners named"},
                      {"When do we do our next check-in?", "Who owns this plan on your side?"},
                      "We'll see later.", "Fair enough. Which date works for you so we can check in?"},
                 }),
    };
}

} // namespace

const QList<ModeleCycle> &ModeleCycle::modelesFR()
{
    static const QList<ModeleCycle> modeles = construireFR();
    return modeles;
}

const QList<ModeleCycle> &ModeleCycle::modelesEN()
{
    static const QList<ModeleCycle> modeles = construireEN();
    return modeles;
}

std::optional<ModeleCycle> ModeleCycle::modele(const QString &id)
{
    const bool anglais = ReferentielVente::partage()->anglais();
    for (const ModeleCycle &m : anglais ? modelesEN() : modelesFR()) {
        if (m.id == id)
            return m;
    }
    return std::nullopt;
}

const QList<std::pair<QString, EtapeFramework>> &ModeleCycle::anciennesEtapes()
{
    static const QList<std::pair<QString, EtapeFramework>> etapes = [] {
        const Structure courteDecouverte{"decouverte", 30, "decouverte", {"prospection", "decouverte", "suivi"}};
        const Structure complexeQualification{"qualification", 25, "decouverte", {"prospection", "decouverte"}};
        const Structure rdvAccroche{"accroche", 30, "prospection", {}};
        const Structure rdvQualification{"qualification", 30, "prospection", {}};
        return QList<std::pair<QString, EtapeFramework>>{
            {QStringLiteral("vente_courte"),
             etape(courteDecouverte,
                   {"Découverte express", "Faire dire le besoin principal et vérifier que l'offre y répond.",
                    "Avant de vous présenter quoi que ce soit, dites-moi ce qui doit changer pour vous.",
                    {"Besoin principal dit par le prospect", "Situation actuelle décrite",
                     "Décideur présent ou identifié"},
                    {"Qu'est-ce qui vous a fait prendre ce rendez-vous aujourd'hui ?",
                     "Comment gérez-vous ça aujourd'hui, concrètement ?", "Qu'est-ce qui doit changer en priorité ?"},
                    "Je n'ai pas beaucoup de temps.",
                    "Je comprends, on va droit au but. Qu'est-ce qui doit absolument changer pour vous ?"})},
            {QStringLiteral("vente_complexe"),
             etape(complexeQualification,
                   {"Qualification", "Vérifier que le projet est réel : enjeu, budget, décideurs et calendrier.",
                    "Avant d'entrer dans le détail, j'aimerais comprendre ce qui déclenche ce projet chez vous.",
                    {"Enjeu business dit par le prospect", "Décideurs identifiés", "Budget évoqué",
                     "Échéance connue"},
                    {"Qu'est-ce qui déclenche ce projet maintenant ?", "Qui d'autre participe à la décision ?",
                     "Quel budget est prévu pour ce sujet ?"},
                    "Envoyez-moi une documentation.",
                    "Avec plaisir. Pour vous envoyer ce qui compte, quel point voulez-vous vérifier en premier ?"})},
            {QStringLiteral("prise_rdv"),
             etape(rdvAccroche,
                   {"Accroche", "Obtenir trente secondes d'attention avec une raison d'appeler qui parle au prospect.",
                    "Je vous appelle pour une raison précise, et je serai bref.",
                    {"Raison de l'appel dite en une phrase", "Le prospect accepte de continuer"},
                    {"Comment gérez-vous ce sujet aujourd'hui chez vous ?",
                     "Qu'est-ce qui vous prend le plus de temps sur ce point ?"},
                    "Je n'ai pas le temps.",
                    "Je comprends, je vous prends trente secondes. Comment gérez-vous ce sujet aujourd'hui ?"})},
            {QStringLiteral("prise_rdv"),
             etape(rdvQualification,
                   {"Qualification rapide",
                    "Vérifier en trois questions que le rendez-vous vaut le coup des deux côtés.",
                    "Pour voir si un échange vous serait utile, j'ai deux questions rapides.",
                    {"Un problème réel évoqué", "Bon interlocuteur identifié"},
                    {"Qu'est-ce qui vous freine le plus aujourd'hui sur ce sujet ?",
                     "Qui s'occupe de ce sujet chez vous ?"},
                    "Envoyez-moi un mail.",
                    "Avec plaisir. Pour qu'il vous serve, qu'est-ce qui compte le plus pour vous : le temps gagné ou "
                    "le coût ?"})},
        };
    }();
    return etapes;
}
