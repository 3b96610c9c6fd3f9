// AI requests of the rules script ("requete"): for each AI task, the system
// prompt, the user message built from the task's payload, the answer schema,
// the token ceiling and the reasoning effort, for the model asked. Also the
// model capabilities the AI client relies on ("effortSupporte",
// "repliSupporte", "erreurDeFormat").
//
// Tasks are entries of `TachesIA`; other parts of the script add theirs with
// `TachesIA.ajouter(nom, definition)`, a definition holding `systeme(p, l)`
// and `message(p, l)` (texts, `l` the answer language "fr" or "en"), `schema`
// (a JSON schema of the answer, a function of the payload giving one, or
// null), `maxTokens` and `effort` ("low", "medium" or "high" for models that
// take one, or for every model with `effortToujours`).

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

var TachesIA = (function () {
    "use strict";
    var taches = {};
    return {
        ajouter: function (nom, definition) { taches[nom] = definition; },
        trouver: function (nom) {
            return Object.prototype.hasOwnProperty.call(taches, nom) ? taches[nom] : null;
        },
        noms: function () { return Object.keys(taches); }
    };
})();

var promptsIA = (function () {
    "use strict";
    var o = outilsAppel;

    // The answer-language lines of every prompt. French is the default and
    // stays French whatever the language of the call; English only when the
    // payload says the interface is in English.
    function consigneLangue(l) {
        if (l === "en") {
            return "LANGUE DE RÉPONSE : anglais. Écrivez tout en anglais, phrases à dire comprises ; " +
                "gardez les citations du prospect telles qu'il les a dites.";
        }
        return "Langue : le français, sauf si la demande donne une autre LANGUE DE RÉPONSE ; " +
            "écrivez tout en français, phrases à dire comprises, même quand l'appel se tient dans une autre " +
            "langue (citez alors les mots du prospect tels quels).";
    }

    function section(titre, corps) {
        if (corps === null || corps === undefined || corps === "") return "";
        return titre + "\n" + corps + "\n\n";
    }

    function puces(liste) {
        return o.liste(liste).map(function (t) { return "- " + (typeof t === "string" ? t : JSON.stringify(t)); })
            .join("\n");
    }

    // What the AI needs to know of the company, the contact and the call.
    function texteContexte(c) {
        c = o.objet(c);
        var e = o.objet(c.entreprise);
        var offre = o.objet(e.offre);
        var contact = o.objet(c.contact);
        var type = o.objet(c.typeAppel);
        var lignes = "";
        lignes += section("ENTREPRISE DU COMMERCIAL",
            [o.texte(e.nom), o.texte(e.secteur), o.texte(e.description)].filter(Boolean).join(" — "));
        lignes += section("OFFRE", [o.texte(offre.nom), o.texte(offre.description), o.texte(offre.prix)]
            .filter(Boolean).join("\n"));
        lignes += section("BÉNÉFICES", puces(e.benefices));
        lignes += section("PREUVES", puces(e.preuves));
        if (c.contact) {
            lignes += section("PROSPECT", [o.texte(contact.nom), o.texte(contact.poste), o.texte(contact.societe)]
                .filter(Boolean).join(", ") + (contact.notes ? "\nNotes : " + contact.notes : ""));
        }
        if (type.label) {
            lignes += section("TYPE D'APPEL", o.texte(type.label) + (type.objectif ? " — " + type.objectif : ""));
        }
        lignes += section("OBJECTIF DE L'APPEL", o.texte(c.objectif));
        var m = o.objet(c.methode);
        var fw = o.objet(c.framework);
        if (o.liste(fw.etapes).length) {
            lignes += section("Process de l'entreprise « " + o.texte(fw.nom) + " »", o.liste(fw.etapes).map(function (e, i) {
                var criteres = o.liste(e.criteres).filter(Boolean);
                var questions = o.liste(e.questions).filter(Boolean);
                return (i + 1) + ". " + o.texte(e.nom) + (e.objectif ? " : " + o.texte(e.objectif) : "") +
                    " (critères attendus : " + (criteres.length ? criteres.join(" ; ") : "aucun noté") + ")" +
                    (questions.length ? "\n   Questions clés : " + questions.join(" ; ") : "");
            }).join("\n"));
        } else if (o.liste(m.etapes).length) {
            lignes += section("MÉTHODE " + o.texte(m.nom), puces(m.etapes));
        }
        if (o.liste(c.historique).length) {
            lignes += section("APPELS PRÉCÉDENTS", o.liste(c.historique).map(function (h) {
                return "- " + o.texte(h.date).slice(0, 10) + " (" + o.texte(h.type) + ") : " + o.texte(h.resume);
            }).join("\n"));
        }
        if (o.liste(c.objections).length) {
            lignes += section("OBJECTIONS CONNUES ET RÉPONSES", o.liste(c.objections).map(function (x) {
                return "- " + o.texte(x.libelle) + " → " + o.texte(x.reponse);
            }).join("\n"));
        }
        return lignes;
    }

    return {
        consigneLangue: consigneLangue,
        section: section,
        puces: puces,
        texteContexte: texteContexte
    };
})();

PartiesMoteur.push(function (noyau) {
    "use strict";

    var o = outilsAppel;
    var p = promptsIA;

    var MAX_TOKENS_DEFAUT = 4000;
    var SPOTTERS = ["objection", "questions", "question", "recap"];

    // ---- Schemas ----

    function chaine() { return { type: "string" }; }
    function listeDe(items) { return { type: "array", items: items }; }
    function objetSchema(proprietes, requis) {
        return { type: "object", properties: proprietes, required: requis || Object.keys(proprietes),
                 additionalProperties: false };
    }

    var ITEM_ENTENDU = objetSchema({ item: chaine(), nom: chaine(), valeur: chaine(), preuve: chaine() });

    var SCHEMAS = {
        objection: objetSchema({
            objection: chaine(), categorie: { type: "string", enum: ["prix", "timing", "concurrence", "besoin",
                                                                     "confiance", "decideur", "autre"] },
            analyse: chaine(), direction: chaine(), aDire: chaine(), relance: chaine(),
            qualification: listeDe(ITEM_ENTENDU)
        }),
        questions: objetSchema({
            questions: listeDe(objetSchema({ question: chaine(), but: chaine(), quand: chaine(), etape: chaine(),
                                             pour: chaine() })),
            qualification: listeDe(ITEM_ENTENDU)
        }),
        recap: objetSchema({
            points: listeDe(chaine()), pointsOuverts: listeDe(chaine()), prochaineEtape: chaine(),
            qualification: listeDe(ITEM_ENTENDU)
        }),
        libre: objetSchema({ reponse: chaine(), aDire: chaine() }),
        brief: objetSchema({
            pointsCles: listeDe(chaine()),
            objectionsProbables: listeDe(objetSchema({ objection: chaine(), parade: chaine() })),
            questions: listeDe(chaine()), objectifMesurable: chaine(), ouverture: chaine(),
            questionsCles: listeDe(objetSchema({ question: chaine(), tag: chaine() }))
        }),
        compte_rendu: objetSchema({
            titre: chaine(), resume: chaine(), decisions: listeDe(chaine()), pointsOuverts: listeDe(chaine()),
            actions: listeDe(objetSchema({ action: chaine(), responsable: chaine(), echeance: chaine(),
                                           moi: { type: "boolean" } }))
        }),
        profil_depuis_texte: objetSchema({
            entreprise: objetSchema({ nom: chaine(), secteur: chaine(), description: chaine(),
                                      benefices: listeDe(chaine()) }),
            profilClient: objetSchema({ nom: chaine(), role: chaine(), secteur: chaine(), taille: chaine(),
                                        douleurs: listeDe(chaine()), objectifs: listeDe(chaine()) })
        }),
        reponses_objections: objetSchema({
            objections: listeDe(objetSchema({ categorie: chaine(), libelle: chaine(), reponse: chaine(),
                                              autresReponses: listeDe(chaine()) }))
        })
    };

    // ---- Messages ----

    function transcriptLive(payload) {
        return p.section("TRANSCRIPT RÉCENT (Vous = le commercial ; chaque voix du prospect a son nom)",
                         o.texte(payload.transcriptTexte));
    }

    function aidesDonnees(payload) {
        var aides = o.liste(payload.aidesDonnees).filter(function (a) { return a.aDire; });
        if (!aides.length) return "";
        return p.section("DÉJÀ SOUFFLÉ (ne pas répéter)", aides.map(function (a) {
            return "- " + a.aDire;
        }).join("\n"));
    }

    var ROLE_LIVE = "Vous êtes Zivel, l'assistant qui souffle au commercial quoi dire pendant un appel de vente " +
        "en direct. Le commercial lit votre réponse d'un coup d'œil en parlant : soyez bref, concret, " +
        "naturel à l'oral, sans jargon ni promesse que l'offre ne tient pas. Appuyez-vous sur les mots exacts " +
        "du prospect et sur les faits du contexte ; n'inventez ni chiffre ni référence. ";

    function systemeLive(consigne) {
        return function (payload, langue) {
            return ROLE_LIVE + consigne + "\n" + p.consigneLangue(langue) +
                "\nRépondez uniquement par l'objet JSON demandé.";
        };
    }

    function libelleType(id) {
        var lignes = o.liste(noyau.donnees.TYPES_APPEL);
        for (var i = 0; i < lignes.length; i += 1) {
            if (lignes[i].id === id) return o.texte(noyau.localiser(lignes[i]).label);
        }
        return id;
    }

    function typeDuContexte(payload) {
        return o.texte(o.objet(o.objet(payload.contexte).typeAppel).id);
    }

    // The instruction of the moment, in the message so that the system
    // prompt stays the same all call long: the current step's once steps are
    // ticked, the phase's when the application gives one, else the call
    // type's. A free question gets none.
    function consigneDuMoment(tache, payload) {
        var type = typeDuContexte(payload);
        var phase = o.texte(payload.phase);
        var cle = Moteur.typeConsigne(tache, JSON.stringify({ contexte: { type: type }, phase: phase }));
        cle = o.lireJSON(cle, null);
        if (typeof cle !== "string" || !cle) return "";
        var consigne = Moteur.consigneLive(tache, cle);
        if (!consigne) return "";
        if (cle === "libre") return "Consigne pour un appel libre : " + consigne + "\n\n";
        if (phase && o.estObjet(payload.etapeEnCours)) {
            return "Consigne pour l'étape en cours (" + libelleType(phase) + ") : " + consigne + "\n\n";
        }
        if (phase) return "Consigne pour la phase en cours (" + libelleType(phase) + ") : " + consigne + "\n\n";
        return "Consigne pour ce type d'appel : " + consigne + "\n\n";
    }

    function messageLive(demande, tache) {
        return function (payload) {
            var c = p.texteContexte(payload.contexte);
            var m = consigneDuMoment(tache, payload) + c + transcriptLive(payload) + aidesDonnees(payload);
            if (payload.derniereProspect) m += p.section("DERNIÈRE PHRASE DU PROSPECT", payload.derniereProspect);
            if (o.estObjet(payload.detection)) {
                m += p.section("OBJECTION REPÉRÉE", o.texte(payload.detection.categorie) + " : « " +
                               o.texte(payload.detection.extrait) + " »");
            }
            if (tache !== "libre" && o.liste(payload.questionsAReperer).length) {
                m += "Questions du Framework encore à poser : " + payload.questionsAReperer.map(function (q, i) {
                    return "Q" + (i + 1) + " « " + o.texte(q.question) + " »";
                }).join(" ; ") + "\nDans questionsPosees, donnez les numéros de celles que le commercial a déjà " +
                    "posées dans le transcript, même avec d'autres mots.\n\n";
            }
            if (payload.demande) m += p.section("DEMANDE DU COMMERCIAL", payload.demande);
            if (payload.langueInterface === "en") m += "LANGUE DE RÉPONSE : anglais\n\n";
            return m + demande;
        };
    }

    TachesIA.ajouter("objection", {
        systeme: systemeLive("Le prospect vient de soulever une objection : analysez-la en une phrase, " +
            "donnez la direction à prendre, la phrase à dire (une ou deux phrases qui accueillent l'objection " +
            "avant d'y répondre) et la question de relance. Notez dans qualification ce que le prospect a révélé " +
            "(budget, décideur, échéance, douleur)."),
        message: messageLive("Aidez le commercial à traiter l'objection de la dernière phrase du prospect.", "objection"),
        schema: SCHEMAS.objection, maxTokens: 700, effort: "low"
    });
    TachesIA.ajouter("questions", {
        systeme: systemeLive("Proposez les deux ou trois meilleures questions à poser maintenant pour avancer " +
            "dans la découverte, chacune avec son but, le moment de la poser et l'étape de la méthode visée (le nom " +
            "exact d'une étape du process de l'entreprise quand il y en a un). " +
            "Ne proposez aucune question déjà posée."),
        message: messageLive("Quelles questions poser maintenant ?", "questions"),
        // A free call follows no step: its questions carry none.
        schema: function (payload) {
            if (typeDuContexte(payload) !== "libre") return SCHEMAS.questions;
            var s = JSON.parse(JSON.stringify(SCHEMAS.questions));
            var q = s.properties.questions.items;
            delete q.properties.etape;
            q.required = Object.keys(q.properties);
            return s;
        },
        maxTokens: 900, effort: "low"
    });
    // The in-call question suggestion, asked by its singular name too.
    TachesIA.ajouter("question", TachesIA.trouver("questions"));
    TachesIA.ajouter("recap", {
        systeme: systemeLive("Faites le point de l'appel jusqu'ici : ce qui est acquis, ce qui reste ouvert et " +
            "la prochaine étape à proposer."),
        message: messageLive("Résumez l'appel jusqu'ici.", "recap"),
        schema: SCHEMAS.recap, maxTokens: 900, effort: "low"
    });
    TachesIA.ajouter("libre", {
        systeme: systemeLive("Répondez à la demande du commercial ; quand une phrase à dire l'aide, donnez-la " +
            "dans aDire."),
        message: messageLive("Répondez à la demande du commercial.", "libre"),
        schema: SCHEMAS.libre, maxTokens: 900, effort: "low"
    });

    TachesIA.ajouter("brief", {
        systeme: function (payload, langue) {
            return "Vous êtes Zivel, l'assistant commercial qui prépare un appel. Rédigez un brief court et " +
                "actionnable : les points clés à garder en tête, les objections probables avec leur parade, les " +
                "questions à poser, un objectif mesurable et une phrase d'ouverture. Appuyez-vous seulement sur " +
                "le contexte donné ; quand on ne sait rien du prospect, dites-le et visez la découverte.\n" +
                p.consigneLangue(langue) + "\nRépondez uniquement par l'objet JSON demandé.";
        },
        message: function (payload) {
            var c = o.estObjet(payload.contexte) ? payload.contexte : payload;
            return p.texteContexte(c) + "Préparez le brief de cet appel.";
        },
        schema: SCHEMAS.brief, maxTokens: 2500, effort: "medium"
    });

    TachesIA.ajouter("profil_depuis_texte", {
        systeme: function (payload, langue) {
            return "Vous aidez un commercial à décrire son entreprise et son client idéal à partir d'un texte " +
                "qu'il a écrit ou collé (site, présentation). N'inventez rien : un champ sans information reste " +
                "vide.\n" + p.consigneLangue(langue) + "\nRépondez uniquement par l'objet JSON demandé.";
        },
        message: function (payload) {
            return p.section("TEXTE", o.texte(payload.texte)) +
                "Tirez-en l'entreprise et le profil de client idéal.";
        },
        schema: SCHEMAS.profil_depuis_texte, maxTokens: 2000, effort: "low"
    });

    TachesIA.ajouter("reponses_objections", {
        systeme: function (payload, langue) {
            return "Vous rédigez, pour un commercial, les réponses aux objections que ses prospects soulèvent : " +
                "pour chaque objection, une réponse principale qui accueille puis recadre, et une ou deux autres " +
                "formulations. Restez fidèle à l'offre décrite.\n" + p.consigneLangue(langue) +
                "\nRépondez uniquement par l'objet JSON demandé.";
        },
        message: function (payload) {
            return p.texteContexte(payload.contexte) +
                p.section("OBJECTIONS À TRAITER", p.puces(o.liste(payload.objections).map(function (x) {
                    return typeof x === "string" ? x : o.texte(x.libelle);
                }))) + "Rédigez les réponses.";
        },
        schema: SCHEMAS.reponses_objections, maxTokens: 3000, effort: "medium"
    });

    TachesIA.ajouter("compte_rendu", {
        systeme: function (payload, langue) {
            return "Vous rédigez le compte rendu d'une réunion à partir de son transcript : un titre, un résumé, " +
                "les décisions, les points restés ouverts et les actions avec leur responsable et leur échéance " +
                "telles qu'elles ont été dites. Une action de l'utilisateur (« Vous ») est marquée moi. " +
                "N'ajoutez rien qui n'a pas été dit.\n" + p.consigneLangue(langue) +
                "\nRépondez uniquement par l'objet JSON demandé.";
        },
        message: function (payload) {
            return p.section("RÉUNION", [o.texte(payload.titre), o.texte(payload.date)].filter(Boolean).join(" — ")) +
                p.section("PARTICIPANTS", p.puces(payload.participants)) +
                p.section("TRANSCRIPT", o.texte(payload.transcriptTexte)) + "Rédigez le compte rendu.";
        },
        schema: SCHEMAS.compte_rendu, maxTokens: 6000, effort: "medium"
    });

    // ---- Models ----

    // Models that take a reasoning effort: the larger families, not the fastest one.
    function effortSupporte(modele) {
        var m = o.texte(modele).toLowerCase();
        return /opus|sonnet/.test(m) && !/haiku/.test(m);
    }

    // The model to fall back on when a model is overloaded; none for the fastest.
    function modeleRepli(modele) {
        var m = o.texte(modele).toLowerCase();
        if (/opus/.test(m)) return "claude-sonnet-5-5";
        if (/sonnet/.test(m)) return "claude-haiku-4-5";
        return null;
    }

    function repliSupporte(modele) {
        return modeleRepli(modele) !== null;
    }

    // A service error saying the model refuses a structured output format.
    function erreurDeFormat(message) {
        var m = o.texte(message).toLowerCase();
        return /(output_config|format|json_schema|structured)/.test(m) &&
            /(not supported|unsupported|n'est pas pris en charge|invalid)/.test(m);
    }

    // ---- The request ----

    function tacheGenerique(nom) {
        return {
            systeme: function (payload, langue) {
                return "Vous êtes Zivel, l'assistant commercial de Korvalis. Traitez la tâche « " + nom +
                    " » à partir des données fournies, sans rien inventer.\n" + p.consigneLangue(langue) +
                    "\nRépondez uniquement par un objet JSON.";
            },
            message: function (payload) {
                return p.section("DONNÉES", JSON.stringify(payload)) + "Tâche : " + nom + ".";
            },
            schema: null, maxTokens: MAX_TOKENS_DEFAUT, effort: "medium"
        };
    }

    function requete(tache, texteDonnees, modele, format) {
        var nom = o.texte(tache);
        if (!nom) throw new Error("Tâche d'IA absente.");
        var definition = TachesIA.trouver(nom) || tacheGenerique(nom);
        var payload = o.objet(o.lireJSON(texteDonnees));
        var langue = payload.langueInterface === "en" ? "en" : "fr";
        var m = o.texte(modele) || "claude-sonnet-5-5";
        var maxTokens = definition.maxTokens || MAX_TOKENS_DEFAUT;
        var systeme = definition.systeme(payload, langue);
        var message = definition.message(payload, langue);
        // A task whose answer depends on its payload (the steps asked for) gives its schema as a function.
        var schema = typeof definition.schema === "function" ? definition.schema(payload, langue) : definition.schema;
        // The live helps that spot the process's questions say which ones were asked.
        if (schema && SPOTTERS.indexOf(nom) >= 0 && o.liste(payload.questionsAReperer).length) {
            schema = JSON.parse(JSON.stringify(schema));
            schema.properties.questionsPosees = { type: "array", items: { type: "integer" } };
            schema.required = Object.keys(schema.properties);
        }
        // Other parts add what the payload carries for them (the process's
        // ticked steps, the qualification grid) to the message and the schema.
        var ajouts = { message: message, schema: schema ? JSON.parse(JSON.stringify(schema)) : null };
        CompletionsMoteur.appliquer("requete", ajouts, { tache: nom, payload: payload, langue: langue });
        message = ajouts.message;
        schema = ajouts.schema;
        var corps = {
            model: m,
            max_tokens: maxTokens,
            system: systeme,
            messages: [{ role: "user", content: message }]
        };
        if (schema) {
            if (format === true) {
                corps.output_config = { format: { type: "json_schema", schema: schema } };
            } else {
                // Without a structured format the shape goes into the prompt.
                corps.system = systeme + "\nForme de la réponse (schéma JSON) : " + JSON.stringify(schema);
            }
        }
        var r = { corps: corps, maxTokens: maxTokens };
        // A task may ask for its effort with every model ("effortToujours").
        if ((effortSupporte(m) || definition.effortToujours) && definition.effort) r.effort = definition.effort;
        return JSON.stringify(r);
    }

    return {
        requete: requete,
        effortSupporte: effortSupporte,
        repliSupporte: repliSupporte,
        modeleRepli: modeleRepli,
        erreurDeFormat: erreurDeFormat
    };
});
