// Rules of the sales method, part of the rules script "moteur.js".
//
// The steps of a method that apply to a call type, the qualification grid in
// force, the phase of a step during a call and the instruction of that phase,
// and the cleaning of what the AI service returns about a method: pre-call
// briefs, step guides, grids and whole methods read from pasted text, items
// and questions heard during a call.
//
// The program's own code applies the same rules to its records (the steps of
// a call type, the grid in force): both sides must give the same answer for
// every method and call type.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

// Small helpers shared by the parts of the script written after this one.
var outilsRegles = (function () {
    "use strict";

    function estObjet(v) {
        return v !== null && typeof v === "object" && !Array.isArray(v);
    }

    // A JSON text read tolerantly: null for anything that is not JSON.
    function lire(texte) {
        if (texte === null || texte === undefined) return null;
        if (typeof texte !== "string") return texte;
        try {
            return JSON.parse(texte);
        } catch (e) {
            return null;
        }
    }

    function texte(v) {
        if (typeof v === "string") return v;
        if (typeof v === "number" && isFinite(v)) return String(v);
        return "";
    }

    function rogne(v) {
        return texte(v).replace(/^\s+|\s+$/g, "");
    }

    function liste(v) {
        return Array.isArray(v) ? v : [];
    }

    // The non-empty trimmed texts of a list (other elements skipped), at most `max` of them.
    function textes(v, max) {
        var r = [];
        liste(v).forEach(function (t) {
            var x = typeof t === "string" ? rogne(t) : "";
            if (x && (max === undefined || r.length < max)) r.push(x);
        });
        return r;
    }

    function sansAccents(t) {
        var s = String(t);
        if (typeof s.normalize === "function") {
            return s.normalize("NFD").replace(/[\u0300-\u036f]/g, "");
        }
        return s;
    }

    // The comparison key of a name: lower case, accents and outer spaces dropped.
    function cle(t) {
        return sansAccents(rogne(t)).toLowerCase().replace(/\s+/g, " ");
    }

    // An identifier made from a name, as the program's grid cleaning makes it.
    function identifiant(nom) {
        return sansAccents(rogne(nom)).toLowerCase()
            .replace(/[^a-z0-9]/g, "_").replace(/_+/g, "_").replace(/^_+|_+$/g, "");
    }

    // The reference data of the whole script (its `Moteur.donnees()`) in a
    // language, read once: the registered parts run after the script loaded.
    var donneesLues = {};

    function donnees(langue) {
        if (!donneesLues[langue]) donneesLues[langue] = JSON.parse(Moteur.donnees());
        return donneesLues[langue];
    }

    function copie(v) {
        return v === undefined ? undefined : JSON.parse(JSON.stringify(v));
    }

    return {
        estObjet: estObjet, lire: lire, texte: texte, rogne: rogne, liste: liste, textes: textes,
        cle: cle, identifiant: identifiant, copie: copie, donnees: donnees
    };
})();

PartiesMoteur.push(function (interne) {
    "use strict";

    var o = outilsRegles;
    var estObjet = o.estObjet, lire = o.lire, texte = o.texte, rogne = o.rogne, liste = o.liste;

    // ---- Reference data, read once per language ----

    function donnees() {
        return o.donnees(interne.langue());
    }

    function typeAppel(id) {
        var types = liste(donnees().TYPES_APPEL);
        for (var i = 0; i < types.length; i++) {
            if (types[i].id === id) return types[i];
        }
        return null;
    }

    function famille(id) {
        var t = typeAppel(id);
        return t ? t.famille || "" : "";
    }

    // A customer call type that the sales cycle does not keep as a phase:
    // its calls follow the "simple" call flow, never the method's steps.
    function horsPhasesHistoriques(id) {
        return typeAppel(id) !== null && famille(id) === "client"
            && liste(donnees().PHASES_HISTORIQUES).indexOf(id) < 0;
    }

    // The built-in contents of the interface language.
    function contenus() {
        var d = donnees();
        var c = interne.langue() === "en" ? d.CONTENUS_EN : d.CONTENUS_FR;
        return c || { MODELES_DEROULE: d.MODELES_DEROULE, GRILLES_QUALIFICATION: d.GRILLES_QUALIFICATION };
    }

    // The stages of a built-in call flow for a call type; one stage carrying
    // the type's objective when the template has none for it.
    function tempsDuModele(modele, type) {
        var modeles = liste(contenus().MODELES_DEROULE);
        var ids = [modele, "simple"];
        for (var k = 0; k < ids.length; k++) {
            for (var i = 0; i < modeles.length; i++) {
                if (modeles[i].id === ids[k] && modeles[i].types && Array.isArray(modeles[i].types[type])) {
                    return o.copie(modeles[i].types[type]);
                }
            }
        }
        var t = typeAppel(type);
        return [{ id: "appel", nom: interne.langue() === "en" ? "Call" : "Appel", poids: 100,
                  objectif: t ? t.objectif || "" : "", criteres: [] }];
    }

    // ---- Steps of a method ----

    function etapesDe(framework) {
        return liste(estObjet(framework) ? framework.etapes : null).filter(estObjet);
    }

    function typesDe(etape) {
        return o.textes(etape.typesAppel);
    }

    // The steps that apply to a call type: every step without a type or when
    // no step names one; else the steps without a type or naming it; every
    // step again when that leaves none.
    function etapesDuType(framework, type) {
        var etapes = etapesDe(framework);
        if (!type) return etapes;
        var typees = etapes.some(function (e) { return typesDe(e).length > 0; });
        if (!typees) return etapes;
        var choisies = etapes.filter(function (e) {
            var t = typesDe(e);
            return t.length === 0 || t.indexOf(type) >= 0;
        });
        return choisies.length ? choisies : etapes;
    }

    // The steps a call of that type follows.
    function etapesPourType(framework, type) {
        if (type && horsPhasesHistoriques(type)) return tempsDuModele("simple", type);
        return etapesDuType(framework, type);
    }

    // ---- Qualification grids ----

    var RETIREES = ["spin", "soncas", "essentiel"];

    function grilleModele(methode) {
        var d = donnees();
        var grilles = liste(contenus().GRILLES_QUALIFICATION);
        var completes = liste(d.GRILLES_QUALIFICATION);
        for (var i = 0; i < grilles.length; i++) {
            if (grilles[i].id !== methode) continue;
            var g = { methode: methode, nom: methode.toUpperCase(), genre: "faits", items: o.copie(liste(grilles[i].items)) };
            for (var j = 0; j < completes.length; j++) {
                if (completes[j].id === methode && completes[j].nom) g.nom = completes[j].nom;
            }
            return g;
        }
        return null;
    }

    function grilleRetiree(methode) {
        var retirees = liste(donnees().GRILLES_RETIREES);
        for (var i = 0; i < retirees.length; i++) {
            if (retirees[i].id === methode) {
                return { methode: methode, nom: retirees[i].nom || retirees[i].label || "", genre: retirees[i].genre || "faits",
                         items: o.copie(liste(retirees[i].items)) };
            }
        }
        return null;
    }

    function memesCles(a, b) {
        if (a.length !== b.length) return false;
        for (var i = 0; i < a.length; i++) {
            if (texte(a[i].id) !== texte(b[i].id) || texte(a[i].nom) !== texte(b[i].nom)) return false;
        }
        return true;
    }

    function nomGrilleMaison() {
        return interne.langue() === "en" ? "My scorecard" : "Ma grille";
    }

    // A stored grid: its items read, a withdrawn method turned into a current one.
    function grilleStockee(g) {
        if (!estObjet(g)) return null;
        var grille = {
            methode: rogne(g.methode) || "perso", nom: texte(g.nom), genre: texte(g.genre) || "faits",
            items: liste(g.items).filter(estObjet)
        };
        if (RETIREES.indexOf(grille.methode) < 0) return grille;
        var modele = grilleRetiree(grille.methode);
        var itemsModele = modele ? modele.items : [];
        if (grille.items.length > 0 && !memesCles(grille.items, itemsModele)) {
            // The user changed the grid: it became their own.
            var nomPropre = grille.nom !== "" && (!modele || grille.nom !== modele.nom);
            grille.methode = "perso";
            if (!nomPropre) grille.nom = nomGrilleMaison();
            return grille;
        }
        return grilleModele("bant");
    }

    // The grid a method works with: its own when it has items, else the
    // built-in grid of its method, else BANT.
    function grilleEffective(framework) {
        var propre = grilleStockee(estObjet(framework) ? framework.qualification : null);
        if (propre && propre.items.length > 0) return propre;
        var methode = estObjet(framework) ? texte(framework.methode) : "";
        return grilleModele(methode) || grilleModele("bant") || { methode: "bant", nom: "BANT", genre: "faits", items: [] };
    }

    // Grid cleaning as the program does it: trimmed names, identifiers made
    // from names and unique in the grid, no empty question, 12 items at most.
    function nettoyerItems(items, maxQuestions) {
        var vus = {}, propres = [];
        liste(items).forEach(function (i, index) {
            if (!estObjet(i) || propres.length >= 12) return;
            var nom = rogne(i.nom);
            if (!nom) return;
            var id = rogne(i.id) || o.identifiant(nom) || "item";
            if (vus[id]) id = id + "_" + (index + 1);
            vus[id] = true;
            var item = { id: id, nom: nom, sigle: rogne(i.sigle), pourquoi: rogne(i.pourquoi),
                         questions: o.textes(i.questions, maxQuestions) };
            ["champ", "profil", "appel", "format"].forEach(function (c) {
                if (rogne(i[c])) item[c] = rogne(i[c]);
            });
            propres.push(item);
        });
        return propres;
    }

    // Whether calls of a type fill the customer grid rather than the sales one.
    var TYPES_GRILLE_CLIENT = ["point_client", "mise_en_route", "renouvellement"];

    function grilleClient() {
        var en = interne.langue() === "en";
        function item(id, nom, pourquoi, question) {
            return { id: id, nom: nom[en ? 1 : 0], sigle: "", pourquoi: pourquoi[en ? 1 : 0],
                     questions: [question[en ? 1 : 0]] };
        }
        return {
            methode: "client", nom: en ? "Customer scorecard" : "Grille client", genre: "faits",
            items: [
                item("resultats", ["Résultats obtenus", "Results achieved"],
                     ["Ce que le client a gagné depuis le démarrage, en chiffres.", "What the customer gained since the start, in numbers."],
                     ["Quels résultats mesurez-vous aujourd'hui ?", "What results are you measuring today?"]),
                item("usage", ["Usage", "Usage"],
                     ["Qui utilise la solution, et à quel rythme.", "Who uses the solution, and how often."],
                     ["Qui s'en sert chaque semaine chez vous ?", "Who uses it every week on your side?"]),
                item("satisfaction", ["Satisfaction", "Satisfaction"],
                     ["Ce qui plaît et ce qui agace, dit par le client.", "What pleases and what annoys, in the customer's words."],
                     ["Qu'est-ce qui vous agace le plus aujourd'hui ?", "What frustrates you the most today?"]),
                item("nouveaux_besoins", ["Nouveaux besoins", "New needs"],
                     ["Les projets qui arrivent et où la solution peut aider.", "Upcoming projects where the solution can help."],
                     ["Quels projets arrivent dans les prochains mois ?", "What projects are coming up in the next few months?"]),
                item("echeance_contrat", ["Échéance du contrat", "Contract end"],
                     ["La date de fin et ce qui décidera du renouvellement.", "The end date and what will decide the renewal."],
                     ["Qu'est-ce qui comptera dans votre décision de renouveler ?", "What will matter in your renewal decision?"])
            ]
        };
    }

    // ---- Phases ----

    // The rank of a phase in the sales cycle; a step's phase never falls
    // below the call's own. Reaching the pain of a prospect during a
    // prospecting call is still prospecting.
    var RANG_PHASE = { prospection: 1, decouverte: 1, upsell: 1, retention: 1, suivi: 2, demo: 2,
                       negociation: 3, closing: 4 };

    // Words of a step name that tell its phase (folded, whole words).
    var MOTS_PHASE = [
        ["prospection", ["prospection", "prospecting", "accroche", "hook", "cold call", "appel a froid"]],
        ["decouverte", ["decouverte", "discovery", "diagnostic", "qualification", "douleur", "pain", "situation",
                        "probleme", "problem", "besoin", "need"]],
        ["demo", ["demo", "demonstration", "valeur", "value", "solution", "presentation", "proof", "preuve"]],
        ["negociation", ["negociation", "negotiation", "conditions", "terms", "proposition", "proposal",
                         "objections", "prix", "pricing"]],
        ["closing", ["closing", "signature", "signing", "conclusion", "engagement", "commitment", "close"]]
    ];

    function phaseDuNom(nom) {
        var mots = " " + o.cle(nom).replace(/[^a-z0-9]+/g, " ") + " ";
        for (var i = 0; i < MOTS_PHASE.length; i++) {
            var cles = MOTS_PHASE[i][1];
            for (var j = 0; j < cles.length; j++) {
                if (mots.indexOf(" " + cles[j] + " ") >= 0) return MOTS_PHASE[i][0];
            }
        }
        return "";
    }

    function phasesEtape() {
        return liste(donnees().PHASES_ETAPE);
    }

    // The phase of a step read from the step alone: its name, else its one call type.
    function phaseDeduite(etape) {
        if (!estObjet(etape)) return "";
        var p = phaseDuNom(etape.nom);
        if (p) return p;
        var types = typesDe(etape);
        if (types.length === 1 && phasesEtape().indexOf(types[0]) >= 0) return types[0];
        return "";
    }

    function phaseEtape(etape, type) {
        if (!estObjet(etape)) return type;
        var propre = rogne(etape.phase);
        if (propre) return propre;
        if (type === "libre") return "libre";
        var p = phaseDeduite(etape);
        if (!p && phasesEtape().indexOf(rogne(etape.id)) >= 0) p = rogne(etape.id);
        if (!p) return type;
        if (RANG_PHASE[type] !== undefined && RANG_PHASE[p] !== undefined && RANG_PHASE[p] <= RANG_PHASE[type]) {
            return type;
        }
        return p;
    }

    // ---- Live instructions ----

    var CONSIGNES = {
        prospection: ["Appel de prospection : une accroche courte, une question ouverte, puis un rendez-vous daté. Ne présentez pas le produit en détail.",
                      "Prospecting call: a short hook, one open question, then a dated meeting. Do not present the product in detail."],
        decouverte: ["Découverte : faites parler le prospect de sa situation et de sa douleur, chiffrez l'impact, repérez qui décide. Pas de démonstration.",
                     "Discovery: get the prospect talking about their situation and pain, put a number on the impact, find out who decides. No demo."],
        demo: ["Démo : reliez chaque point montré à une douleur dite par le prospect et faites-le réagir par des questions de validation.",
               "Demo: tie every point shown to a pain the prospect stated and get reactions with checking questions."],
        suivi: ["Suivi : partez de ce qui a changé depuis le dernier échange, levez les freins restants et fixez une prochaine étape datée.",
                "Follow-up: start from what changed since the last conversation, clear the remaining blockers and set a dated next step."],
        negociation: ["Négociation : rappelez la valeur avant le prix et échangez toute concession contre un engagement.",
                      "Negotiation: restate the value before the price and trade every concession for a commitment."],
        closing: ["Closing : traitez la dernière objection, demandez la décision et obtenez une date de signature.",
                  "Closing: handle the last objection, ask for the decision and get a signing date."],
        upsell: ["Montée en gamme : faites dire les résultats obtenus, puis le nouveau besoin avant toute proposition.",
                 "Upsell: get the results achieved stated, then the new need, before any proposal."],
        retention: ["Rétention : écoutez d'abord la raison du départ sans vous défendre, puis proposez une réponse concrète.",
                    "Retention: first hear why they want to leave without getting defensive, then offer a concrete answer."],
        point_client: ["Point client : mesurez les résultats et la satisfaction, repérez les frictions et les nouveaux besoins.",
                       "Customer check-in: gauge the results and satisfaction, spot friction and new needs."],
        mise_en_route: ["Mise en route : fixez qui fait quoi et pour quand, et le premier résultat attendu.",
                        "Onboarding: set who does what and by when, and the first expected result."],
        renouvellement: ["Renouvellement : chiffrez la valeur obtenue et sécurisez la décision et ses conditions.",
                         "Renewal: put figures on the value delivered and secure the decision and its terms."],
        reunion: ["Réunion : suivez les décisions, les tâches et les prochaines étapes de chacun.",
                  "Meeting: follow the decisions, the tasks and everyone's next steps."],
        libre: ["Appel libre : aucune méthode imposée. Suivez l'échange, aidez sur ce qui se dit, sans pousser d'étape ni de grille.",
                "Free call: no set method. Follow the conversation and help with what is being said, without pushing a step or a grid."]
    };

    var CONSIGNES_TACHE = {
        recap: ["Résumez où en est l'échange au regard de ce but.", "Sum up where the conversation stands against this goal."],
        objection: ["Traitez l'objection dans ce sens : accueillez-la, creusez-la, puis répondez.",
                    "Handle the objection in that direction: welcome it, dig into it, then answer."],
        question: ["Proposez les questions qui servent ce but.", "Suggest the questions that serve this goal."],
        libre: ["Répondez à la demande en gardant ce but en tête.", "Answer the request with this goal in mind."]
    };

    function consigneLive(tache, phase) {
        var en = interne.langue() === "en" ? 1 : 0;
        var cleTache = tache === "questions" ? "question" : tache;
        var p = rogne(phase);
        if (famille(p) === "reunion") p = "reunion";
        var base = CONSIGNES[p];
        if (!base) return "";
        var suite = CONSIGNES_TACHE[cleTache];
        return suite ? base[en] + " " + suite[en] : base[en];
    }

    // The phase or call type whose instruction applies to a live request:
    // nothing for a free question.
    function typeConsigne(tache, valeur) {
        if (tache === "libre") return null;
        var v = estObjet(valeur) ? valeur : {};
        var contexte = estObjet(v.contexte) ? v.contexte : {};
        var type = rogne(contexte.type);
        if (type === "libre") return "libre";
        var phase = rogne(v.phase);
        if (phase) return phase;
        return type || null;
    }

    // ---- Briefs and step guides ----

    function briefEtape(b, etapeId, maxQuestions) {
        return {
            etapeId: etapeId, objectif: rogne(b.objectif), questions: o.textes(b.questions, maxQuestions),
            transition: rogne(b.transition), questionsALaMain: b.questionsALaMain === true
        };
    }

    // The step a brief or a guide names: by id, else by name.
    function etapeVisee(b, etapes) {
        var id = rogne(b.etapeId) || rogne(b.id);
        var nom = o.cle(b.nom || b.etape);
        for (var i = 0; i < etapes.length; i++) {
            if (id && rogne(etapes[i].id) === id) return etapes[i];
        }
        for (var j = 0; j < etapes.length; j++) {
            if (nom && o.cle(etapes[j].nom) === nom) return etapes[j];
        }
        return null;
    }

    // One brief per known step, in the method's order, the first given kept.
    function normaliserBriefsEtapes(briefs, etapes, maxQuestions) {
        var parEtape = {};
        liste(briefs).forEach(function (b) {
            if (!estObjet(b)) return;
            var e = etapeVisee(b, etapes);
            if (!e || parEtape[e.id]) return;
            var propre = briefEtape(b, e.id, maxQuestions);
            if (propre.objectif || propre.questions.length || propre.transition) parEtape[e.id] = propre;
        });
        var r = [];
        etapes.forEach(function (e) {
            if (parEtape[e.id]) r.push(parEtape[e.id]);
        });
        return r;
    }

    function lignesBrief(l) {
        return {
            itemId: rogne(l.itemId) || rogne(l.item) || rogne(l.id),
            nom: rogne(l.nom), connu: rogne(l.connu), manque: rogne(l.manque), question: rogne(l.question)
        };
    }

    // ---- Items and questions heard ----

    function sansGuillemets(v) {
        return rogne(texte(v).replace(/^[\s«"“]+|[\s»"”]+$/g, ""));
    }

    function itemDeGrille(nomOuId, items) {
        var t = rogne(nomOuId);
        if (!t) return null;
        for (var i = 0; i < items.length; i++) {
            if (rogne(items[i].id) === t) return items[i];
        }
        var c = o.cle(t);
        for (var j = 0; j < items.length; j++) {
            if (o.cle(items[j].nom) === c || o.cle(items[j].id) === c) return items[j];
        }
        return null;
    }

    // Reads "3", 3, "Q3" or "q3" as a question number.
    function numeroQuestion(v) {
        if (typeof v === "number" && isFinite(v)) return Math.round(v);
        var m = /^\s*[qQ]?\s*(\d+)\s*$/.exec(texte(v));
        return m ? parseInt(m[1], 10) : -1;
    }

    var MAX_QUESTIONS_A_REPERER = 24;

    function cleQuestion(q) {
        var rang = typeof q.rang === "number" ? q.rang : parseInt(texte(q.rang), 10);
        if (!rogne(q.etapeId) || !isFinite(rang) || rang < 0) return "";
        return rogne(q.etapeId) + "#" + Math.round(rang);
    }

    // ---- The clean form of a method ----

    function formeEtape(e) {
        var f = { id: rogne(e.id), nom: rogne(e.nom), objectif: rogne(e.objectif),
                  questions: o.textes(e.questions), criteres: o.textes(e.criteres),
                  poids: typeof e.poids === "number" && isFinite(e.poids) ? e.poids : 0 };
        var types = typesDe(e);
        if (types.length) f.typesAppel = types;
        if (rogne(e.transition)) f.transition = rogne(e.transition);
        var objections = liste(e.objections).filter(estObjet).map(function (x) {
            return { texte: rogne(x.texte), reponse: rogne(x.reponse) };
        }).filter(function (x) { return x.texte; });
        if (objections.length) f.objections = objections;
        if (rogne(e.phase)) f.phase = rogne(e.phase);
        return f;
    }

    // ---- Methods read from pasted text ----

    function poidsSur100(etapes) {
        var total = 0;
        etapes.forEach(function (e) { total += e.poids > 0 ? e.poids : 0; });
        if (etapes.length === 0) return;
        if (total <= 0) {
            etapes.forEach(function (e) { e.poids = 0; });
            total = 0;
        }
        var restes = 100, parts = [];
        etapes.forEach(function (e, i) {
            var p = total > 0 ? Math.floor(e.poids * 100 / total) : Math.floor(100 / etapes.length);
            parts.push(p);
            restes -= p;
        });
        for (var i = 0; restes > 0; i = (i + 1) % etapes.length, restes--) parts[i] += 1;
        etapes.forEach(function (e, i) { e.poids = parts[i]; });
    }

    function etapesDepuisTexte(brutes) {
        var vus = {}, etapes = [];
        liste(brutes).forEach(function (b, index) {
            if (!estObjet(b) || etapes.length >= 12) return;
            var nom = rogne(b.nom);
            if (!nom) return;
            var id = rogne(b.id) || o.identifiant(nom) || "etape";
            if (vus[id]) id = id + "_" + (index + 1);
            vus[id] = true;
            var e = formeEtape(b);
            e.id = id;
            e.nom = nom;
            e.questions = o.textes(b.questions, 8);
            e.poids = typeof b.poids === "number" && isFinite(b.poids) && b.poids > 0 ? b.poids : 0;
            var types = typesDe(b).filter(function (t) { return typeAppel(t) !== null && t !== "libre"; });
            if (types.length) e.typesAppel = types; else delete e.typesAppel;
            var phase = rogne(b.phase);
            if (phase && phasesEtape().indexOf(phase) >= 0) e.phase = phase; else delete e.phase;
            etapes.push(e);
        });
        poidsSur100(etapes);
        return etapes;
    }

    function grilleDepuisTexte(brute) {
        if (!estObjet(brute)) return null;
        var items = nettoyerItems(brute.items, 3);
        if (!items.length) return null;
        var methode = rogne(brute.methode);
        var modele = methode && methode !== "perso" ? grilleModele(methode) : null;
        if (modele && memesCles(items, modele.items)) return modele;
        return { methode: "perso", nom: rogne(brute.nom) || nomGrilleMaison(), genre: "faits", items: items };
    }

    // ---- Operations ----

    return {

        // Briefs of the framework's steps, one per step at most, in step order;
        // briefs of unknown steps dropped.
        normaliserBriefEtapes: function (briefsTexte, frameworkTexte) {
            return JSON.stringify(normaliserBriefsEtapes(lire(briefsTexte), etapesDe(lire(frameworkTexte)), 3));
        },

        // One line per grid item, in grid order: what the brief says of it, or,
        // when it says nothing, the item still to learn with its first question.
        normaliserBriefQualification: function (lignesTexte, grilleTexte) {
            var grille = lire(grilleTexte);
            var items = liste(estObjet(grille) ? grille.items : null).filter(estObjet);
            var lignes = liste(lire(lignesTexte)).filter(estObjet).map(lignesBrief);
            return JSON.stringify(items.map(function (item) {
                var id = rogne(item.id);
                for (var i = 0; i < lignes.length; i++) {
                    if (lignes[i].itemId === id || (!lignes[i].itemId && o.cle(lignes[i].nom) === o.cle(item.nom))) {
                        var l = lignes[i];
                        return { itemId: id, nom: rogne(item.nom) || l.nom, connu: l.connu, manque: l.manque,
                                 question: l.question };
                    }
                }
                var questions = o.textes(item.questions);
                return { itemId: id, nom: rogne(item.nom), connu: "", manque: rogne(item.nom),
                         question: questions.length ? questions[0] : "" };
            }));
        },

        // The payload of the task "guide_etapes": the whole method for context,
        // and the steps to write a guide for.
        payloadGuideEtapes: function (frameworkTexte, idsTexte) {
            var fw = lire(frameworkTexte);
            if (!estObjet(fw)) throw new Error("Le Framework reçu n'est pas un objet JSON.");
            var etapes = etapesDe(fw);
            var ids = o.textes(lire(idsTexte));
            var demandees = etapes.filter(function (e) { return ids.indexOf(rogne(e.id)) >= 0; });
            if (!demandees.length) demandees = etapes;
            return JSON.stringify({
                framework: { nom: rogne(fw.nom), description: rogne(fw.description), methode: rogne(fw.methode),
                             etapes: etapes.map(formeEtape) },
                etapes: demandees.map(formeEtape),
                etapeIds: demandees.map(function (e) { return rogne(e.id); }),
                maxQuestions: 3
            });
        },

        // The AI's step guides kept for the framework's steps: one per step,
        // three questions at most.
        normaliserGuideEtapes: function (reponseTexte, etapesTexte) {
            var r = lire(reponseTexte);
            var guides = Array.isArray(r) ? r : estObjet(r) ? liste(r.etapes) : [];
            var etapes = liste(lire(etapesTexte)).filter(estObjet);
            return JSON.stringify(normaliserBriefsEtapes(guides, etapes, 3));
        },

        // A grid read from pasted text and the advice that came with it.
        normaliserGrilleTexte: function (reponseTexte) {
            var r = lire(reponseTexte);
            if (!estObjet(r)) return JSON.stringify({ grille: null, conseils: [] });
            var brute = estObjet(r.grille) ? r.grille : Array.isArray(r.items) ? r : null;
            return JSON.stringify({ grille: grilleDepuisTexte(brute), conseils: o.textes(r.conseils, 5) });
        },

        // Whether calls of this type fill the customer grid.
        grilleClientPourType: function (type) {
            return TYPES_GRILLE_CLIENT.indexOf(rogne(type)) >= 0;
        },

        // The grid a call of this type fills: none for a free call or a
        // meeting, the customer grid for customer calls, else the given grid
        // (BANT when none is given).
        grilleDuType: function (grilleTexte, type) {
            var t = rogne(type);
            if (t === "libre" || famille(t) === "reunion") return JSON.stringify(null);
            if (TYPES_GRILLE_CLIENT.indexOf(t) >= 0) return JSON.stringify(grilleClient());
            if (famille(t) === "client" && liste(donnees().PHASES_HISTORIQUES).indexOf(t) < 0) {
                return JSON.stringify(null);
            }
            var g = grilleStockee(lire(grilleTexte));
            if (!g || !g.items.length) g = grilleModele((g && g.methode) || "bant") || grilleModele("bant");
            return JSON.stringify(g);
        },

        // A whole method read from pasted text, in the shape of the own-method
        // editor: steps with identifiers and weights on 100, an optional grid,
        // the advice.
        normaliserFrameworkTexte: function (reponseTexte) {
            var r = lire(reponseTexte);
            if (!estObjet(r)) throw new Error("La méthode lue n'est pas un objet JSON.");
            var fw = estObjet(r.framework) ? r.framework : r;
            var resultat = {
                nom: rogne(fw.nom), description: rogne(fw.description),
                etapes: etapesDepuisTexte(fw.etapes),
                conseils: o.textes(r.conseils || fw.conseils, 5)
            };
            var grille = grilleDepuisTexte(fw.grille || fw.qualification || r.grille);
            if (grille) resultat.grille = grille;
            return JSON.stringify(resultat);
        },

        phaseDeduite: function (etapeTexte) {
            return phaseDeduite(lire(etapeTexte));
        },

        fichiersProcess: function () {
            return JSON.stringify({ max: 5, octetsMax: 8000000, imageOctetsMax: 3750000,
                                    types: ["application/pdf", "image/jpeg", "image/png", "image/webp", "image/gif"] });
        },

        // The most characters of pasted method text sent to the AI.
        maxTexteFramework: function () {
            return 40000;
        },

        // The method as the team synthesis shows it: clean steps, a "phase"
        // only where the step has one, the grid in force.
        formeFramework: function (frameworkTexte) {
            var fw = lire(frameworkTexte);
            if (!estObjet(fw)) return JSON.stringify(null);
            var forme = { nom: rogne(fw.nom), methode: rogne(fw.methode), etapes: etapesDe(fw).map(formeEtape) };
            if (rogne(fw.id)) forme.id = rogne(fw.id);
            if (rogne(fw.description)) forme.description = rogne(fw.description);
            var g = grilleEffective(fw);
            forme.qualification = { methode: g.methode, nom: g.nom, items: g.items.map(function (i) {
                return { id: i.id, nom: i.nom, questions: o.textes(i.questions) };
            }) };
            return JSON.stringify(forme);
        },

        grilleFramework: function (frameworkTexte) {
            var fw = lire(frameworkTexte);
            if (!estObjet(fw)) return JSON.stringify(null);
            return JSON.stringify(grilleEffective(fw));
        },

        // The grid items aimed at in a call of this type: those that name it;
        // at prospecting, the items of the prospecting fields when none does.
        // Null when no item is singled out.
        itemsDuType: function (grilleTexte, type) {
            var g = lire(grilleTexte);
            var items = liste(estObjet(g) ? g.items : null).filter(estObjet);
            var t = rogne(type);
            var nommes = items.filter(function (i) { return rogne(i.appel) === t; });
            if (!nommes.length && t === "prospection" && !items.some(function (i) { return rogne(i.appel); })) {
                var q = estObjet(donnees().QUALIFICATION_PAR_TYPE) ? donnees().QUALIFICATION_PAR_TYPE.prospection : null;
                var champs = o.textes(estObjet(q) ? q.champs : null), ids = o.textes(estObjet(q) ? q.ids : null);
                nommes = items.filter(function (i) {
                    return champs.indexOf(rogne(i.champ)) >= 0 || ids.indexOf(rogne(i.id)) >= 0;
                });
            }
            if (!nommes.length) return JSON.stringify(null);
            return JSON.stringify(nommes.map(function (i) { return rogne(i.id); }));
        },

        etapesPourType: function (frameworkTexte, type) {
            var fw = lire(frameworkTexte);
            return JSON.stringify({ type: rogne(type), etapes: etapesPourType(fw, rogne(type)) });
        },

        phaseEtape: function (etapeTexte, type) {
            return phaseEtape(lire(etapeTexte), rogne(type));
        },

        consigneLive: function (tache, phase) {
            return consigneLive(rogne(tache), phase);
        },

        typeConsigne: function (tache, valeurTexte) {
            return JSON.stringify(typeConsigne(rogne(tache), lire(valeurTexte)));
        },

        // Items heard during a call as the AI gave them, kept for the grid:
        // given by id or by name, one entry per item, values without quotes.
        normaliserQualificationEntendue: function (entendusTexte, grilleTexte) {
            var g = lire(grilleTexte);
            var items = liste(estObjet(g) ? g.items : null).filter(estObjet);
            var vus = {}, r = [];
            liste(lire(entendusTexte)).forEach(function (e) {
                if (!estObjet(e)) return;
                var item = itemDeGrille(e.item || e.itemId || e.id, items) || itemDeGrille(e.nom, items);
                if (!item || vus[item.id]) return;
                var valeur = sansGuillemets(e.valeur);
                if (!valeur) return;
                vus[item.id] = true;
                r.push({ item: rogne(item.id), nom: rogne(item.nom), valeur: valeur,
                         preuve: sansGuillemets(e.preuve || e.extrait) });
            });
            return JSON.stringify(r);
        },

        // The keys of the questions the AI says were asked, given by their
        // number in the list to spot (counted from 1, "Q3" read as 3).
        normaliserQuestionsPosees: function (brutTexte, listeTexte) {
            var questions = liste(lire(listeTexte));
            var vus = {}, r = [];
            liste(lire(brutTexte)).forEach(function (v) {
                var n = numeroQuestion(estObjet(v) ? (v.numero !== undefined ? v.numero : v.q) : v);
                if (n < 1 || n > questions.length || !estObjet(questions[n - 1])) return;
                var cleQ = cleQuestion(questions[n - 1]);
                if (!cleQ || vus[cleQ]) return;
                vus[cleQ] = true;
                r.push({ cle: cleQ, question: rogne(questions[n - 1].question) });
            });
            return JSON.stringify(r);
        },

        maxQuestionsAReperer: function () {
            return MAX_QUESTIONS_A_REPERER;
        }
    };
});
