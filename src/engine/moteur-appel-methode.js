// The company's sales process in the post-call analysis, part of the rules
// script "moteur.js": which process a call is scored on (the one the call
// names, else the team's default one, never a dangling identifier), its steps
// for the call's type in the analysis prompt and answer schema, the deal
// outcome, the manager's synthesis for a team, the demo answer written from
// the transcript, and the finalised method part: every step of the process
// for the call, its exit criteria read by number, the questions asked, and a
// method score weighted by the process's own weights.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

var methodeAnalyse = (function () {
    "use strict";
    var o = outilsAppel;

    function etapesDe(fw) {
        return o.liste(o.estObjet(fw) ? fw.etapes : null).filter(o.estObjet);
    }

    function typesDe(etape) {
        return o.liste(etape.typesAppel).filter(function (t) { return typeof t === "string" && t.length > 0; });
    }

    // The steps of a process that a call of that type follows: every step
    // when no type is given or no step names one; else the steps without a
    // type or naming it; every step again when that leaves none. The
    // program's own records follow the same rule.
    function etapesDuType(fw, type) {
        var etapes = etapesDe(fw);
        if (!type) return etapes;
        if (!etapes.some(function (e) { return typesDe(e).length > 0; })) return etapes;
        var choisies = etapes.filter(function (e) {
            var t = typesDe(e);
            return t.length === 0 || t.indexOf(type) >= 0;
        });
        return choisies.length ? choisies : etapes;
    }

    // The stages of the process's own call flow for a type, when it has one.
    function deroulePour(fw, type) {
        var d = o.liste(o.estObjet(fw) ? fw.deroules : null).filter(function (x) {
            return o.estObjet(x) && x.type === type && o.liste(x.temps).length > 0;
        })[0];
        return d ? o.liste(d.temps).filter(o.estObjet) : [];
    }

    function textesDe(v) {
        return o.liste(v).map(o.nettoyer).filter(Boolean);
    }

    // "1. a 2. b": numbered so that the model can answer with numbers.
    function numerotes(textes) {
        return textes.map(function (t, i) { return (i + 1) + ". " + t; }).join(" ");
    }

    function mots(t) {
        return o.plier(t).replace(/[^a-z0-9 ]/g, " ").split(" ").filter(function (x) { return x.length > 2; });
    }

    // A line says the question when most of the question's words are in it
    // (a salesperson rarely reads a question word for word).
    function ditLaQuestion(ligne, question) {
        var q = mots(question);
        if (!q.length) return false;
        var l = mots(ligne);
        var communs = q.filter(function (x) { return l.indexOf(x) >= 0; }).length;
        return communs / q.length >= 0.7;
    }

    return {
        ditLaQuestion: ditLaQuestion,
        etapesDe: etapesDe,
        etapesDuType: etapesDuType,
        deroulePour: deroulePour,
        textesDe: textesDe,
        numerotes: numerotes
    };
})();

PartiesMoteur.push(function (noyau) {
    "use strict";

    var o = outilsAppel;
    var m = methodeAnalyse;

    var STATUTS = ["solide", "partiel", "faible", "non_couvert"];
    var SCORE_STATUT = { solide: 85, partiel: 55, faible: 25, non_couvert: 0 };

    // A built-in method with steps to score ("aucune" has none).
    function methodeIntegree(id) {
        var lignes = o.liste(noyau.donnees.METHODES);
        for (var i = 0; i < lignes.length; i += 1) {
            if (lignes[i].id === id && o.liste(lignes[i].etapes).length) return noyau.localiser(lignes[i]);
        }
        return null;
    }

    function processParDefaut(etat) {
        return o.liste(etat.frameworks).filter(function (f) { return o.estObjet(f) && f.parDefaut === true; })[0] || null;
    }

    // The process a call is scored on: the one it names; a built-in method
    // stays itself; a name that matches nothing (a deleted process) falls
    // back on the team's default process.
    function processDeLAppel(etat, methodeId) {
        var fw = o.trouver(etat.frameworks, methodeId);
        if (o.estObjet(fw)) return fw;
        if (methodeId === "aucune" || (methodeId && methodeIntegree(methodeId))) return null;
        return processParDefaut(etat);
    }

    // The process as the analysis needs it: its content, only the steps of the call's type.
    function processPourType(fw, type) {
        var copie = JSON.parse(JSON.stringify(fw));
        copie.etapes = m.etapesDuType(fw, type);
        return copie;
    }

    // ---- Payload ----

    CompletionsMoteur.ajouter("payloadAnalyse", function (payload, infos) {
        var appel = o.objet(infos.appel);
        var etat = o.objet(infos.etat);
        var type = o.texte(appel.type);
        var libre = type === "libre";
        var fw = o.estObjet(payload.framework) ? payload.framework : processDeLAppel(etat, o.texte(appel.methode));
        var methode;
        // The phases the call went through, as the live helps followed them.
        var phases = o.liste(appel.phases).filter(o.estObjet).map(function (x) {
            return { phase: o.texte(x.phase), tMs: Math.max(0, Math.round(o.nombre(x.tMs, 0))) };
        }).filter(function (x) { return x.phase.length > 0; });
        if (phases.length) payload.phases = phases;
        if (libre) {
            // A free call is never scored on a method.
            delete payload.framework;
            methode = "aucune";
        } else if (o.estObjet(fw)) {
            payload.framework = processPourType(fw, type);
            methode = o.texte(fw.id);
        } else {
            delete payload.framework;
            methode = methodeIntegree(o.texte(appel.methode)) ? o.texte(appel.methode) : "aucune";
        }
        // Only identifiers the analysis can resolve travel with the call.
        payload.appel.methode = methode;
        if (!o.estObjet(payload.contexte)) payload.contexte = {};
        payload.contexte.methode = methode || "aucune";
    });

    // ---- Prompt and schema of the analysis ----

    function sectionProcess(payload) {
        var p = promptsIA;
        var fw = payload.framework;
        var type = o.texte(o.objet(payload.appel).type);
        var lignes = m.etapesDe(fw).map(function (e) {
            var l = "- [" + o.texte(e.id) + "] " + o.nettoyer(e.nom);
            if (typeof e.poids === "number") l += " (poids " + e.poids + ")";
            if (o.nettoyer(e.objectif)) l += " : " + o.nettoyer(e.objectif);
            var criteres = m.textesDe(e.criteres);
            l += "\n  Critères de sortie : " + (criteres.length ? m.numerotes(criteres) : "aucun");
            var questions = m.textesDe(e.questions);
            if (questions.length) l += "\n  Questions clés : " + m.numerotes(questions);
            var objections = o.liste(e.objections).filter(o.estObjet).map(function (x) {
                return o.nettoyer(x.objection) + (o.nettoyer(x.reponse) ? " → " + o.nettoyer(x.reponse) : "");
            }).filter(Boolean);
            l += "\n  Objections typiques : " + (objections.length ? objections.join(" ; ") : "aucune notée");
            return l;
        });
        var derouleTexte = m.deroulePour(fw, type).map(function (t) { return o.nettoyer(t.nom); }).filter(Boolean);
        var corps = "Process « " + o.nettoyer(fw.nom) + " », étapes de ce type d'appel :\n" + lignes.join("\n");
        if (derouleTexte.length) corps += "\nDéroulé prévu pour ce type d'appel : " + derouleTexte.join(", ");
        corps += "\nChaque [id] est un identifiant technique : reprenez-le tel quel dans etapeId et methode.etapes.id, " +
            "ne l'écrivez jamais dans un texte. Pour chaque étape : couverte (vrai ou faux), preuve (citation exacte), " +
            "criteresRemplis (numéros des critères de sortie remplis), questionsPosees (numéros des questions clés " +
            "posées). Rattachez chaque objection et chaque question qui a marché à son étape.";
        return p.section("PROCESS DE VENTE DE L'ENTREPRISE À NOTER", corps);
    }

    function estLibre(payload) {
        return o.texte(o.objet(payload.appel).type) === "libre";
    }

    function libelleType(id) {
        var lignes = o.liste(noyau.donnees.TYPES_APPEL);
        for (var i = 0; i < lignes.length; i += 1) {
            if (lignes[i].id === id) return o.texte(noyau.localiser(lignes[i]).label);
        }
        return id;
    }

    function sectionPhases(payload) {
        var phases = o.liste(payload.phases).filter(o.estObjet);
        if (!phases.length) return "";
        return promptsIA.section("DÉROULÉ SUIVI PAR ZIVEL", phases.map(function (x) {
            return o.horodatage(x.tMs) + " " + libelleType(o.texte(x.phase));
        }).join("\n") + "\nLes aides en direct ont suivi ces phases : jugez chaque moment au regard de sa phase.");
    }

    function sectionMethode(payload) {
        var p = promptsIA;
        if (estLibre(payload)) {
            return p.section("APPEL LIBRE", "Le commercial a choisi un appel libre, sans méthode ni process : " +
                "ne notez aucune étape et laissez methode de côté. Ne pénalisez jamais l'absence d'étapes, de " +
                "critères de sortie ou de questions d'une méthode ; jugez l'échange lui-même.");
        }
        if (o.estObjet(payload.framework)) return sectionProcess(payload);
        var integree = methodeIntegree(o.texte(o.objet(payload.appel).methode));
        if (integree) {
            return p.section("MÉTHODE " + o.texte(integree.label) + " À NOTER", o.liste(integree.etapes).map(function (e, i) {
                return "- [e" + (i + 1) + "] " + o.texte(e);
            }).join("\n") + "\nNotez chaque étape (statut, score sur 100) dans methode.");
        }
        return p.section("MÉTHODE", "aucune imposée : notez l'appel sur les dimensions seulement.");
    }

    var SECTION_ISSUE = "ISSUE DE L'AFFAIRE\nDans issue, proposez « gagne » quand le prospect donne son accord ferme " +
        "(signature, commande), « perdu » quand il refuse ou choisit un autre fournisseur, « aucune » sinon ; la raison " +
        "en une phrase et la preuve, citation exacte du prospect.\n\n";

    function ch() { return { type: "string" }; }
    function ent() { return { type: "integer" }; }
    function obj(props) {
        return { type: "object", properties: props, required: Object.keys(props), additionalProperties: false };
    }
    function lst(x) { return { type: "array", items: x }; }

    function schemaMethode(ids) {
        var etape = obj({
            id: ids ? { type: "string", "enum": ids } : ch(), nom: ch(),
            statut: { type: "string", "enum": STATUTS }, score: ent(), commentaire: ch(),
            couverte: { type: "boolean" }, preuve: ch(), criteresRemplis: lst(ent()), questionsPosees: lst(ent())
        });
        return obj({ nom: ch(), score: ent(), etapes: lst(etape) });
    }

    function completerSchema(schema, payload) {
        var s = JSON.parse(JSON.stringify(schema));
        var props = s.properties;
        props.issue = obj({ proposee: { type: "string", "enum": ["aucune", "gagne", "perdu"] }, raison: ch(), preuve: ch() });
        if (o.estObjet(payload.framework) && !estLibre(payload)) {
            var ids = m.etapesDe(payload.framework).map(function (e) { return o.texte(e.id); });
            var avecVide = ids.concat([""]);
            props.methode = schemaMethode(ids);
            props.objections.items.properties.etapeId = { type: "string", "enum": avecVide };
            props.questionsQuiMarchent = lst(obj({ question: ch(), etapeId: { type: "string", "enum": avecVide },
                                                   categorie: ch(), info: ch(), tMs: ent() }));
        } else {
            // Without a process the questions that worked have no step to hang on.
            delete props.questionsQuiMarchent;
            if (!estLibre(payload) && methodeIntegree(o.texte(o.objet(payload.appel).methode))) {
                props.methode = schemaMethode(null);
            }
        }
        s.required = Object.keys(props);
        if (payload.equipe === true) {
            var tache = TachesIA.trouver("synthese_manager");
            if (tache && o.estObjet(tache.schema)) {
                props.syntheseManager = tache.schema;
                s.required = Object.keys(props);
            }
        }
        return s;
    }

    var analyse = TachesIA.trouver("analyse");
    if (analyse) {
        var systemeBase = analyse.systeme, messageBase = analyse.message, schemaBase = analyse.schema;
        var demoBase = analyse.demo;
        analyse.systeme = function (payload, langue) {
            var s = systemeBase(payload, langue);
            if (o.estObjet(payload.framework) && !estLibre(payload)) {
                s += "\nNotez aussi le suivi du process de vente de l'entreprise, étape par étape, sur ses critères de sortie.";
            }
            if (payload.equipe === true) {
                s += "\nLe commercial fait partie d'une équipe : écrivez aussi dans syntheseManager la synthèse pour son manager.";
            }
            return s;
        };
        analyse.message = function (payload, langue) {
            var base = messageBase(payload, langue);
            var fin = base.lastIndexOf("TRANSCRIPT\n");
            var ajout = sectionPhases(payload) + sectionMethode(payload) + SECTION_ISSUE;
            return fin >= 0 ? base.slice(0, fin) + ajout + base.slice(fin) : base + "\n\n" + ajout;
        };
        analyse.schema = function (payload) {
            return completerSchema(typeof schemaBase === "function" ? schemaBase(payload) : schemaBase, payload);
        };
        analyse.demo = function (payload) {
            var r = demoBase(payload);
            completerDemo(r, payload);
            return r;
        };
    }

    // ---- Demo answer, written from the transcript ----

    var ditLaQuestion = m.ditLaQuestion;

    var ACCORD = /\b(on signe|je signe|nous signons|envoyez[- ]moi le contrat|envoyez[- ]nous le contrat|bon de commande|c'est d'accord pour|on y va|marche conclu|we'?ll sign|send (me|us) the contract|let'?s go ahead)\b/;
    var REFUS = /\b(pas interesse|on arrete|on a choisi un autre|nous avons choisi|ca ne nous interesse pas|non merci|not interested|we chose another|we'?ll pass)\b/;

    function issueDuTranscript(lignes) {
        var issue = { proposee: "aucune", raison: "Aucune décision exprimée pendant l'appel.", preuve: "" };
        lignes.forEach(function (l) {
            if (l.locuteur === "vous") return;
            var t = o.plier(l.texte);
            if (ACCORD.test(t)) {
                issue = { proposee: "gagne", raison: "Le prospect donne son accord pour signer.", preuve: o.nettoyer(l.texte) };
            } else if (REFUS.test(t)) {
                issue = { proposee: "perdu", raison: "Le prospect refuse de poursuivre.", preuve: o.nettoyer(l.texte) };
            }
        });
        return issue;
    }

    function completerDemo(r, payload) {
        var lignes = o.liste(payload.transcript).filter(o.estObjet).map(function (l) {
            return { locuteur: o.texte(l.locuteur) === "vous" ? "vous" : "prospect", texte: o.nettoyer(l.texte),
                     tMs: o.nombre(l.debutMs, 0) };
        }).filter(function (l) { return l.texte.length > 0; });
        function reponseApres(i) {
            for (var k = i + 1; k < lignes.length; k += 1) {
                if (lignes[k].locuteur !== "vous") return lignes[k];
            }
            return null;
        }
        r.issue = issueDuTranscript(lignes);
        if (o.estObjet(payload.framework) && !estLibre(payload)) {
            var etapes = m.etapesDe(payload.framework);
            var premiereProspect = lignes.filter(function (l) { return l.locuteur !== "vous"; })[0] || null;
            var marchent = [];
            var debutEtape = {};
            r.methode = { nom: o.nettoyer(payload.framework.nom), score: 0, etapes: etapes.map(function (e, rang) {
                var id = o.texte(e.id);
                var questions = m.textesDe(e.questions);
                var posees = [];
                var preuve = "";
                questions.forEach(function (q, n) {
                    for (var i = 0; i < lignes.length; i += 1) {
                        if (lignes[i].locuteur !== "vous" || !ditLaQuestion(lignes[i].texte, q)) continue;
                        posees.push(n + 1);
                        var rep = reponseApres(i);
                        if (debutEtape[id] === undefined) debutEtape[id] = lignes[i].tMs;
                        if (rep && !preuve) preuve = rep.texte;
                        if (rep) marchent.push({ question: lignes[i].texte, etapeId: id, categorie: "douleur",
                                                 info: rep.texte, tMs: lignes[i].tMs });
                        break;
                    }
                });
                // The opening step is covered as soon as the prospect speaks.
                if (!preuve && rang === 0 && premiereProspect) {
                    preuve = premiereProspect.texte;
                    debutEtape[id] = premiereProspect.tMs;
                }
                var couverte = preuve.length > 0;
                var criteres = m.textesDe(e.criteres);
                var remplis = couverte && criteres.length ? [1] : [];
                return { id: id, nom: o.nettoyer(e.nom), statut: couverte ? (posees.length ? "solide" : "partiel") : "non_couvert",
                         score: couverte ? (posees.length ? 75 : 55) : 0,
                         commentaire: couverte ? "Étape abordée pendant l'appel." : "Étape non abordée.",
                         couverte: couverte, preuve: couverte ? "« " + preuve + " »" : "",
                         criteresRemplis: remplis, questionsPosees: posees };
            }) };
            // A question that worked and was none of the process's: the first question answered.
            if (!marchent.length && etapes.length) {
                for (var i = 0; i < lignes.length; i += 1) {
                    var rep = lignes[i].locuteur === "vous" && /\?\s*$/.test(lignes[i].texte) ? reponseApres(i) : null;
                    if (rep) {
                        marchent.push({ question: lignes[i].texte, etapeId: o.texte(etapes[0].id), categorie: "douleur",
                                        info: rep.texte, tMs: lignes[i].tMs });
                        break;
                    }
                }
            }
            r.questionsQuiMarchent = marchent;
            // Each objection belongs to the step under way when it came up.
            o.liste(r.objections).forEach(function (x) {
                var etapeId = etapes.length ? o.texte(etapes[0].id) : "";
                etapes.forEach(function (e) {
                    var d = debutEtape[o.texte(e.id)];
                    if (d !== undefined && d <= o.nombre(x.tMs, 0)) etapeId = o.texte(e.id);
                });
                x.etapeId = etapeId;
            });
        }
        if (payload.equipe === true) {
            var tache = TachesIA.trouver("synthese_manager");
            if (tache && typeof tache.demo === "function") {
                r.syntheseManager = tache.demo({ transcript: payload.transcript, analyse: null,
                                                 framework: payload.framework });
            }
        }
    }

    // ---- Finalised method part ----

    function entiers(v) {
        return o.liste(v).map(function (x) { return Math.round(o.nombre(x, NaN)); }).filter(isFinite);
    }

    function cle(t) {
        return o.plier(o.nettoyer(t));
    }

    function etapeBrute(etapesBrutes, e) {
        var id = o.texte(e.id);
        var parId = etapesBrutes.filter(function (x) { return id && o.texte(x.id) === id; })[0];
        if (parId) return parId;
        return etapesBrutes.filter(function (x) { return !o.texte(x.id) && cle(x.nom) === cle(e.nom); })[0] || null;
    }

    function scoreBorne(v) {
        var n = o.nombre(v, NaN);
        return isFinite(n) ? Math.round(o.borner(n, 0, 100)) : null;
    }

    // One step of the process as the call followed it.
    function etapeFinalisee(e, brute, poidsDefaut) {
        var criteres = m.textesDe(e.criteres);
        var questions = m.textesDe(e.questions);
        var poids = o.nombre(e.poids, NaN);
        var r = { id: o.texte(e.id), nom: o.nettoyer(e.nom), poids: isFinite(poids) ? poids : poidsDefaut };
        if (!brute) {
            r.statut = "non_couvert";
            r.score = 0;
            r.commentaire = "";
            r.couverte = false;
            r.preuve = "";
            r.criteres = criteres.map(function (t) { return { texte: t, rempli: false }; });
            r.questions = questions.map(function (t) { return { texte: t, posee: false }; });
            return r;
        }
        var statut = STATUTS.indexOf(o.texte(brute.statut)) >= 0 ? brute.statut : "";
        var score = scoreBorne(brute.score);
        r.commentaire = o.nettoyer(brute.commentaire);
        r.preuve = o.texte(brute.preuve).trim();
        var anciensCriteres = o.liste(brute.criteres).filter(o.estObjet);
        var anciennesQuestions = o.liste(brute.questions).filter(o.estObjet);
        // A step corrected by hand keeps what the user said.
        if (brute.corrigee === true) {
            r.corrigee = true;
            r.couverte = typeof brute.couverte === "boolean" ? brute.couverte : statut !== "non_couvert";
            r.criteres = criteres.map(function (t, i) {
                var a = anciensCriteres[i];
                return { texte: t, rempli: !!(a && a.rempli === true) };
            });
        } else {
            r.couverte = typeof brute.couverte === "boolean" ? brute.couverte : (statut || "non_couvert") !== "non_couvert";
            var remplis = Array.isArray(brute.criteresRemplis) ? entiers(brute.criteresRemplis) : null;
            var toutRempli = remplis === null && !anciensCriteres.length && typeof brute.couverte !== "boolean" &&
                !r.preuve && statut === "solide";
            r.criteres = criteres.map(function (t, i) {
                var rempli = false;
                if (remplis !== null) rempli = remplis.indexOf(i + 1) >= 0;
                else if (anciensCriteres[i]) rempli = anciensCriteres[i].rempli === true;
                else rempli = toutRempli;
                return { texte: t, rempli: rempli && r.couverte };
            });
        }
        var posees = Array.isArray(brute.questionsPosees) ? entiers(brute.questionsPosees) : null;
        r.questions = questions.map(function (t, i) {
            var posee = posees !== null ? posees.indexOf(i + 1) >= 0 : !!(anciennesQuestions[i] && anciennesQuestions[i].posee === true);
            return { texte: t, posee: posee };
        });
        r.statut = statut || (r.couverte ? "partiel" : "non_couvert");
        r.score = score !== null ? score : SCORE_STATUT[r.statut];
        return r;
    }

    function moyennePonderee(etapes) {
        var somme = 0, poids = 0;
        etapes.forEach(function (e) {
            somme += e.score * e.poids;
            poids += e.poids;
        });
        if (poids <= 0) {
            if (!etapes.length) return null;
            somme = etapes.reduce(function (s, e) { return s + e.score; }, 0);
            poids = etapes.length;
        }
        return Math.round(somme / poids);
    }

    function methodeSurProcess(brut, fw, type) {
        var etapes = m.etapesDuType(fw, type);
        var brutes = o.liste(o.objet(brut.methode).etapes).filter(o.estObjet);
        var poidsDefaut = etapes.length ? Math.round(100 / etapes.length) : 0;
        var r = { nom: o.nettoyer(fw.nom), etapes: etapes.map(function (e) {
            return etapeFinalisee(e, etapeBrute(brutes, e), poidsDefaut);
        }) };
        if (o.texte(fw.id)) r.frameworkId = o.texte(fw.id);
        // The process's weights decide, whatever overall score the model gave.
        var score = moyennePonderee(r.etapes);
        if (score !== null) r.score = score;
        return r;
    }

    function methodeLibre(brute) {
        var etapes = o.liste(brute.etapes).filter(o.estObjet).map(function (x, i) {
            var e = etapeFinalisee({ id: o.texte(x.id) || "e" + (i + 1), nom: x.nom, criteres: [], questions: [],
                                     poids: x.poids }, x, 1);
            return e;
        });
        var r = { nom: o.nettoyer(brute.nom), etapes: etapes };
        var donne = scoreBorne(brute.score);
        var score = donne !== null ? donne : moyennePonderee(etapes);
        if (score !== null) r.score = score;
        return r;
    }

    CompletionsMoteur.ajouter("finaliserAnalyse", function (a, infos) {
        var brut = o.objet(infos.brut);
        var fw = o.estObjet(infos.framework) && Array.isArray(infos.framework.etapes) ? infos.framework : null;
        if (infos.typeAppel === "libre") a.methode = { nom: "Appel libre", etapes: [] };
        else if (fw) a.methode = methodeSurProcess(brut, fw, infos.typeAppel);
        else if (o.estObjet(brut.methode)) a.methode = methodeLibre(brut.methode);
        else delete a.methode;

        var ids = fw && a.methode ? a.methode.etapes.map(function (e) { return e.id; }) : [];
        a.objections.forEach(function (x) {
            if (ids.indexOf(o.texte(x.etapeId)) < 0) delete x.etapeId;
        });
        var vues = {};
        a.questionsQuiMarchent = a.questionsQuiMarchent.filter(function (q) {
            var k = cle(q.question);
            if (vues[k]) return false;
            vues[k] = true;
            return true;
        });
        a.questionsQuiMarchent.forEach(function (q) {
            if (ids.indexOf(q.etapeId) < 0) q.etapeId = "";
            if (!o.texte(q.categorie) || q.categorie === "inconnue") q.categorie = "autre";
        });
        if (o.estObjet(brut.issue)) a.issue = JSON.parse(Moteur.normaliserIssue(JSON.stringify(brut.issue)));
    });

    return {};
});
