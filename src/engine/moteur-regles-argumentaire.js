// The playbook builder's rules, part of the rules script "moteur.js".
//
// A playbook is one JSON object with a member per part:
//   pitch       { profils: [{ profilId?, nom, accroche, promesse, benefices: [{ texte, preuve }], origine? }] }
//   demo        { temps: [{ nom, objectif, questions, transition }] }
//   objections  { objections: [{ id?, libelle, categorie, reponse, origine? }] }
//   cycle       { etapes: [method steps], grille? }
// These functions clean what the AI writes, keep from sorted material only
// the sentences found word for word in it, list what is still missing, merge
// a completed element, and turn the playbook into the plan the program
// applies to the workspace.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (interne) {
    "use strict";

    var o = outilsRegles;
    var estObjet = o.estObjet, lire = o.lire, texte = o.texte, rogne = o.rogne, liste = o.liste;

    var PARTIES = ["pitch", "demo", "objections", "cycle"];
    var LIBELLES = { pitch: "Pitch", demo: "Démo", objections: "Objections", cycle: "Cycle de vente" };
    var CATEGORIES = ["prix", "timing", "concurrence", "besoin", "confiance", "decideur", "autre"];

    var QUESTIONS = [
        { id: "offre", question: "Que vendez-vous, en une phrase, et à qui ?",
          aide: "Le produit, le client type et le problème réglé." },
        { id: "client", question: "Qui est votre client idéal ?", aide: "Le secteur, la taille, le poste de votre interlocuteur." },
        { id: "douleur", question: "Quel problème vos clients veulent-ils régler en vous appelant ?",
          aide: "Avec leurs mots, et ce que ça leur coûte." },
        { id: "preuves", question: "Quels résultats vos clients ont-ils obtenus ?", aide: "Des chiffres, des noms si vous pouvez." },
        { id: "objections", question: "Quelles objections entendez-vous le plus, et que répondez-vous ?",
          aide: "Prix, timing, concurrence…" },
        { id: "demo", question: "Que montrez-vous en démo, et dans quel ordre ?", aide: "Les trois moments qui font réagir." },
        { id: "cycle", question: "Comment se passe une vente, du premier appel à la signature ?",
          aide: "Les étapes, qui décide, combien de temps." }
    ];

    // Comparison form of a sentence for the word-for-word test: case, accents,
    // punctuation and spacing do not count.
    function forme(t) {
        return o.cle(t).replace(/[’']/g, "'").replace(/[^a-z0-9€%' ]+/g, " ").replace(/\s+/g, " ").trim();
    }

    function origine(x) {
        return x === "vous" || x === "zivel" ? x : undefined;
    }

    function benefices(v) {
        return liste(v).map(function (b) {
            return estObjet(b) ? { texte: rogne(b.texte), preuve: rogne(b.preuve) } : { texte: rogne(b), preuve: "" };
        }).filter(function (b) { return b.texte; }).slice(0, 6);
    }

    function normaliserPartie(partie, v, retouches) {
        var x = estObjet(v) ? v : {};
        if (partie === "pitch") {
            var vus = {};
            return { profils: liste(x.profils).filter(estObjet).map(function (p) {
                var r = { nom: rogne(p.nom), accroche: rogne(p.accroche), promesse: rogne(p.promesse),
                          benefices: benefices(p.benefices) };
                if (rogne(p.profilId)) r.profilId = rogne(p.profilId);
                if (origine(p.origine)) r.origine = p.origine;
                return r;
            }).filter(function (p) {
                var cle = o.cle(p.nom) + "|" + (p.profilId || "");
                if (vus[cle] || (!p.accroche && !p.promesse && !p.benefices.length)) return false;
                vus[cle] = true;
                return true;
            }) };
        }
        if (partie === "demo") {
            return { temps: liste(x.temps).filter(estObjet).map(function (t) {
                return { nom: rogne(t.nom), objectif: rogne(t.objectif), questions: o.textes(t.questions, 3),
                         transition: rogne(t.transition) };
            }).filter(function (t) { return t.nom; }).slice(0, 8) };
        }
        if (partie === "objections") {
            var vues = {};
            return { objections: liste(x.objections).filter(estObjet).map(function (b) {
                var cat = rogne(b.categorie);
                var r = { libelle: rogne(b.libelle), categorie: CATEGORIES.indexOf(cat) >= 0 ? cat : "autre",
                          reponse: rogne(b.reponse) };
                if (rogne(b.id)) r.id = rogne(b.id);
                if (origine(b.origine)) r.origine = b.origine;
                return r;
            }).filter(function (b) {
                if (!b.libelle || vues[o.cle(b.libelle)]) {
                    if (b.libelle) retouches.push({ action: "retiree", partie: partie, texte: b.libelle });
                    return false;
                }
                vues[o.cle(b.libelle)] = true;
                return true;
            }).slice(0, 20) };
        }
        if (partie === "cycle") {
            var cycle = { etapes: liste(x.etapes).filter(estObjet).filter(function (e) { return rogne(e.nom); })
                .slice(0, 12).map(function (e) {
                    var r = { nom: rogne(e.nom), objectif: rogne(e.objectif), questions: o.textes(e.questions, 8),
                              criteres: o.textes(e.criteres) };
                    if (rogne(e.id)) r.id = rogne(e.id);
                    if (o.textes(e.typesAppel).length) r.typesAppel = o.textes(e.typesAppel);
                    return r;
                }) };
            if (estObjet(x.grille)) cycle.grille = x.grille;
            return cycle;
        }
        return x;
    }

    function normaliser(playbook) {
        var p = estObjet(playbook) ? playbook : {};
        var r = {}, retouches = [];
        PARTIES.forEach(function (partie) {
            if (p[partie] !== undefined && p[partie] !== null) r[partie] = normaliserPartie(partie, p[partie], retouches);
        });
        return { argumentaire: r, retouches: retouches };
    }

    // Keeps in the playbook only the sentences found word for word in the material.
    function garderMotPourMot(playbook, materiau) {
        var source = " " + forme(materiau) + " ";
        var retirees = 0;
        function garde(t) {
            var f = forme(t);
            if (!f) return "";
            if (source.indexOf(" " + f + " ") >= 0 || source.indexOf(f) >= 0) return t;
            retirees += 1;
            return "";
        }
        var r = o.copie(playbook);
        liste(r.pitch && r.pitch.profils).forEach(function (p) {
            p.accroche = garde(p.accroche);
            p.promesse = garde(p.promesse);
            p.benefices = p.benefices.filter(function (b) { return garde(b.texte); });
            p.origine = "vous";
        });
        if (r.objections) {
            r.objections.objections.forEach(function (b) { b.reponse = garde(b.reponse); b.origine = "vous"; });
        }
        liste(r.demo && r.demo.temps).concat(liste(r.cycle && r.cycle.etapes)).forEach(function (t) {
            t.objectif = garde(t.objectif);
            t.questions = t.questions.filter(function (q) { return garde(q); });
        });
        return { argumentaire: normaliser(r).argumentaire, retirees: retirees };
    }

    // Cold-call questions that suppose a meeting, a past exchange or a budget
    // belong to discovery: they move there.
    var SUPPOSE = /(lors de notre (dernier )?(echange|rendez)|comme convenu|votre budget|quel budget)/;

    function deplacerQuestionsFroides(playbook, retouches) {
        var cycle = playbook.cycle;
        if (!cycle || !cycle.etapes.length) return;
        var prospection = null, decouverte = null;
        cycle.etapes.forEach(function (e) {
            var t = liste(e.typesAppel);
            if (!prospection && (t.indexOf("prospection") >= 0 || /prospection|accroche/.test(o.cle(e.nom)))) prospection = e;
            if (!decouverte && (t.indexOf("decouverte") >= 0 || /decouverte/.test(o.cle(e.nom)))) decouverte = e;
        });
        if (!prospection || !decouverte || prospection === decouverte) return;
        prospection.questions = prospection.questions.filter(function (q) {
            if (!SUPPOSE.test(o.cle(q))) return true;
            if (decouverte.questions.length < 8) {
                decouverte.questions.push(q);
                retouches.push({ action: "deplacee", texte: q, vers: decouverte.nom });
            } else {
                retouches.push({ action: "retiree", texte: q });
            }
            return false;
        });
    }

    function sortie(tache, reponse, payload) {
        var r = estObjet(reponse) ? reponse : {};
        var p = estObjet(payload) ? payload : {};
        if (tache === "argumentaire_ranger") {
            var n = normaliser(estObjet(r.argumentaire) ? r.argumentaire : r);
            var garde = garderMotPourMot(n.argumentaire, texte(p.texte));
            var retouches = n.retouches;
            deplacerQuestionsFroides(garde.argumentaire, retouches);
            var s = { argumentaire: garde.argumentaire, precisions: liste(r.precisions).filter(estObjet).slice(0, 5),
                      retirees: garde.retirees, retouches: retouches };
            if (estObjet(r.grille)) s.grille = r.grille;
            return s;
        }
        if (tache === "argumentaire_entretien") {
            return { propositions: liste(r.propositions).filter(estObjet).map(function (x) {
                return { id: rogne(x.id), options: o.textes(x.options, 4) };
            }).filter(function (x) { return x.id && x.options.length; }) };
        }
        if (tache === "argumentaire_completer") {
            return { element: estObjet(r.element) ? r.element : r };
        }
        var m = normaliser(estObjet(r.argumentaire) ? r.argumentaire : r);
        return { argumentaire: m.argumentaire, retouches: m.retouches };
    }

    function manques(playbook) {
        var p = estObjet(playbook) ? playbook : {};
        var r = [];
        function ajouter(id, partie, cible, libelle, completable) {
            r.push({ id: id, partie: partie, cible: cible, libelle: libelle, completable: completable });
        }
        var profils = liste(p.pitch && p.pitch.profils);
        if (!profils.length) ajouter("pitch", "pitch", "profils", "Aucun pitch de client type", true);
        profils.forEach(function (x, i) {
            if (!x.accroche) ajouter("pitch" + i + "_accroche", "pitch", "profils." + i + ".accroche",
                                     "Accroche du pitch « " + (x.nom || "Client idéal") + " »", true);
            if (!liste(x.benefices).some(function (b) { return rogne(b.preuve); })) {
                ajouter("pitch" + i + "_preuve", "pitch", "profils." + i + ".benefices",
                        "Une preuve chiffrée pour « " + (x.nom || "Client idéal") + " »", false);
            }
        });
        if (!liste(p.demo && p.demo.temps).length) ajouter("demo", "demo", "temps", "Le déroulé de la démo", true);
        var objections = liste(p.objections && p.objections.objections);
        if (!objections.length) ajouter("objections", "objections", "objections", "Les objections fréquentes", true);
        objections.forEach(function (b, i) {
            if (!b.reponse) ajouter("objection" + i, "objections", "objections." + i + ".reponse",
                                    "Réponse à « " + b.libelle + " »", true);
        });
        if (!liste(p.cycle && p.cycle.etapes).length) ajouter("cycle", "cycle", "etapes", "Les étapes du cycle de vente", true);
        return r;
    }

    // Puts a completed element at the place a missing item names.
    function fusionner(playbook, element, manque) {
        var p = o.copie(estObjet(playbook) ? playbook : {});
        var m = estObjet(manque) ? manque : {};
        var partie = PARTIES.indexOf(m.partie) >= 0 ? m.partie : "";
        if (!partie) return p;
        if (!estObjet(p[partie])) p[partie] = {};
        var chemin = texte(m.cible).split(".");
        var cible = p[partie];
        for (var i = 0; i < chemin.length - 1; i++) {
            var cle = /^\d+$/.test(chemin[i]) ? parseInt(chemin[i], 10) : chemin[i];
            if (cible[cle] === undefined || cible[cle] === null) return p;
            cible = cible[cle];
        }
        var dernier = chemin[chemin.length - 1];
        var valeur = estObjet(element) && element[dernier] !== undefined ? element[dernier] : element;
        if (Array.isArray(cible[dernier]) && !Array.isArray(valeur)) cible[dernier].push(valeur);
        else cible[dernier] = valeur;
        if (estObjet(valeur)) valeur.origine = valeur.origine || "zivel";
        return normaliser(p).argumentaire;
    }

    function trouverParNom(liste_, nom, champ) {
        var c = o.cle(nom);
        var l = liste(liste_);
        for (var i = 0; i < l.length; i++) {
            if (estObjet(l[i]) && c && o.cle(l[i][champ]) === c) return l[i];
        }
        return null;
    }

    function plan(playbook, contexte) {
        var p = normaliser(playbook).argumentaire;
        var c = estObjet(contexte) ? contexte : {};
        var r = {};
        if (p.pitch) {
            r.pitch = { profils: p.pitch.profils.map(function (x) {
                var connu = x.profilId ? { id: x.profilId } : trouverParNom(c.profilsClients, x.nom, "nom");
                var e = { pitch: { accroche: x.accroche, promesse: x.promesse, benefices: x.benefices },
                          nouveau: !connu, nom: x.nom || "Client idéal" };
                if (connu) e.profilId = connu.id;
                return e;
            }) };
        }
        if (p.demo) {
            r.demo = { temps: p.demo.temps.map(function (t, i) {
                return { id: o.identifiant(t.nom) || "temps_" + (i + 1), nom: t.nom, objectif: t.objectif,
                         questions: t.questions, transition: t.transition, criteres: [],
                         poids: Math.round(100 / p.demo.temps.length) };
            }) };
        }
        if (p.objections) {
            r.objections = { objections: p.objections.objections.filter(function (b) { return b.reponse; }).map(function (b) {
                var connue = b.id ? { id: b.id } : trouverParNom(c.objections, b.libelle, "libelle");
                var e = { reponse: b.reponse, categorie: b.categorie, libelle: b.libelle };
                if (connue) e.id = connue.id;
                return e;
            }) };
        }
        if (p.cycle) {
            var fw = { methode: estObjet(p.cycle.grille) ? texte(p.cycle.grille.methode) : "bant", etapes: p.cycle.etapes };
            r.cycle = { etapes: p.cycle.etapes.map(function (e) {
                            var x = o.copie(e);
                            x.id = x.id || o.identifiant(x.nom);
                            return x;
                        }),
                        grille: lire(Moteur.grilleFramework(JSON.stringify(fw))), messages: [] };
        }
        return r;
    }

    function precisions(playbook, questions, reponses) {
        var p = normaliser(playbook).argumentaire;
        var rep = estObjet(reponses) ? reponses : {};
        var choix = {}, adopterGrille = false;
        liste(questions).filter(estObjet).forEach(function (q) {
            var id = rogne(q.id);
            var options = liste(q.options);
            var i = typeof rep[id] === "number" ? Math.round(rep[id]) : -1;
            var option = i >= 0 && i < options.length ? options[i] : null;
            if (option === null) return;
            choix[id] = estObjet(option) ? rogne(option.libelle || option.texte) : rogne(option);
            if (id === "grille" && i === 0) adopterGrille = true;
            if (estObjet(option) && estObjet(option.effet) && PARTIES.indexOf(option.effet.partie) >= 0) {
                p[option.effet.partie] = normaliserPartie(option.effet.partie, option.effet.valeur, []);
            }
        });
        return { argumentaire: p, choix: choix, adopterGrille: adopterGrille };
    }

    function resume(contexte) {
        var c = estObjet(contexte) ? contexte : {};
        var sections = [];
        var profils = liste(c.profilsClients).filter(estObjet);
        if (profils.length) {
            sections.push({ id: "pitch", titre: "Pitchs", lignes: profils.map(function (p) {
                var pitch = estObjet(p.pitch) ? p.pitch : {};
                return rogne(p.nom) + (rogne(pitch.accroche) ? " : " + rogne(pitch.accroche) : "");
            }) });
        }
        var objections = liste(c.objections).filter(estObjet);
        if (objections.length) {
            sections.push({ id: "objections", titre: "Objections", lignes: objections.slice(0, 10).map(function (b) {
                return rogne(b.libelle) + (rogne(b.reponse) ? " → " + rogne(b.reponse) : "");
            }) });
        }
        var etapes = liste(estObjet(c.framework) ? c.framework.etapes : null).filter(estObjet);
        if (etapes.length) {
            sections.push({ id: "cycle", titre: "Cycle de vente", lignes: etapes.map(function (e) { return rogne(e.nom); }) });
        }
        var lignes = 0;
        sections.forEach(function (s) { lignes += s.lignes.length; });
        return { sections: sections, minutes: Math.max(1, Math.round(lignes / 4)) };
    }

    // "Construis mon pitch pour les PME" names the part and its focus.
    function demande(question) {
        var c = o.cle(question);
        if (!/(construi|prepare|redige|ecri|cree|fai|build|write|draft)/.test(c)) return null;
        var parties = [["pitch", /pitch/], ["demo", /demo/], ["objections", /objection/], ["cycle", /(cycle|process|etapes)/],
                       ["", /argumentaire|playbook/]];
        for (var i = 0; i < parties.length; i++) {
            if (parties[i][1].test(c)) {
                var m = /\b(pour|for) (.+)$/.exec(rogne(question));
                return { partie: parties[i][0] || "pitch", focus: m ? rogne(rogne(m[2]).replace(/[?.!]+$/, "")) : "" };
            }
        }
        return null;
    }

    return {
        argumentaireDonnees: function () {
            return JSON.stringify({ questions: QUESTIONS, parties: PARTIES, libelles: LIBELLES,
                                    tachesRapides: ["argumentaire_ranger", "argumentaire_entretien", "argumentaire_completer"],
                                    typesArgumentaire: ["prospection", "decouverte", "demo", "negociation", "closing"],
                                    typesArgumentaireDefaut: ["prospection", "decouverte", "closing"],
                                    maxTexte: 60000, minTexte: 40 });
        },
        argumentaireDemande: function (question) {
            return JSON.stringify(demande(texte(question)));
        },
        argumentaireSortie: function (tache, reponseTexte, payloadTexte) {
            return JSON.stringify(sortie(rogne(tache), lire(reponseTexte), lire(payloadTexte)));
        },
        argumentaireNormaliser: function (playbookTexte) {
            var p = lire(playbookTexte);
            if (!estObjet(p)) return JSON.stringify(null);
            var n = normaliser(p);
            var r = n.argumentaire;
            if (n.retouches.length) r.retouches = n.retouches;
            return JSON.stringify(r);
        },
        argumentairePlan: function (playbookTexte, contexteTexte) {
            return JSON.stringify(plan(lire(playbookTexte), lire(contexteTexte)));
        },
        argumentairePrecisions: function (playbookTexte, questionsTexte, reponsesTexte) {
            return JSON.stringify(precisions(lire(playbookTexte), lire(questionsTexte), lire(reponsesTexte)));
        },
        argumentaireManques: function (playbookTexte) {
            return JSON.stringify(manques(lire(playbookTexte)));
        },
        argumentaireFusionner: function (playbookTexte, elementTexte, manqueTexte) {
            return JSON.stringify(fusionner(lire(playbookTexte), lire(elementTexte), lire(manqueTexte)));
        },
        argumentaireResume: function (contexteTexte) {
            return JSON.stringify(resume(lire(contexteTexte)));
        }
    };
});
