// AI tasks of the sales method, part of the rules script "moteur.js": the
// guide of a step asked from the own-method editor ("guide_etapes") and the
// manager's synthesis of a call when the analysis did not give one
// ("synthese_manager"). Each joins the task table of the requests with its
// prompt, answer schema and canned demo answer; the answers are cleaned by
// "normaliserGuideEtapes" and "normaliserSyntheseManager".

(function () {
    "use strict";

    if (typeof TachesIA === "undefined" || typeof promptsIA === "undefined") return;

    var o = outilsRegles;
    var p = promptsIA;
    var estObjet = o.estObjet, rogne = o.rogne, liste = o.liste;

    function chaine() { return { type: "string" }; }
    function objet(proprietes) {
        return { type: "object", properties: proprietes, required: Object.keys(proprietes), additionalProperties: false };
    }

    // ---- Step guide ----

    function etapesDemandees(payload) {
        return liste(payload.etapes).filter(estObjet);
    }

    TachesIA.ajouter("guide_etapes", {
        systeme: function (payload, langue) {
            return "Vous êtes Zivel, l'assistant commercial qui aide un manager à écrire son process de vente. Pour " +
                "chaque étape demandée, écrivez son objectif en une phrase, une à trois questions à poser, dites " +
                "comme à l'oral, et la phrase de transition vers l'étape suivante. Restez dans l'esprit des autres " +
                "étapes du process ; n'écrivez rien pour les étapes non demandées.\n" + p.consigneLangue(langue) +
                "\nRépondez uniquement par l'objet JSON demandé.";
        },
        message: function (payload) {
            var fw = estObjet(payload.framework) ? payload.framework : {};
            var process = liste(fw.etapes).filter(estObjet).map(function (e, i) {
                return (i + 1) + ". " + rogne(e.nom) + (rogne(e.objectif) ? " : " + rogne(e.objectif) : "");
            });
            var demandees = etapesDemandees(payload).map(function (e) {
                return "- [" + rogne(e.id) + "] " + rogne(e.nom) +
                    (liste(e.criteres).length ? " (critères de sortie : " + o.textes(e.criteres).join(" ; ") + ")" : "");
            });
            return p.section("PROCESS « " + rogne(fw.nom) + " »", process.join("\n")) +
                p.section("ÉTAPES À GUIDER (etapeId entre crochets)", demandees.join("\n")) +
                "Écrivez le guide de ces étapes.";
        },
        // Each guide names one of the requested steps, and only those.
        schema: function (payload) {
            var ids = etapesDemandees(payload).map(function (e) { return rogne(e.id); });
            return objet({ etapes: { type: "array", items: objet({
                etapeId: { type: "string", "enum": ids }, objectif: chaine(),
                questions: { type: "array", items: { type: "string" }, maxItems: 3 }, transition: chaine() }) } });
        },
        maxTokens: 2000, effort: "medium",
        demo: function (payload) {
            return { etapes: etapesDemandees(payload).map(function (e) {
                var nom = rogne(e.nom);
                var critere = o.textes(e.criteres)[0] || nom;
                return {
                    etapeId: rogne(e.id),
                    objectif: "Sortir de l'étape « " + nom + " » avec : " + critere.charAt(0).toLowerCase() + critere.slice(1) + ".",
                    questions: ["Où en êtes-vous aujourd'hui sur ce point ?",
                                "Qu'est-ce qui doit se passer pour qu'on avance ensemble ?"],
                    transition: "Parfait, on a ce qu'il faut : je vous propose de passer à la suite."
                };
            }) };
        }
    });

    // ---- Manager synthesis, when the analysis did not give one ----

    var SCHEMA_SYNTHESE = objet({
        aCoacher: { type: "array", items: objet({ point: chaine(), tMs: { type: "integer" }, citation: chaine() }) },
        risque: { type: "string", "enum": ["faible", "moyen", "eleve"] },
        raisonRisque: chaine(),
        prochaineEtape: chaine(),
        framework: { type: "string", "enum": ["suivi", "partiel", "sans"] },
        commentaireFramework: chaine(),
        actionManager: chaine()
    });

    TachesIA.ajouter("synthese_manager", {
        systeme: function (payload, langue) {
            return "Vous êtes Zivel et vous écrivez pour le manager commercial la synthèse d'un appel de son équipe : " +
                "trois points au plus à coacher, chacun avec le moment (tMs) et la citation exacte, le risque sur " +
                "l'affaire et sa raison, la prochaine étape, le suivi du Framework de l'équipe (suivi, partiel ou " +
                "sans) avec un commentaire, et l'action que le manager peut mener. Appuyez-vous seulement sur le " +
                "transcript et l'analyse donnés.\n" + p.consigneLangue(langue) + "\nRépondez uniquement par l'objet JSON demandé.";
        },
        message: function (payload) {
            var lignes = liste(payload.transcript).filter(estObjet).map(function (l) {
                return "[" + Math.round((typeof l.debutMs === "number" ? l.debutMs : 0) / 1000) + " s] " +
                    (l.locuteur === "vous" ? "Commercial" : "Prospect") + " : " + rogne(l.texte);
            });
            var m = p.section("SYNTHÈSE POUR LE MANAGER", "Transcript de l'appel :\n" + lignes.join("\n"));
            if (estObjet(payload.analyse)) m += p.section("ANALYSE DE L'APPEL", JSON.stringify(payload.analyse));
            if (estObjet(payload.framework)) {
                m += p.section("FRAMEWORK DE L'ÉQUIPE", liste(payload.framework.etapes).filter(estObjet).map(function (e) {
                    return "- " + rogne(e.nom);
                }).join("\n"));
            }
            return m + "Écrivez la synthèse pour le manager.";
        },
        schema: SCHEMA_SYNTHESE,
        maxTokens: 1500, effort: "medium",
        demo: function (payload) {
            var prospect = liste(payload.transcript).filter(function (l) { return estObjet(l) && l.locuteur !== "vous"; });
            var derniere = prospect.length ? prospect[prospect.length - 1] : null;
            return {
                aCoacher: [{ point: "Creuser l'objection avant d'y répondre.",
                             tMs: derniere && typeof derniere.debutMs === "number" ? derniere.debutMs : 0,
                             citation: derniere ? rogne(derniere.texte) : "" }],
                risque: "moyen",
                raisonRisque: "Le décideur et le budget ne sont pas encore confirmés.",
                prochaineEtape: "Fixer un rendez-vous daté avec le décideur.",
                framework: estObjet(payload.framework) ? "partiel" : "sans",
                commentaireFramework: estObjet(payload.framework) ? "La découverte est faite, le closing reste à préparer." : "",
                actionManager: "Faire répéter au commercial la reformulation des objections de prix."
            };
        }
    });
})();
