// Reference data of the sales method, part of the rules script "moteur.js".
//
// This file holds plain data and functions; it is joined to the rules script,
// whose function `Moteur.donnees()` must return, besides its own tables, every
// key of the object that `donneesMethode()` gives:
//   MODELES_DEROULE        call-flow templates ("simple", "spin", "challenger", "sandler")
//   GRILLES_QUALIFICATION  qualification grids offered ("bant", "meddic", "champ", "spiced")
//   GRILLES_RETIREES       withdrawn grids kept to convert older data
//   QUALIFICATION_PAR_TYPE items and contact fields asked at prospecting
//   CONTENUS_FR, CONTENUS_EN  the built-in templates and grids in each language
//
// Every built-in text exists in French and English; templates and grids are
// written once with both languages side by side and split here.

var donneesMethode = (function () {
    "use strict";

    // A stage of a call-flow template: [French, English] for each text.
    function temps(id, poids, nom, objectif, questions, criteres, transition) {
        return { id: id, poids: poids, nom: nom, objectif: objectif, questions: questions || [[], []],
                 criteres: criteres || [[], []], transition: transition || ["", ""] };
    }

    // The JSON form of a stage in one language (0: French, 1: English).
    function tempsEnLangue(t, l) {
        var e = { id: t.id, nom: t.nom[l], criteres: t.criteres[l], poids: t.poids };
        if (t.objectif[l]) e.objectif = t.objectif[l];
        if (t.questions[l].length) e.questions = t.questions[l];
        if (t.transition[l]) e.transition = t.transition[l];
        return e;
    }

    var suiteDatee = function (id, poids) {
        return temps(id, poids, ["Prochaine étape", "Next step"],
            ["Repartir avec une prochaine étape datée et acceptée.", "Leave with a dated, agreed next step."],
            [["Qu'est-ce qu'on cale comme prochaine étape, et quand ?"],
             ["What do we set as the next step, and when?"]],
            [["Prochaine étape datée"], ["Dated next step"]]);
    };

    var GABARITS = [
        {
            id: "simple",
            label: ["Simple", "Simple"],
            description: ["Accroche, questions, suite : trois temps pour chaque appel.",
                          "Hook, questions, next step: three stages for every call."],
            pourQui: ["Toutes les ventes, pour démarrer vite.", "Any sale, to get going fast."],
            conseille: true,
            types: {
                prospection: [
                    temps("accroche", 30, ["Accroche", "Hook"],
                        ["Donner en une phrase la raison de l'appel et obtenir l'accord de continuer.",
                         "Give the reason for the call in one sentence and get the go-ahead to continue."],
                        [["Je vous appelle pour une raison précise : vous m'accordez trente secondes ?"],
                         ["I'm calling for a specific reason: can you give me thirty seconds?"]]),
                    temps("qualification", 30, ["Qualification rapide", "Quick qualification"],
                        ["Vérifier que le sujet existe chez le prospect et qu'on parle à la bonne personne.",
                         "Check the topic matters to the prospect and that you are talking to the right person."],
                        [["Comment gérez-vous ça aujourd'hui, concrètement ?",
                          "C'est vous qui vous en occupez, ou plutôt quelqu'un d'autre ?"],
                         ["How do you handle that today, concretely?",
                          "Are you the one who owns this, or is it someone else?"]]),
                    temps("rendez_vous", 40, ["Rendez-vous", "Meeting"],
                        ["Fixer un rendez-vous daté avec un objectif clair.",
                         "Book a dated meeting with a clear goal."],
                        [["Quel créneau vous arrange cette semaine ?"], ["Which slot works for you this week?"]],
                        [["Date et heure fixées"], ["Date and time set"]])
                ],
                decouverte: [
                    temps("ouverture", 20, ["Ouverture", "Opening"],
                        ["Poser le cadre de l'appel : durée, objectif, ce qu'on décide à la fin.",
                         "Set the frame of the call: length, goal, what gets decided at the end."],
                        [["On a trente minutes : je vous propose de parler de votre situation, puis de voir si ça vaut la peine d'aller plus loin. Ça vous va ?"],
                         ["We have thirty minutes: let's talk about your situation, then see whether it's worth going further. Does that work for you?"]]),
                    temps("questions", 50, ["Questions de découverte", "Discovery questions"],
                        ["Faire dire la douleur principale, la chiffrer et savoir qui décide.",
                         "Get them to state the main pain, put a number on it and learn who decides."],
                        [["Comment ça se passe aujourd'hui, concrètement, de votre côté ?",
                          "Qu'est-ce que ce problème vous coûte, en temps ou en argent ?",
                          "Qui d'autre participe à la décision ?"],
                         ["How does it work today, concretely, on your side?",
                          "What does this problem cost you, in time or money?",
                          "Who else is involved in the decision?"]],
                        [["Douleur principale dite par le prospect", "Décideur identifié"],
                         ["Main pain stated by the prospect", "Decision maker identified"]]),
                    suiteDatee("suite", 30)
                ],
                demo: [
                    temps("rappel", 20, ["Rappel du besoin", "Need recap"],
                        ["Redire avec les mots du prospect ce qu'il veut régler.",
                         "Restate, in the prospect's words, what they want to solve."],
                        [["Depuis notre dernier échange, qu'est-ce qui a bougé de votre côté ?"],
                         ["Since we last spoke, what has changed on your side?"]]),
                    temps("demonstration", 50, ["Démonstration", "Demonstration"],
                        ["Montrer seulement ce qui répond aux douleurs dites, et faire réagir.",
                         "Only show what answers the stated pains, and get a reaction."],
                        [["Sur ce que je viens de montrer, qu'est-ce qui changerait le plus pour vous ?"],
                         ["From what I just showed you, what would change the most for you?"]],
                        [["Chaque point montré relié à une douleur"], ["Every point shown tied to a pain"]]),
                    suiteDatee("suite", 30)
                ],
                suivi: [
                    temps("point", 30, ["Point d'avancement", "Progress check"],
                        ["Savoir où en est la réflexion du prospect depuis le dernier échange.",
                         "Learn where the prospect's thinking stands since the last conversation."],
                        [["Où en êtes-vous dans votre réflexion ?"], ["Where are you in your thinking?"]]),
                    temps("freins", 40, ["Freins restants", "Remaining blockers"],
                        ["Faire dire ce qui bloque encore et le traiter.",
                         "Get them to say what is still in the way, and handle it."],
                        [["Qu'est-ce qui vous fait encore hésiter ?"], ["What still makes you hesitate?"]]),
                    suiteDatee("suite", 30)
                ],
                negociation: [
                    temps("valeur", 30, ["Rappel de la valeur", "Value recap"],
                        ["Rappeler ce que le prospect veut obtenir avant de parler du prix.",
                         "Recap what the prospect wants to achieve before talking price."],
                        [["Rappelez-moi ce qui compte le plus pour vous dans ce projet ?"],
                         ["Remind me what matters most to you in this project?"]]),
                    temps("conditions", 40, ["Conditions", "Terms"],
                        ["Trouver un accord sans remise gratuite.", "Reach an agreement with no free discount."],
                        [["Si on règle ce point, on avance ensemble ?"],
                         ["If we settle this point, do we move forward together?"]],
                        [["Aucune remise sans contrepartie"], ["No discount without something in return"]]),
                    temps("accord", 30, ["Accord", "Agreement"],
                        ["Obtenir l'accord du décideur sur les conditions.",
                         "Get the decision maker's agreement on the terms."],
                        [["Qui doit encore valider ces conditions ?"], ["Who still needs to approve these terms?"]])
                ],
                closing: [
                    temps("dernier_frein", 40, ["Dernier frein", "Last blocker"],
                        ["Isoler et traiter le dernier frein.", "Isolate and handle the last blocker."],
                        [["Qu'est-ce qui vous empêcherait de démarrer aujourd'hui ?"],
                         ["What would stop you from getting started today?"]]),
                    temps("engagement", 40, ["Engagement", "Commitment"],
                        ["Obtenir un oui ferme et une date de signature.", "Get a firm yes and a signing date."],
                        [["Qu'est-ce qu'il vous faut encore pour signer ?"], ["What else do you need to sign?"]],
                        [["Date de signature fixée"], ["Signing date set"]]),
                    temps("demarrage", 20, ["Démarrage", "Kickoff"],
                        ["Caler le démarrage et les prochains échanges.", "Set the kickoff and the next conversations."],
                        [["Quelle date de démarrage vous arrange ?"], ["What start date works for you?"]])
                ],
                upsell: [
                    temps("bilan", 30, ["Bilan", "Review"],
                        ["Faire dire au client ce que la solution a changé pour lui.",
                         "Get the customer to say what the solution has changed for them."],
                        [["Qu'est-ce qui a le plus changé pour l'équipe depuis le démarrage ?"],
                         ["What has changed the most for the team since you started?"]]),
                    temps("besoin", 40, ["Nouveau besoin", "New need"],
                        ["Faire émerger un nouveau besoin et le chiffrer.", "Bring out a new need and quantify it."],
                        [["Quels projets arrivent pour vous dans les prochains mois ?"],
                         ["What projects are coming up for you in the next few months?"]]),
                    temps("proposition", 30, ["Proposition", "Proposal"],
                        ["Relier la proposition au besoin dit.", "Tie the proposal to the stated need."],
                        [["Sur ce besoin, voulez-vous qu'on regarde ce que ça donnerait ?"],
                         ["For this need, shall we look at what it would look like?"]])
                ],
                retention: [
                    temps("ecoute", 40, ["Écoute", "Listening"],
                        ["Faire dire ce qui ne va pas, sans se défendre.", "Hear what is wrong, without getting defensive."],
                        [["Qu'est-ce qui vous fait envisager d'arrêter ?"], ["What makes you consider stopping?"]]),
                    temps("solution", 35, ["Solution", "Solution"],
                        ["Proposer une réponse concrète à la raison principale.",
                         "Offer a concrete answer to the main reason."],
                        [["Si on règle ce point, est-ce que vous restez ?"], ["If we fix this, will you stay?"]]),
                    temps("plan", 25, ["Plan", "Plan"],
                        ["Fixer un plan daté et un responsable de chaque côté.",
                         "Set a dated plan and an owner on each side."],
                        [["Quand fait-on le point sur ce plan ?"], ["When do we review this plan?"]])
                ],
                point_client: [
                    temps("bilan", 40, ["Bilan d'usage", "Usage review"],
                        ["Faire dire au client les résultats obtenus, chiffres à l'appui.",
                         "Get the customer to describe the results, with numbers."],
                        [["Quels résultats mesurez-vous aujourd'hui ?"], ["What results are you measuring today?"]]),
                    temps("frictions", 30, ["Points de friction", "Friction points"],
                        ["Faire remonter ce qui coince.", "Surface what is stuck."],
                        [["Qu'est-ce qui vous agace le plus aujourd'hui ?"], ["What frustrates you the most today?"]]),
                    suiteDatee("suite", 30)
                ],
                mise_en_route: [
                    temps("objectifs", 40, ["Objectifs", "Goals"],
                        ["Fixer ce que le client veut avoir obtenu dans trois mois.",
                         "Set what the customer wants to have achieved in three months."],
                        [["À quoi verrez-vous, dans trois mois, que c'est une réussite ?"],
                         ["In three months, how will you know it's a success?"]]),
                    temps("plan", 40, ["Plan de démarrage", "Kickoff plan"],
                        ["Caler les étapes du démarrage et qui s'en charge.",
                         "Set the kickoff steps and who owns them."],
                        [["Qui de votre côté suit le démarrage ?"], ["Who on your side owns the kickoff?"]]),
                    suiteDatee("suite", 20)
                ],
                renouvellement: [
                    temps("bilan", 40, ["Bilan de l'année", "Year in review"],
                        ["Faire dire au client ce que l'année lui a apporté.",
                         "Get the customer to say what the year brought them."],
                        [["Qu'est-ce que cette année vous a apporté, concrètement ?"],
                         ["What did this year bring you, concretely?"]]),
                    temps("renouvellement", 40, ["Renouvellement", "Renewal"],
                        ["Obtenir l'accord de renouvellement et ses conditions.",
                         "Get the renewal agreed and its terms."],
                        [["Qu'est-ce qui doit changer pour l'année qui vient ?"],
                         ["What needs to change for the coming year?"]]),
                    suiteDatee("suite", 20)
                ]
            }
        },
        {
            id: "spin",
            label: ["SPIN", "SPIN"],
            description: ["Des questions qui creusent : situation, problème, implication, bénéfice.",
                          "Questions that dig: situation, problem, implication, need-payoff."],
            pourQui: ["Ventes où le prospect ne mesure pas encore son problème.",
                      "Sales where the prospect does not yet measure their problem."],
            conseille: false,
            types: {
                decouverte: [
                    temps("situation", 20, ["Situation", "Situation"],
                        ["Comprendre comment le prospect travaille aujourd'hui.",
                         "Understand how the prospect works today."],
                        [["Comment ça se passe aujourd'hui, concrètement, de votre côté ?"],
                         ["How does it work today, concretely, on your side?"]],
                        [["Situation actuelle décrite par le prospect"], ["Current situation described by the prospect"]]),
                    temps("probleme", 25, ["Problème", "Problem"],
                        ["Faire dire le problème principal avec ses mots.",
                         "Get them to state the main problem in their own words."],
                        [["Qu'est-ce qui coince le plus dans cette façon de faire ?"],
                         ["What is the biggest sticking point in the way you do it now?"]],
                        [["Problème principal dit avec ses mots"], ["Main problem stated in their own words"]]),
                    temps("implication", 30, ["Implication", "Implication"],
                        ["Chiffrer ce que le problème coûte si rien ne change.",
                         "Quantify what the problem costs if nothing changes."],
                        [["Si rien ne change d'ici six mois, qu'est-ce que ça vous coûte ?"],
                         ["If nothing changes in the next six months, what does it cost you?"]],
                        [["Conséquences chiffrées si rien ne change"], ["Consequences quantified if nothing changes"]]),
                    temps("benefice", 25, ["Bénéfice", "Need-payoff"],
                        ["Faire dire au prospect ce qu'il gagnerait à régler le problème.",
                         "Get the prospect to say what they would gain by solving the problem."],
                        [["Si tout cela était réglé, qu'est-ce que ça changerait pour vous ?"],
                         ["If all of that were solved, what would it change for you?"]],
                        [["Bénéfice attendu dit par le prospect"], ["Expected benefit stated by the prospect"]])
                ]
            }
        },
        {
            id: "challenger",
            label: ["Challenger", "Challenger"],
            description: ["Apprendre quelque chose au client, l'adapter à son cas, prendre la main sur la suite.",
                          "Teach the customer something, tailor it to their case, take control of the next step."],
            pourQui: ["Ventes complexes face à des clients qui pensent déjà savoir.",
                      "Complex sales with customers who think they already know."],
            conseille: false,
            types: {
                decouverte: [
                    temps("enseigner", 35, ["Apprendre au client", "Teach"],
                        ["Apporter un éclairage que le client n'avait pas sur son problème.",
                         "Bring an insight the customer did not have about their problem."],
                        [["Savez-vous ce que les entreprises comme la vôtre perdent sur ce point chaque année ?"],
                         ["Do you know what companies like yours lose on this every year?"]]),
                    temps("adapter", 35, ["Adapter", "Tailor"],
                        ["Relier cet éclairage à la situation précise du client.",
                         "Tie that insight to the customer's own situation."],
                        [["Comment ça se traduit chez vous, concrètement ?"], ["How does that play out for you, concretely?"]]),
                    temps("prendre_la_main", 30, ["Prendre la main", "Take control"],
                        ["Proposer la suite et tenir le calendrier.", "Propose the next step and hold the timeline."],
                        [["Je vous propose qu'on regarde ça avec votre équipe mardi : qui doit être là ?"],
                         ["Let's look at this with your team on Tuesday: who should be there?"]],
                        [["Prochaine étape datée"], ["Dated next step"]])
                ],
                demo: [
                    temps("recadrer", 30, ["Recadrer", "Reframe"],
                        ["Rappeler l'éclairage apporté et ce qu'il coûte de ne rien faire.",
                         "Recall the insight and what doing nothing costs."],
                        [["Depuis notre échange, avez-vous pu mesurer ce point chez vous ?"],
                         ["Since we spoke, have you been able to measure this on your side?"]]),
                    temps("montrer", 45, ["Montrer", "Show"],
                        ["Montrer la solution comme la réponse à cet éclairage.",
                         "Show the solution as the answer to that insight."],
                        [["Qu'est-ce que ça changerait pour votre équipe ?"],
                         ["What would this change for your team?"]]),
                    temps("prendre_la_main", 25, ["Prendre la main", "Take control"],
                        ["Fixer la suite et les personnes à impliquer.", "Set the next step and who to involve."],
                        [["Qui d'autre doit voir ça avant qu'on avance ?"],
                         ["Who else needs to see this before we move forward?"]])
                ]
            }
        },
        {
            id: "sandler",
            label: ["Sandler", "Sandler"],
            description: ["Poser le cadre, faire dire la douleur, le budget et la façon de décider.",
                          "Set the frame, get the pain, the budget and the way of deciding stated."],
            pourQui: ["Ventes où le prospect fait traîner ou demande des devis sans s'engager.",
                      "Sales where the prospect stalls or asks for quotes without committing."],
            conseille: false,
            types: {
                decouverte: [
                    temps("cadre", 15, ["Poser le cadre", "Set the frame"],
                        ["Convenir de la durée, de l'objectif et du droit de dire non des deux côtés.",
                         "Agree on the length, the goal and the right to say no on both sides."],
                        [["À la fin de l'appel, si ça ne colle pas, vous me le dites franchement ?"],
                         ["At the end of the call, if it's not a fit, will you tell me plainly?"]]),
                    temps("douleur", 35, ["Douleur", "Pain"],
                        ["Aller jusqu'à la douleur personnelle derrière le problème.",
                         "Get down to the personal pain behind the problem."],
                        [["Depuis combien de temps ça dure ?", "Qu'avez-vous déjà essayé ?"],
                         ["How long has this been going on?", "What have you already tried?"]]),
                    temps("budget", 25, ["Budget", "Budget"],
                        ["Savoir ce que le prospect est prêt à investir pour régler ça.",
                         "Learn what the prospect is ready to invest to fix this."],
                        [["Quel budget avez-vous prévu pour régler ce problème ?"],
                         ["What budget have you set aside to fix this problem?"]]),
                    temps("decision", 25, ["Décision", "Decision"],
                        ["Comprendre qui décide, comment et quand.", "Understand who decides, how and when."],
                        [["Comment se prend ce genre de décision chez vous ?"],
                         ["How does this kind of decision get made at your company?"]],
                        [["Processus de décision connu"], ["Decision process known"]])
                ]
            }
        }
    ];

    // A grid item: [French, English] for the name, the why and the questions.
    function item(id, sigle, champ, nom, pourquoi, questions) {
        return { id: id, sigle: sigle, champ: champ, nom: nom, pourquoi: pourquoi, questions: questions };
    }

    function itemEnLangue(i, l) {
        var e = { id: i.id, nom: i.nom[l], sigle: i.sigle, pourquoi: i.pourquoi[l], questions: i.questions[l] };
        if (i.champ) e.champ = i.champ;
        return e;
    }

    var GRILLES = [
        {
            id: "bant",
            label: ["BANT", "BANT"],
            description: ["Budget, décideur, besoin, échéance : les quatre faits qui disent si un deal est réel.",
                          "Budget, authority, need, timeline: the four facts that tell whether a deal is real."],
            pourQui: ["Ventes simples ou rapides, un ou deux décideurs.", "Simple or fast sales, one or two decision makers."],
            items: [
                item("budget", "B", "budget", ["Budget", "Budget"],
                    ["Un projet sans budget reste une discussion. Savoir s'il existe, et à quel niveau.",
                     "A project without a budget is just a conversation. Learn whether one exists, and how much."],
                    [["Quel budget avez-vous prévu pour ce sujet cette année ?"],
                     ["What budget have you set aside for this this year?"]]),
                item("decideur", "A", "decideur", ["Décideur", "Decision maker"],
                    ["Qui décide et qui signe (Authority). Sans lui, pas de signature.",
                     "Who decides and who signs (Authority). Without them, no signature."],
                    [["Qui signe au final ?"], ["Who signs in the end?"]]),
                item("besoin", "N", "douleur", ["Besoin", "Need"],
                    ["Un besoin réel et prioritaire (Need), dit par le prospect, pas supposé.",
                     "A real, priority need (Need), stated by the prospect, not assumed."],
                    [["Qu'est-ce qui se passe si rien ne change ?"], ["What happens if nothing changes?"]]),
                item("echeance", "T", "echeance", ["Échéance", "Timeline"],
                    ["La date visée et ce qui la fixe (Timeline). Elle donne le rythme du deal.",
                     "The target date and what sets it (Timeline). It sets the pace of the deal."],
                    [["Pour quand voulez-vous que ce soit réglé ?"], ["When do you want this solved by?"]])
            ]
        },
        {
            id: "meddic",
            label: ["MEDDIC", "MEDDIC"],
            description: ["Chiffres, acheteur économique, critères et processus de décision, douleur, champion.",
                          "Metrics, economic buyer, decision criteria and process, pain, champion."],
            pourQui: ["Ventes complexes à plusieurs décideurs et cycles longs.",
                      "Complex sales with several decision makers and long cycles."],
            items: [
                item("metriques", "M", "", ["Métriques", "Metrics"],
                    ["Le gain chiffré que le client attend. Sans chiffre, pas de justification de l'achat.",
                     "The quantified gain the customer expects. Without a number, the purchase has no case."],
                    [["Quel chiffre voulez-vous voir bouger, et de combien ?"],
                     ["Which number do you want to see move, and by how much?"]]),
                item("acheteur", "E", "decideur", ["Acheteur économique", "Economic buyer"],
                    ["La personne qui tient le budget et peut dire oui seule.",
                     "The person who holds the budget and can say yes alone."],
                    [["Qui tient le budget pour ce type de projet ?"], ["Who holds the budget for this kind of project?"]]),
                item("criteres", "D", "", ["Critères de décision", "Decision criteria"],
                    ["Ce sur quoi les solutions seront comparées. Les connaître évite de se battre à l'aveugle.",
                     "What the options will be compared on. Knowing them avoids fighting blind."],
                    [["Sur quels critères allez-vous comparer les solutions ?"],
                     ["What criteria will you use to compare the options?"]]),
                item("processus", "D", "echeance", ["Processus de décision", "Decision process"],
                    ["Les étapes et les personnes jusqu'à la signature, avec leurs dates.",
                     "The steps and people all the way to signature, with their dates."],
                    [["Quelles sont les étapes jusqu'à la signature, et qui valide chacune ?"],
                     ["What are the steps until signature, and who approves each one?"]]),
                item("douleur", "I", "douleur", ["Douleur identifiée", "Identified pain"],
                    ["Le problème que le client veut régler et ce qu'il lui coûte.",
                     "The problem the customer wants to fix and what it costs them."],
                    [["Qu'est-ce que ce problème vous coûte aujourd'hui ?"], ["What does this problem cost you today?"]]),
                item("champion", "C", "", ["Champion", "Champion"],
                    ["La personne qui défend le projet en interne quand vous n'êtes pas là.",
                     "The person who backs the project internally when you are not there."],
                    [["Qui, chez vous, porte ce projet auprès de la direction ?"],
                     ["Who at your company champions this project with leadership?"]])
            ]
        },
        {
            id: "champ",
            label: ["CHAMP", "CHAMP"],
            description: ["Défis, autorité, argent, priorité : partir des défis du client avant le budget.",
                          "Challenges, authority, money, prioritisation: start from the customer's challenges before the budget."],
            pourQui: ["Ventes conseil où le problème compte plus que le budget.",
                      "Consultative sales where the problem matters more than the budget."],
            items: [
                item("defis", "CH", "douleur", ["Défis", "Challenges"],
                    ["Les défis que le client doit relever. Ils ouvrent la conversation, avant le budget.",
                     "The challenges the customer must meet. They open the conversation, before the budget."],
                    [["Quel est le plus gros défi de votre équipe cette année ?"],
                     ["What is your team's biggest challenge this year?"]]),
                item("autorite", "A", "decideur", ["Autorité", "Authority"],
                    ["Qui décide, et qui influence la décision.", "Who decides, and who influences the decision."],
                    [["Qui d'autre participe à la décision ?"], ["Who else is involved in the decision?"]]),
                item("argent", "M", "budget", ["Argent", "Money"],
                    ["Les moyens que le client peut mettre, une fois le défi reconnu.",
                     "The means the customer can commit, once the challenge is recognised."],
                    [["Quels moyens pouvez-vous mettre pour régler ce défi ?"],
                     ["What resources can you put into solving this challenge?"]]),
                item("priorite", "P", "echeance", ["Priorité", "Prioritisation"],
                    ["La place du sujet parmi les projets du client, et la date qui en découle.",
                     "Where the topic ranks among the customer's projects, and the date that follows."],
                    [["Où se place ce sujet parmi vos priorités du moment ?"],
                     ["Where does this rank among your current priorities?"]])
            ]
        },
        {
            id: "spiced",
            label: ["SPICED", "SPICED"],
            description: ["Situation, douleur, impact, événement critique, décision : la grille des ventes récurrentes.",
                          "Situation, pain, impact, critical event, decision: the scorecard of recurring-revenue sales."],
            pourQui: ["Logiciels par abonnement et ventes où le client reste après la signature.",
                      "Subscription software and sales where the customer stays after signing."],
            items: [
                item("situation", "S", "", ["Situation", "Situation"],
                    ["Le contexte du client : comment il travaille, avec quels outils.",
                     "The customer's context: how they work, with which tools."],
                    [["Comment travaillez-vous aujourd'hui sur ce sujet ?"], ["How do you work on this today?"]]),
                item("douleur", "P", "douleur", ["Douleur", "Pain"],
                    ["Le problème que le client veut régler, dit avec ses mots.",
                     "The problem the customer wants to fix, in their own words."],
                    [["Qu'est-ce qui vous gêne le plus aujourd'hui ?"], ["What bothers you the most today?"]]),
                item("impact", "I", "", ["Impact", "Impact"],
                    ["Ce que le problème coûte, ou ce que sa solution rapporte, en chiffres.",
                     "What the problem costs, or what solving it brings, in numbers."],
                    [["Qu'est-ce que ça vous coûterait de ne rien changer cette année ?"],
                     ["What would it cost you to change nothing this year?"]]),
                item("evenement", "CE", "echeance", ["Événement critique", "Critical event"],
                    ["La date ou l'événement qui oblige à décider.", "The date or event that forces a decision."],
                    [["Qu'est-ce qui vous oblige à régler ça avant une date précise ?"],
                     ["What forces you to solve this before a specific date?"]]),
                item("decision", "D", "decideur", ["Décision", "Decision"],
                    ["Qui décide, sur quels critères et selon quelles étapes.",
                     "Who decides, on which criteria and through which steps."],
                    [["Comment se prend la décision chez vous, et qui la prend ?"],
                     ["How is the decision made at your company, and who makes it?"]])
            ]
        }
    ];

    var GRILLES_RETIREES = [
        {
            id: "essentiel", label: "L'essentiel", nom: "L'essentiel", genre: "faits",
            items: [
                itemEnLangue(item("douleur", "", "douleur", ["Douleur", ""],
                    ["Le problème que le prospect veut régler.", ""],
                    [["Qu'est-ce qui vous gêne le plus aujourd'hui ?"], []]), 0),
                itemEnLangue(item("budget", "", "budget", ["Budget", ""],
                    ["Ce que le prospect peut investir.", ""],
                    [["Quel budget avez-vous prévu ?"], []]), 0),
                itemEnLangue(item("decideur", "", "decideur", ["Décideur", ""],
                    ["Qui décide et qui signe.", ""],
                    [["Qui signe au final ?"], []]), 0),
                itemEnLangue(item("echeance", "", "echeance", ["Échéance", ""],
                    ["La date visée.", ""],
                    [["Pour quand voulez-vous que ce soit réglé ?"], []]), 0)
            ]
        },
        {
            id: "spin", label: "SPIN", nom: "SPIN", genre: "familles",
            items: [
                { id: "situation", nom: "Situation", sigle: "S", pourquoi: "Comprendre le contexte du prospect.",
                  questions: ["Comment ça se passe aujourd'hui ?"] },
                { id: "probleme", nom: "Problème", sigle: "P", pourquoi: "Faire dire ce qui coince.",
                  questions: ["Qu'est-ce qui coince le plus ?"] },
                { id: "implication", nom: "Implication", sigle: "I", pourquoi: "Chiffrer les conséquences.",
                  questions: ["Qu'est-ce que ça vous coûte ?"] },
                { id: "besoin", nom: "Bénéfice", sigle: "N", pourquoi: "Faire dire le gain attendu.",
                  questions: ["Qu'est-ce que ça changerait pour vous ?"] }
            ]
        },
        {
            id: "soncas", label: "SONCAS", nom: "SONCAS", genre: "signaux",
            items: [
                { id: "securite", nom: "Sécurité", sigle: "S", pourquoi: "Il veut être rassuré.", questions: [] },
                { id: "orgueil", nom: "Orgueil", sigle: "O", pourquoi: "Il veut être reconnu.", questions: [] },
                { id: "nouveaute", nom: "Nouveauté", sigle: "N", pourquoi: "Il aime ce qui est neuf.", questions: [] },
                { id: "confort", nom: "Confort", sigle: "C", pourquoi: "Il veut se simplifier la vie.", questions: [] },
                { id: "argent", nom: "Argent", sigle: "A", pourquoi: "Il veut gagner ou économiser.", questions: [] },
                { id: "sympathie", nom: "Sympathie", sigle: "S", pourquoi: "Il achète à quelqu'un qu'il apprécie.",
                  questions: [] }
            ]
        }
    ];

    function deroulesEnLangue(l, complets) {
        return GABARITS.map(function (g) {
            var types = {};
            Object.keys(g.types).forEach(function (t) {
                types[t] = g.types[t].map(function (e) { return tempsEnLangue(e, l); });
            });
            var m = { id: g.id, types: types };
            if (complets) {
                m.label = g.label[l];
                m.description = g.description[l];
                m.pourQui = g.pourQui[l];
                m.conseille = g.conseille;
            }
            return m;
        });
    }

    function grillesEnLangue(l, completes) {
        return GRILLES.map(function (g) {
            var grille = { id: g.id, items: g.items.map(function (i) { return itemEnLangue(i, l); }) };
            if (completes) {
                grille.label = g.label[l];
                grille.nom = g.label[l];
                grille.genre = "faits";
                grille.description = g.description[l];
                grille.pourQui = g.pourQui[l];
            }
            return grille;
        });
    }

    var donnees = {
        MODELES_DEROULE: deroulesEnLangue(0, true),
        GRILLES_QUALIFICATION: grillesEnLangue(0, true),
        GRILLES_RETIREES: GRILLES_RETIREES,
        QUALIFICATION_PAR_TYPE: { prospection: { champs: ["douleur"], ids: ["situation"] } },
        CONTENUS_FR: { MODELES_DEROULE: deroulesEnLangue(0, false), GRILLES_QUALIFICATION: grillesEnLangue(0, false) },
        CONTENUS_EN: { MODELES_DEROULE: deroulesEnLangue(1, false), GRILLES_QUALIFICATION: grillesEnLangue(1, false) }
    };

    return function () { return donnees; };
})();
