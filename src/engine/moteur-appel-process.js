// The company's process around a call, part of the rules script "moteur.js":
// the base the manager wrote for each step reaches the brief, which is then
// written step by step ("briefEtapes"); the steps, exit criteria and questions
// ticked by hand during the call reach the live helps (no question about a
// ticked step) and the analysis (what was ticked, with its texts).
//
// Everything here joins the other parts through `CompletionsMoteur`: the call
// context, the AI requests, the demo answers and the analysis payload.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (noyau) {
    "use strict";

    var o = outilsAppel;
    var m = methodeAnalyse;

    var LIVE = ["objection", "questions", "question", "recap", "libre"];
    // The brief gives at most two questions per step: it is read just before the call.
    var QUESTIONS_BRIEF = 2;

    function ch() { return { type: "string" }; }
    function lst(x) { return { type: "array", items: x }; }
    function obj(props) {
        return { type: "object", properties: props, required: Object.keys(props), additionalProperties: false };
    }

    // A section placed before the closing request of a message (its last paragraph).
    function avantLaDemande(message, section) {
        var i = message.lastIndexOf("\n\n");
        return i >= 0 ? message.slice(0, i + 2) + section + message.slice(i + 2) : message + "\n\n" + section;
    }

    function contexteDe(payload) {
        return o.estObjet(payload.contexte) ? payload.contexte : payload;
    }

    function estLibre(contexte) {
        return o.texte(o.objet(contexte.typeAppel).id) === "libre";
    }

    // ---- Context: every step of the process beside those of the call's type ----

    CompletionsMoteur.ajouter("contexteAppel", function (r, infos) {
        if (!o.estObjet(r.framework) || !o.estObjet(infos.framework)) return;
        r.framework.toutesEtapes = m.etapesDe(infos.framework).map(function (e) {
            return { id: o.texte(e.id), nom: o.nettoyer(e.nom) };
        });
    });

    // ---- Brief, step by step ----

    function etapesDuBrief(payload) {
        var c = contexteDe(payload);
        if (estLibre(c)) return [];
        return o.liste(o.objet(c.framework).etapes).filter(function (e) { return o.estObjet(e) && o.texte(e.id); });
    }

    function baseDeLEquipe(etapes) {
        return etapes.map(function (e) {
            var l = "- [" + o.texte(e.id) + "] " + o.nettoyer(e.nom);
            if (o.nettoyer(e.objectif)) l += "\n  Objectif : " + o.nettoyer(e.objectif);
            var questions = m.textesDe(e.questions);
            if (questions.length) l += "\n  Questions : " + questions.join(" ; ");
            if (o.nettoyer(e.transition)) l += "\n  Transition : " + o.nettoyer(e.transition);
            return l;
        }).join("\n") + "\nDans briefEtapes, un brief par étape (etapeId entre crochets) : son objectif pour ce " +
            "prospect, une ou deux questions et la phrase de transition, en partant de cette base.";
    }

    CompletionsMoteur.ajouter("requete", function (ajouts, infos) {
        if (infos.tache !== "brief") return;
        var etapes = etapesDuBrief(infos.payload);
        if (!etapes.length) return;
        ajouts.message = avantLaDemande(ajouts.message, promptsIA.section("Base écrite par l'équipe", baseDeLEquipe(etapes)));
        if (!o.estObjet(ajouts.schema)) return;
        ajouts.schema.properties.briefEtapes = lst(obj({
            etapeId: { type: "string", "enum": etapes.map(function (e) { return o.texte(e.id); }) },
            objectif: ch(), questions: lst(ch()), transition: ch()
        }));
        ajouts.schema.required = Object.keys(ajouts.schema.properties);
    });

    CompletionsMoteur.ajouter("reponseDemo", function (r, infos) {
        if (infos.tache !== "brief") return;
        var etapes = etapesDuBrief(infos.payload);
        if (!etapes.length) return;
        r.briefEtapes = etapes.map(function (e) {
            var nom = o.nettoyer(e.nom);
            var questions = m.textesDe(e.questions).slice(0, QUESTIONS_BRIEF);
            return {
                etapeId: o.texte(e.id),
                objectif: o.nettoyer(e.objectif) || "Avancer sur l'étape « " + nom + " ».",
                questions: questions.length ? questions : ["Où en êtes-vous aujourd'hui sur ce point ?"],
                transition: o.nettoyer(e.transition) || "Parfait, passons à la suite.",
                questionsALaMain: false
            };
        });
    });

    // ---- Ticked steps in the live helps ----

    function nomsCochees(payload) {
        var fw = o.objet(o.objet(payload.contexte).framework);
        var connues = o.liste(fw.toutesEtapes).filter(o.estObjet);
        if (!connues.length) connues = o.liste(fw.etapes).filter(o.estObjet);
        return o.liste(payload.etapesCochees).map(function (id) {
            var e = connues.filter(function (x) { return o.texte(x.id) === o.texte(id); })[0];
            return e ? o.nettoyer(e.nom) : "";
        }).filter(Boolean);
    }

    CompletionsMoteur.ajouter("requete", function (ajouts, infos) {
        if (LIVE.indexOf(infos.tache) < 0) return;
        var noms = nomsCochees(infos.payload);
        if (!noms.length) return;
        ajouts.message = avantLaDemande(ajouts.message, "Étapes cochées : " + noms.join(", ") +
            "\nCes étapes sont faites : ne proposez rien qui y revienne.\n\n");
    });

    // ---- Ticked steps, criteria and questions in the analysis ----

    // The process the call is scored on: the payload's own, else the one the call names.
    function processDuPayload(payload, etat, appel) {
        if (o.estObjet(payload.framework)) return payload.framework;
        var fw = o.trouver(etat.frameworks, o.texte(appel.methode));
        if (o.estObjet(fw)) return fw;
        return o.liste(etat.frameworks).filter(function (f) { return o.estObjet(f) && f.parDefaut === true; })[0] || null;
    }

    // Keys "step#index" of ticks that name a known step and a real line of it.
    function cochesLus(cles, etapes, champ) {
        var vus = {};
        var r = [];
        o.liste(cles).forEach(function (cle) {
            var t = o.texte(cle);
            var dieze = t.lastIndexOf("#");
            if (dieze <= 0 || vus[t]) return;
            var id = t.slice(0, dieze);
            var index = parseInt(t.slice(dieze + 1), 10);
            var e = etapes.filter(function (x) { return o.texte(x.id) === id; })[0];
            if (!e || !isFinite(index) || index < 0 || String(index) !== t.slice(dieze + 1)) return;
            var textes = m.textesDe(e[champ]);
            if (index >= textes.length) return;
            vus[t] = true;
            r.push({ etapeId: id, etape: o.nettoyer(e.nom), rang: index, texte: textes[index] });
        });
        return r;
    }

    CompletionsMoteur.ajouter("payloadAnalyse", function (payload, infos) {
        var appel = o.objet(infos.appel);
        var etapesCochees = o.liste(appel.etapesCochees).map(o.texte);
        var criteres = o.liste(appel.criteresCoches);
        var questions = o.liste(appel.questionsEtapeCochees);
        if (!etapesCochees.length && !criteres.length && !questions.length) return;
        var fw = processDuPayload(payload, o.objet(infos.etat), appel);
        if (!o.estObjet(fw)) return;
        var etapes = m.etapesDuType(fw, o.texte(appel.type)).filter(o.estObjet);
        payload.etapesCochees = {
            cochees: etapes.filter(function (e) { return etapesCochees.indexOf(o.texte(e.id)) >= 0; })
                .map(function (e) { return o.nettoyer(e.nom); }),
            nonCochees: etapes.filter(function (e) { return etapesCochees.indexOf(o.texte(e.id)) < 0; })
                .map(function (e) { return o.nettoyer(e.nom); }),
            criteres: cochesLus(criteres, etapes, "criteres"),
            questions: cochesLus(questions, etapes, "questions")
        };
    });

    CompletionsMoteur.ajouter("requete", function (ajouts, infos) {
        if (infos.tache !== "analyse" || !o.estObjet(infos.payload.etapesCochees)) return;
        var c = infos.payload.etapesCochees;
        var lignes = function (x) {
            return o.liste(x).map(function (q) { return "- " + o.texte(q.etape) + " : " + o.texte(q.texte); }).join("\n");
        };
        var corps = "Cochées : " + (o.liste(c.cochees).join(", ") || "aucune") +
            "\nNon cochées : " + (o.liste(c.nonCochees).join(", ") || "aucune") +
            "\nCritères de sortie cochés :\n" + (lignes(c.criteres) || "- aucun") +
            "\nQuestions cochées :\n" + (lignes(c.questions) || "- aucune") +
            "\nLe commercial a coché ces étapes pendant l'appel : tenez-en compte pour la couverture, sans " +
            "oublier que seul le transcript prouve ce qui a été dit.";
        var section = promptsIA.section("ÉTAPES DU PROCESS COCHÉES À LA MAIN", corps);
        var fin = ajouts.message.lastIndexOf("TRANSCRIPT\n");
        ajouts.message = fin >= 0 ? ajouts.message.slice(0, fin) + section + ajouts.message.slice(fin)
            : avantLaDemande(ajouts.message, section);
    });

    return {};
});
