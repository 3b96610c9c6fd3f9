// Canned answers of demo mode ("reponseDemo"): for each AI task, an answer
// of the task's shape made from the task's own payload (the prospect's last
// sentence, the context, the text given), so that the application works end
// to end without an AI service. A task that another part of the script
// registers in `TachesIA` with a `demo(payload)` gives its own.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (noyau) {
    "use strict";

    var o = outilsAppel;
    var d = detecteursAppel;

    var REPONSES_OBJECTION = {
        prix: {
            analyse: "Le prospect compare le prix à son budget, pas encore à ce que lui coûte le problème.",
            direction: "Ramenez le prix au coût du problème qu'il vous a décrit, avec ses propres chiffres.",
            aDire: "Je comprends. Si on reprend ce que vous m'avez dit sur le temps perdu chaque semaine, " +
                "combien ça vous coûte aujourd'hui, à peu près ?",
            relance: "Si l'outil vous rendait ne serait-ce qu'un quart de ce temps, est-ce que la question du prix se poserait encore ?"
        },
        timing: {
            analyse: "Le moment ne lui paraît pas prioritaire : l'urgence du problème n'est pas encore posée.",
            direction: "Faites-lui dire ce que coûte le fait d'attendre, puis proposez une petite étape.",
            aDire: "Je l'entends. Qu'est-ce qui se passe chez vous si rien ne change d'ici là ?",
            relance: "Est-ce qu'on peut au moins fixer un point court pour que vous ayez les éléments le moment venu ?"
        },
        concurrence: {
            analyse: "Il a déjà une solution : il faut comprendre ce qui lui manque avec elle.",
            direction: "Ne dénigrez pas l'existant, cherchez l'écart entre ce qu'il a et ce qu'il veut.",
            aDire: "C'est bien que vous soyez déjà équipé. Qu'est-ce qui vous manque encore aujourd'hui avec cette solution ?",
            relance: "Si vous pouviez changer une seule chose à votre outil actuel, ce serait quoi ?"
        },
        besoin: {
            analyse: "Il ne voit pas encore le problème, ou ne le relie pas à votre offre.",
            direction: "Revenez à une situation concrète qu'il vit, sans argumenter.",
            aDire: "D'accord. Comment ça se passe concrètement chez vous quand une journée ne se déroule pas comme prévu ?",
            relance: "Et ça arrive combien de fois par mois, à peu près ?"
        },
        confiance: {
            analyse: "Il doute que la solution tienne ses promesses chez lui.",
            direction: "Apportez une preuve proche de son cas et proposez de vérifier sur ses données.",
            aDire: "C'est normal de vouloir être sûr. Des entreprises comme la vôtre l'utilisent déjà ; on peut regarder ensemble sur vos propres cas ?",
            relance: "Qu'est-ce qui vous rassurerait le plus : une référence à appeler ou un essai sur vos données ?"
        },
        decideur: {
            analyse: "Il ne décide pas seul : il faut connaître le circuit de décision.",
            direction: "Aidez-le à porter le sujet en interne et proposez d'associer le décideur.",
            aDire: "Bien sûr. Qu'est-ce qui comptera le plus pour cette personne au moment de décider ?",
            relance: "Est-ce qu'on pourrait prévoir un échange court avec elle, vous et moi ?"
        },
        autre: {
            analyse: "Une réserve qu'il faut d'abord comprendre avant d'y répondre.",
            direction: "Reformulez et faites préciser avant d'argumenter.",
            aDire: "Je comprends. Qu'est-ce qui vous fait dire ça, exactement ?",
            relance: "Et si ce point était réglé, qu'est-ce qui resterait à voir ?"
        }
    };

    function qualificationEntendue(texte) {
        return JSON.parse(d.detecterQualification(texte, "{}")).map(function (q) {
            return { item: q.champ, nom: q.champ, valeur: q.valeur, preuve: q.extrait };
        });
    }

    function demoObjection(p) {
        var phrase = o.texte(p.derniereProspect);
        var det = o.estObjet(p.detection) ? p.detection : JSON.parse(d.detecterObjection(phrase));
        var categorie = det && REPONSES_OBJECTION[det.categorie] ? det.categorie : "autre";
        var r = REPONSES_OBJECTION[categorie];
        return { objection: o.texte(det ? det.extrait : phrase) || phrase, categorie: categorie, analyse: r.analyse,
                 direction: r.direction, aDire: r.aDire, relance: r.relance,
                 qualification: qualificationEntendue(phrase) };
    }

    var QUESTIONS_DEFAUT = [
        ["Comment ça se passe aujourd'hui, concrètement ?", "Comprendre la situation actuelle", "situation"],
        ["Qu'est-ce que ça vous coûte quand ça se passe mal ?", "Chiffrer la douleur", "impact"],
        ["Qui d'autre participe à la décision ?", "Connaître le circuit de décision", "decision"],
        ["Pour quand aimeriez-vous que ce soit réglé ?", "Situer l'échéance", "echeance"]
    ];

    function demoQuestions(p) {
        var dit = o.plier(o.liste(p.transcript).map(function (l) { return l.texte; }).join(" "));
        var favorites = o.liste(o.objet(p.contexte).questionsFavorites).filter(function (q) {
            return typeof q === "string" && dit.indexOf(o.plier(q).slice(0, 25)) < 0;
        });
        var questions = [];
        // The company's process first: the key question of each step not yet asked, tagged with its step.
        // Steps ticked by hand are done: no question about them.
        var cochees = o.liste(p.etapesCochees).map(o.texte);
        var etapesProcess = o.liste(o.objet(o.objet(p.contexte).framework).etapes).filter(function (e) {
            return o.estObjet(e) && cochees.indexOf(o.texte(e.id)) < 0;
        });
        etapesProcess.forEach(function (e) {
            var q = o.liste(e.questions).filter(function (x) {
                return typeof x === "string" && x && dit.indexOf(o.plier(x).slice(0, 25)) < 0;
            })[0];
            if (q && questions.length < 2) {
                questions.push({ question: q, but: o.texte(e.objectif) || "Avancer sur l'étape « " + o.texte(e.nom) + " »",
                                 quand: "Maintenant", etape: o.texte(e.nom), pour: "" });
            }
        });
        // With a process, one place stays for a question tied to its first step.
        var places = (etapesProcess.length && !questions.length ? 2 : 3) - questions.length;
        favorites.slice(0, Math.max(0, places)).forEach(function (q) {
            questions.push({ question: q, but: "Une de vos questions favorites pas encore posée", quand: "Maintenant",
                             etape: "", pour: "" });
        });
        QUESTIONS_DEFAUT.forEach(function (q) {
            if (questions.length < 3 && dit.indexOf(o.plier(q[0]).slice(0, 20)) < 0) {
                questions.push({ question: q[0], but: q[1], quand: "Dès que possible",
                                 etape: etapesProcess.length ? o.texte(etapesProcess[0].nom) : q[2], pour: "" });
            }
        });
        return { questions: questions, qualification: qualificationEntendue(o.texte(p.derniereProspect)) };
    }

    function demoRecap(p) {
        var lignes = o.liste(p.transcript).filter(function (l) { return l.locuteur === "prospect"; });
        var points = lignes.filter(function (l) { return /\d|budget|décid|signe|urgence|perd|coût/i.test(l.texte); })
            .slice(-3).map(function (l) { return "Le prospect : « " + l.texte + " »"; });
        if (!points.length && lignes.length) points.push("Le prospect : « " + lignes[lignes.length - 1].texte + " »");
        if (!points.length) points.push("L'appel vient de commencer : rien n'est encore établi.");
        var qualif = qualificationEntendue(lignes.map(function (l) { return l.texte; }).join(" "));
        var connus = qualif.map(function (q) { return q.item; });
        var ouverts = [["budget", "Le budget"], ["decideur", "Qui décide"], ["echeance", "L'échéance"]]
            .filter(function (x) { return connus.indexOf(x[0]) < 0; }).map(function (x) { return x[1] + " reste à préciser."; });
        return { points: points, pointsOuverts: ouverts,
                 prochaineEtape: "Proposer un rendez-vous daté avec les personnes qui décident.", qualification: qualif };
    }

    function demoLibre(p) {
        var demande = o.texte(p.demande);
        return {
            reponse: demande ? "En démonstration, Zivel ne répond pas vraiment à « " + demande + " », mais voici " +
                "l'idée : appuyez-vous sur ce que le prospect vient de dire et posez une question ouverte."
                : "Appuyez-vous sur ce que le prospect vient de dire et posez une question ouverte.",
            aDire: "Si je vous ai bien compris, qu'est-ce qui compte le plus pour vous dans ce choix ?"
        };
    }

    function demoBrief(p) {
        var c = o.objet(p.contexte || p);
        var contact = o.objet(c.contact);
        var nom = o.texte(contact.nom) || "le prospect";
        var points = [];
        if (contact.societe) points.push(nom + ", " + (contact.poste ? contact.poste + " chez " : "") + contact.societe + ".");
        o.liste(c.historique).slice(0, 2).forEach(function (h) { if (h.resume) points.push("Dernier échange : " + h.resume); });
        if (o.objet(contact.champs).douleur) points.push("Douleur connue : " + contact.champs.douleur + ".");
        if (!points.length) points.push("Premier contact : on ne sait encore rien " + (contact.nom ? "de " + nom : "du prospect") + ", visez la découverte.");
        var questions = o.liste(c.questionsFavorites).slice(0, 3);
        if (!questions.length) questions = QUESTIONS_DEFAUT.slice(0, 3).map(function (q) { return q[0]; });
        return {
            pointsCles: points,
            objectionsProbables: o.liste(c.objections).slice(0, 2).map(function (x) {
                return { objection: o.texte(x.libelle), parade: o.texte(x.reponse) };
            }),
            questions: questions,
            objectifMesurable: o.texte(c.objectif) || "Obtenir un prochain rendez-vous daté.",
            ouverture: "Bonjour " + (o.texte(contact.prenom) || "") + ", merci de m'accorder ce temps. " +
                "Je vous propose de commencer par votre situation, ça vous va ?",
            questionsCles: questions.map(function (q) { return { question: q, tag: "" }; }),
            premierContact: c.premierContact === true
        };
    }

    function demoProfil(p) {
        var texte = o.nettoyer(p.texte);
        var m = /(?:vendons|proposons|éditons|editons|fournissons|sell|offer|provide)\s+(?:un |une |des |du |de la |a |an )?(.+?)\s+(?:aux|à|a|pour les|pour|to)\s+(.+?)[.!]?$/i.exec(texte);
        var offre = m ? m[1] : texte;
        var cible = m ? m[2] : "";
        var majuscule = function (t) { return t ? t.charAt(0).toUpperCase() + t.slice(1) : t; };
        return {
            entreprise: { nom: "Mon entreprise", secteur: majuscule(offre), description: texte,
                          benefices: [] },
            profilClient: { nom: majuscule(cible) || "Client idéal", role: "", secteur: "", taille: "",
                            douleurs: [], objectifs: [] }
        };
    }

    function demoReponsesObjections(p) {
        var demandees = o.liste(p.objections).map(function (x) { return typeof x === "string" ? x : o.texte(x.libelle); })
            .filter(Boolean);
        if (!demandees.length) {
            demandees = ["C'est trop cher pour nous.", "Ce n'est pas le bon moment.", "On a déjà un outil."];
        }
        return {
            objections: demandees.map(function (libelle) {
                var det = JSON.parse(d.detecterObjection(libelle));
                var categorie = det ? det.categorie : "autre";
                var r = REPONSES_OBJECTION[categorie];
                return { categorie: categorie, libelle: libelle, reponse: r.aDire, autresReponses: [r.relance] };
            })
        };
    }

    function demoCompteRendu(p) {
        var lignes = o.texte(p.transcriptTexte).split("\n").filter(Boolean);
        return {
            titre: o.texte(p.titre) || "Réunion",
            resume: lignes.length ? "Compte rendu de démonstration d'une réunion de " + lignes.length + " interventions."
                : "Compte rendu de démonstration.",
            decisions: [], pointsOuverts: [],
            actions: [{ action: "Envoyer le compte rendu aux participants", responsable: "Vous", echeance: "", moi: true }],
            modele: "demo"
        };
    }

    var DEMOS = {
        objection: demoObjection,
        questions: demoQuestions,
        question: demoQuestions,
        recap: demoRecap,
        libre: demoLibre,
        brief: demoBrief,
        profil_depuis_texte: demoProfil,
        reponses_objections: demoReponsesObjections,
        compte_rendu: demoCompteRendu
    };

    // The numbers of the process's questions the salesperson already asked.
    function questionsPosees(payload) {
        var dites = o.liste(payload.transcript).filter(function (l) { return o.estObjet(l) && l.locuteur === "vous"; });
        var r = [];
        o.liste(payload.questionsAReperer).forEach(function (q, i) {
            if (dites.some(function (l) { return methodeAnalyse.ditLaQuestion(l.texte, q.question); })) r.push(i + 1);
        });
        return r;
    }

    function reponseDemo(tache, textePayload) {
        var nom = o.texte(tache);
        var payload = o.objet(o.lireJSON(textePayload, {}));
        var definition = TachesIA.trouver(nom);
        var r = null;
        if (definition && typeof definition.demo === "function") r = definition.demo(payload);
        else if (Object.prototype.hasOwnProperty.call(DEMOS, nom)) r = DEMOS[nom](payload);
        if (o.estObjet(r)) CompletionsMoteur.appliquer("reponseDemo", r, { tache: nom, payload: payload });
        if (o.estObjet(r) && nom !== "libre" && o.liste(payload.questionsAReperer).length) r.questionsPosees = questionsPosees(payload);
        return JSON.stringify(r);
    }

    return {
        reponseDemo: reponseDemo
    };
});
