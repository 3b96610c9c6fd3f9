// Earlier built-in contents of the sales method, part of the rules script
// "moteur.js".
//
// The built-in call flows and qualification grids were rewritten after the
// contents of 13 October, and some sentences were reworded. Methods created
// before still hold the earlier texts; the program recognises them with these
// tables and brings the stages and items that the user never edited up to
// date. Two keys join the data object of `Moteur.donnees()`:
//   PHRASES_RECRITES     pairs [earlier sentence, current sentence]
//   CONTENUS_13_OCTOBRE  { MODELES_DEROULE, GRILLES_QUALIFICATION } as they were
//
// The earlier contents only ever existed in French. A sentence listed here as
// earlier must appear nowhere in the current contents, and a current sentence
// is never itself an earlier one: a sentence is reworded once.

var donneesMigrations = (function () {
    "use strict";

    var PHRASES_RECRITES = [
        // Call flows
        ["Dire en une phrase pourquoi vous appelez et obtenir le droit de continuer.",
         "Donner en une phrase la raison de l'appel et obtenir l'accord de continuer."],
        ["Je vous appelle pour une raison précise : vous avez deux minutes ?",
         "Je vous appelle pour une raison précise : vous m'accordez trente secondes ?"],
        ["Vérifier que le sujet existe chez le prospect.",
         "Vérifier que le sujet existe chez le prospect et qu'on parle à la bonne personne."],
        ["Quel jour vous arrange cette semaine ?", "Quel créneau vous arrange cette semaine ?"],
        ["Poser le cadre de l'appel.",
         "Poser le cadre de l'appel : durée, objectif, ce qu'on décide à la fin."],
        ["Repartir avec une prochaine étape datée.", "Repartir avec une prochaine étape datée et acceptée."],
        ["Qu'est-ce qu'on cale comme prochaine étape ?",
         "Qu'est-ce qu'on cale comme prochaine étape, et quand ?"],
        ["Redire ce que le prospect veut régler.", "Redire avec les mots du prospect ce qu'il veut régler."],
        ["Qu'est-ce qui a bougé depuis notre dernier échange ?",
         "Depuis notre dernier échange, qu'est-ce qui a bougé de votre côté ?"],
        ["Montrer ce qui répond aux douleurs dites.",
         "Montrer seulement ce qui répond aux douleurs dites, et faire réagir."],
        ["Savoir où en est le prospect.",
         "Savoir où en est la réflexion du prospect depuis le dernier échange."],
        ["Qu'est-ce qu'il vous faut pour signer ?", "Qu'est-ce qu'il vous faut encore pour signer ?"],
        ["Si rien ne change, qu'est-ce que ça vous coûte ?",
         "Si rien ne change d'ici six mois, qu'est-ce que ça vous coûte ?"],
        // Cycle templates
        ["Avant d'entrer dans le détail, j'aimerais comprendre ce qui déclenche ce projet chez vous.",
         "Avant d'entrer dans le détail, j'aimerais comprendre ce qui rend ce sujet important chez vous."],
        ["Qu'est-ce qui déclenche ce projet maintenant ?",
         "Qu'est-ce qui rend ce sujet prioritaire pour vous cette année ?"],
        ["Vérifier en trois questions que le rendez-vous vaut le coup des deux côtés.",
         "Vérifier en deux questions que le rendez-vous vaut le coup des deux côtés."],
        ["Qui s'occupe de ce sujet chez vous ?",
         "C'est vous qui vous en occupez, ou plutôt quelqu'un d'autre ?"],
        // Qualification grids
        ["Avez-vous un budget pour ce projet ?", "Quel budget avez-vous prévu pour ce sujet cette année ?"],
        ["Qui d'autre décide avec vous ?", "Qui tient le budget pour ce type de projet ?"],
        ["Quel gain attendez-vous, en chiffres ?", "Quel chiffre voulez-vous voir bouger, et de combien ?"]
    ];

    // A stage of an earlier call flow, in the JSON form of the templates.
    function temps(id, poids, nom, objectif, questions, criteres) {
        var e = { id: id, nom: nom, criteres: criteres || [], poids: poids };
        if (objectif) e.objectif = objectif;
        if (questions && questions.length) e.questions = questions;
        return e;
    }

    function suiteDatee(poids) {
        return temps("suite", poids, "Prochaine étape", "Repartir avec une prochaine étape datée.",
            ["Qu'est-ce qu'on cale comme prochaine étape ?"], ["Prochaine étape datée"]);
    }

    var MODELES_DEROULE = [
        {
            id: "simple",
            types: {
                prospection: [
                    temps("accroche", 30, "Accroche",
                        "Dire en une phrase pourquoi vous appelez et obtenir le droit de continuer.",
                        ["Je vous appelle pour une raison précise : vous avez deux minutes ?"]),
                    temps("qualification", 30, "Qualification", "Vérifier que le sujet existe chez le prospect.",
                        ["Comment gérez-vous ça aujourd'hui ?"]),
                    temps("rendez_vous", 40, "Rendez-vous", "Fixer un rendez-vous daté avec un objectif clair.",
                        ["Quel jour vous arrange cette semaine ?"], ["Date fixée"])
                ],
                decouverte: [
                    temps("ouverture", 15, "Ouverture", "Poser le cadre de l'appel.",
                        ["On a trente minutes : je vous propose de parler de votre situation, puis de voir si ça vaut la peine d'aller plus loin. Ça vous va ?"]),
                    temps("questions", 55, "Questions",
                        "Faire dire la douleur principale et savoir qui décide.",
                        ["Comment ça se passe aujourd'hui de votre côté ?",
                         "Qu'est-ce que ce problème vous coûte ?",
                         "Qui d'autre participe à la décision ?"],
                        ["Douleur principale dite par le prospect"]),
                    suiteDatee(30)
                ],
                demo: [
                    temps("rappel", 20, "Rappel du besoin", "Redire ce que le prospect veut régler.",
                        ["Qu'est-ce qui a bougé depuis notre dernier échange ?"]),
                    temps("demonstration", 50, "Démonstration", "Montrer ce qui répond aux douleurs dites.",
                        ["Qu'est-ce qui vous parle le plus dans ce que je viens de montrer ?"],
                        ["Chaque point montré relié à une douleur"]),
                    suiteDatee(30)
                ],
                suivi: [
                    temps("point", 30, "Point d'avancement", "Savoir où en est le prospect.",
                        ["Où en êtes-vous dans votre réflexion ?"]),
                    temps("freins", 40, "Freins", "Faire dire ce qui bloque encore et le traiter.",
                        ["Qu'est-ce qui vous fait encore hésiter ?"]),
                    suiteDatee(30)
                ],
                negociation: [
                    temps("valeur", 30, "Rappel de la valeur",
                        "Rappeler ce que le prospect veut obtenir avant de parler du prix.",
                        ["Rappelez-moi ce qui compte le plus pour vous dans ce projet ?"]),
                    temps("conditions", 40, "Conditions", "Trouver un accord sans remise gratuite.",
                        ["Si on règle ce point, on avance ensemble ?"], ["Pas de remise sans contrepartie"]),
                    temps("accord", 30, "Accord", "Obtenir l'accord du décideur sur les conditions.",
                        ["Qui doit encore valider ces conditions ?"])
                ],
                closing: [
                    temps("dernier_frein", 40, "Dernier frein", "Isoler et traiter le dernier frein.",
                        ["Qu'est-ce qui vous empêcherait de démarrer aujourd'hui ?"]),
                    temps("engagement", 40, "Engagement", "Obtenir un oui ferme.",
                        ["Qu'est-ce qu'il vous faut pour signer ?"], ["Date de signature fixée"]),
                    temps("demarrage", 20, "Démarrage", "Caler le démarrage et les prochains échanges.",
                        ["Quelle date de démarrage vous arrange ?"])
                ]
            }
        },
        {
            id: "spin",
            types: {
                decouverte: [
                    temps("situation", 20, "Situation", "Comprendre comment le prospect travaille aujourd'hui.",
                        ["Comment ça se passe aujourd'hui de votre côté ?"], ["Situation actuelle décrite"]),
                    temps("probleme", 25, "Problème", "Faire dire le problème principal avec ses mots.",
                        ["Qu'est-ce qui coince le plus dans cette façon de faire ?"],
                        ["Problème principal dit avec ses mots"]),
                    temps("implication", 30, "Implication", "Chiffrer ce que le problème coûte si rien ne change.",
                        ["Si rien ne change, qu'est-ce que ça vous coûte ?"],
                        ["Conséquences chiffrées si rien ne change"]),
                    temps("benefice", 25, "Bénéfice",
                        "Faire dire au prospect ce qu'il gagnerait à régler le problème.",
                        ["Si tout cela était réglé, qu'est-ce que ça changerait pour vous ?"],
                        ["Bénéfice attendu dit par le prospect"])
                ]
            }
        }
    ];

    // An item of an earlier grid, in the JSON form of the grids.
    function item(id, sigle, champ, nom, pourquoi, questions) {
        var i = { id: id, nom: nom, sigle: sigle, pourquoi: pourquoi, questions: questions };
        if (champ) i.champ = champ;
        return i;
    }

    var GRILLES_QUALIFICATION = [
        {
            id: "bant",
            items: [
                item("budget", "B", "budget", "Budget", "Savoir si un budget existe, et à quel niveau.",
                    ["Avez-vous un budget pour ce projet ?"]),
                item("decideur", "A", "decideur", "Décideur", "Qui décide et qui signe.", ["Qui signe au final ?"]),
                item("besoin", "N", "douleur", "Besoin", "Un besoin réel, dit par le prospect.",
                    ["Qu'est-ce qui se passe si rien ne change ?"]),
                item("echeance", "T", "echeance", "Échéance", "La date visée et ce qui la fixe.",
                    ["Pour quand voulez-vous que ce soit réglé ?"])
            ]
        },
        {
            id: "meddic",
            items: [
                item("metriques", "M", "", "Métriques", "Le gain chiffré que le client attend.",
                    ["Quel gain attendez-vous, en chiffres ?"]),
                item("acheteur", "E", "decideur", "Acheteur économique", "Celui qui tient le budget.",
                    ["Qui d'autre décide avec vous ?"]),
                item("criteres", "D", "", "Critères de décision", "Ce sur quoi les solutions seront comparées.",
                    ["Sur quels critères allez-vous comparer les solutions ?"]),
                item("processus", "D", "echeance", "Processus de décision", "Les étapes jusqu'à la signature.",
                    ["Quelles sont les étapes jusqu'à la signature ?"]),
                item("douleur", "I", "douleur", "Douleur identifiée", "Le problème que le client veut régler.",
                    ["Qu'est-ce que ce problème vous coûte aujourd'hui ?"]),
                item("champion", "C", "", "Champion", "Celui qui défend le projet en interne.",
                    ["Qui porte ce projet chez vous ?"]),
                // Withdrawn from the grid since: a stored copy stays as it is.
                item("concurrence", "C", "", "Concurrence", "Les autres solutions regardées par le client.",
                    ["Quelles autres solutions regardez-vous ?"])
            ]
        }
    ];

    var donnees = {
        PHRASES_RECRITES: PHRASES_RECRITES,
        CONTENUS_13_OCTOBRE: { MODELES_DEROULE: MODELES_DEROULE, GRILLES_QUALIFICATION: GRILLES_QUALIFICATION }
    };

    return function () { return donnees; };
})();

// The rules script's `donnees` merges the object of `donneesMethode()` into
// its data object; the earlier contents travel with it.
donneesMethode = (function (methode) {
    "use strict";
    return function () {
        var d = {}, cle, source = methode(), migrations = donneesMigrations();
        for (cle in source) d[cle] = source[cle];
        for (cle in migrations) d[cle] = migrations[cle];
        return d;
    };
})(donneesMethode);
