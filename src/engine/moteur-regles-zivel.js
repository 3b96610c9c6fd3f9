// The assistant Zivel's tools, part of the rules script "moteur.js".
//
// The assistant talks with an AI model that may call tools. Reading tools
// answer from the loaded state; action tools never change anything: they
// answer a proposal that the user validates, and only then "zivelAppliquer"
// turns it into records for the program to write. Every request of the model
// is checked first ("zivelValider"): an unknown tool, a field of the wrong
// type or a value outside its set is refused with a French sentence. The
// memory tool keeps short lines the salesperson asked the assistant to
// remember.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (interne) {
    "use strict";

    var o = outilsRegles;
    var estObjet = o.estObjet, lire = o.lire, texte = o.texte, rogne = o.rogne, liste = o.liste;

    function en() {
        return interne.langue() === "en";
    }

    // ---- Tools ----

    var OUTILS_LECTURE = ["chercher_contacts", "lire_contact", "lister_appels", "lire_appel", "statistiques",
                          "prochaines_actions", "pipeline", "lire_profils", "lire_configuration"];
    var OUTILS_ACTION = ["creer_contact", "modifier_contact", "prochaine_etape", "ajouter_note", "rediger_email",
                         "preparer_appel", "proposer_framework", "modifier_reglages"];
    var OUTILS_MEMOIRE = ["memoriser", "oublier"];
    var OUTIL_NAVIGATION = "ouvrir_page";

    var ECRANS = ["tableauDeBord", "aujourdhui", "appels", "crm", "planning", "agenda", "relances", "qualification",
                  "objections", "ressources", "reglages", "ficheAppel", "ficheContact", "nouvelAppel", "argumentaire",
                  "monOffre"];

    function chaine(description, valeurs) {
        var s = { type: "string", description: description };
        if (valeurs) s["enum"] = valeurs;
        return s;
    }

    function listeDe(items, description) {
        return { type: "array", items: items, description: description };
    }

    function objet(proprietes, requis) {
        return { type: "object", properties: proprietes, required: requis || [], additionalProperties: false };
    }

    var ETAPE_PROPOSEE = objet({
        ref: chaine("Id de l'étape existante à modifier, vide pour une nouvelle étape"),
        apres: chaine("Id de l'étape après laquelle placer une nouvelle étape, vide pour la fin"),
        nom: chaine("Nom court de l'étape"),
        objectif: chaine("Ce que le commercial doit obtenir à cette étape"),
        questions: listeDe({ type: "string" }, "8 questions au plus"),
        criteres: listeDe({ type: "string" }, "Critères de sortie"),
        objections: listeDe(objet({ objection: chaine("Objection typique"), reponse: chaine("Réponse conseillée") },
                                  ["objection", "reponse"]), "Objections typiques"),
        phase: chaine("Phase de l'appel, vide pour la déduire")
    }, ["ref", "apres", "nom", "objectif", "questions", "criteres", "objections", "phase"]);

    var SCHEMAS = {
        chercher_contacts: [objet({ texte: chaine("Nom, société ou mot à chercher") }, ["texte"]),
                            "Cherche des contacts du pipeline par nom, société, poste ou mot des notes."],
        lire_contact: [objet({ id: chaine("Id du contact") }, ["id"]),
                       "Lit la fiche d'un contact, sa qualification et ses derniers appels."],
        lister_appels: [objet({ contactId: chaine("Id du contact, vide pour tous"),
                                limite: { type: "integer", description: "Nombre d'appels, 20 au plus" } }, []),
                        "Liste les derniers appels, du plus récent au plus ancien."],
        lire_appel: [objet({ id: chaine("Id de l'appel") }, ["id"]),
                     "Lit un appel : type, durée, note, résumé de l'analyse, prochaine étape."],
        statistiques: [objet({ jours: { type: "integer", description: "Période en jours, 30 par défaut" } }, []),
                       "Calcule les chiffres des appels de la période : nombre, note moyenne, part de parole."],
        prochaines_actions: [objet({}, []), "Liste les prochaines actions des contacts, les plus urgentes d'abord."],
        pipeline: [objet({}, []), "Résume le pipeline : contacts et valeur par étape."],
        lire_profils: [objet({}, []), "Lit les profils clients de l'offre."],
        lire_configuration: [objet({ partie: chaine("Ce qu'il faut lire", ["framework", "reglages", "tout"]) }, ["partie"]),
                             "Lit le Framework de vente (étapes, grille de qualification, droits) ou les réglages modifiables."],
        creer_contact: [objet({ prenom: chaine("Prénom"), nom: chaine("Nom"), societe: chaine("Société"),
                                poste: chaine("Poste"), email: chaine("Email"), tel: chaine("Téléphone"),
                                etape: chaine("Étape du pipeline", ["nouveau", "contacte", "decouverte", "demo",
                                              "proposition", "negociation"]) }, ["prenom", "nom", "societe"]),
                        "Propose un nouveau contact ; le commercial valide avant l'enregistrement."],
        modifier_contact: [objet({ id: chaine("Id du contact"),
                                   champs: objet({ poste: chaine("Poste"), email: chaine("Email"), tel: chaine("Téléphone"),
                                                   societe: chaine("Société"), notes: chaine("Notes"),
                                                   etape: chaine("Étape du pipeline", ["nouveau", "contacte", "decouverte",
                                                                 "demo", "proposition", "negociation", "gagne", "perdu",
                                                                 "sommeil"]) }, []) },
                                 ["id", "champs"]),
                           "Propose de modifier des champs d'une fiche ; le commercial valide."],
        prochaine_etape: [objet({ contactId: chaine("Id du contact"), texte: chaine("Action à faire"),
                                  echeance: chaine("Date AAAA-MM-JJ") }, ["contactId", "texte", "echeance"]),
                          "Propose la prochaine action d'un contact, datée."],
        ajouter_note: [objet({ contactId: chaine("Id du contact"), texte: chaine("Texte de la note") },
                             ["contactId", "texte"]),
                       "Propose d'ajouter une note à l'historique d'un contact."],
        rediger_email: [objet({ contactId: chaine("Id du contact"), objet: chaine("Objet"), corps: chaine("Corps du message") },
                              ["contactId", "objet", "corps"]),
                        "Propose un email de suivi à relire et copier."],
        preparer_appel: [objet({ contactId: chaine("Id du contact"), type: chaine("Type d'appel"),
                                 objectif: chaine("Objectif de l'appel") }, ["contactId", "type", "objectif"]),
                         "Propose d'ouvrir un nouvel appel préparé pour un contact."],
        proposer_framework: [objet({ portee: chaine("complet : tout le Framework ; retouche : quelques étapes",
                                                    ["complet", "retouche"]),
                                     nom: chaine("Nom du Framework"),
                                     etapes: listeDe(ETAPE_PROPOSEE, "Étapes, dans l'ordre"),
                                     retirer: listeDe({ type: "string" }, "Ids des étapes à retirer"),
                                     grille: objet({ methode: chaine("Grille de qualification",
                                                                     ["bant", "meddic", "champ", "spiced", "perso"]),
                                                     items: listeDe(objet({ nom: chaine("Nom de l'item"),
                                                                            pourquoi: chaine("Pourquoi le savoir"),
                                                                            questions: listeDe({ type: "string" }, "1 ou 2 questions") },
                                                                          ["nom", "pourquoi", "questions"]),
                                                                    "Items d'une grille perso") }, ["methode", "items"]) },
                                   ["portee", "nom", "etapes", "retirer", "grille"]),
                             "Propose un Framework de vente complet ou une retouche ; le commercial valide."],
        modifier_reglages: [objet({ changements: listeDe(objet({ cle: chaine("Clé du réglage (liste de lire_configuration)"),
                                                                 valeur: { description: "Nouvelle valeur" } }, ["cle", "valeur"]),
                                                          "Changements demandés") }, ["changements"]),
                            "Propose de changer des réglages de la liste blanche ; le commercial valide."],
        memoriser: [objet({ texte: chaine("Ce qu'il faut retenir, en une phrase") }, ["texte"]),
                    "Retient une préférence ou un fait durable que le commercial demande de retenir."],
        oublier: [objet({ texte: chaine("La ligne de mémoire à oublier") }, ["texte"]),
                  "Oublie une ligne de la mémoire."],
        ouvrir_page: [objet({ ecran: chaine("Page à ouvrir", ECRANS), id: chaine("Id visé, vide sinon") }, ["ecran", "id"]),
                      "Ouvre une page de l'application."]
    };

    function tousLesOutils() {
        return OUTILS_LECTURE.concat(OUTILS_ACTION, OUTILS_MEMOIRE, [OUTIL_NAVIGATION]);
    }

    function definitionsOutils(strict) {
        return tousLesOutils().map(function (nom) {
            var d = { name: nom, description: SCHEMAS[nom][1], input_schema: SCHEMAS[nom][0] };
            if (strict) d.strict = true;
            return d;
        });
    }

    // ---- Configuration handed by the program ----

    var configuration = null;

    function droitsFramework() {
        var f = configuration && estObjet(configuration.framework) ? configuration.framework : {};
        return { peut_modifier: f.peut_modifier === true, proposer_questions: f.proposer_questions === true,
                 raison: texte(f.raison) };
    }

    function valeurActuelle(cle) {
        var v = configuration && estObjet(configuration.valeurs) ? configuration.valeurs : {};
        return Object.prototype.hasOwnProperty.call(v, cle) ? v[cle] : null;
    }

    function raisonIndisponible(cle) {
        var i = configuration && estObjet(configuration.indisponibles) ? configuration.indisponibles : {};
        return Object.prototype.hasOwnProperty.call(i, cle) ? (rogne(i[cle]) || "Indisponible pour l'instant.") : "";
    }

    // ---- Settings the assistant may change ----

    function r(cle, libelle, groupe, genre, valeurs) {
        var x = { cle: cle, libelle: libelle, groupe: groupe, type: genre };
        if (valeurs) x.valeurs = valeurs;
        return x;
    }

    function reglagesModifiables() {
        var s = "Souffleur", n = "Notifications", a = "Appels", p = "Profil", e = "Entreprise et offre",
            q = "Méthode", z = "Zivel", rl = "Relances", ob = "Objectifs";
        var l = [
            r("vignette.theme", "Thème du souffleur", s, "choix", ["sombre", "clair"]),
            r("vignette.taille_texte", "Taille du texte du souffleur", s, "choix", ["petit", "moyen", "grand"]),
            r("vignette.opacite", "Opacité du souffleur (%)", s, "nombre"),
            r("vignette.une_ligne", "Souffleur sur une ligne", s, "booleen"),
            r("vignette.masquer_partage", "Masquer le souffleur pendant un partage d'écran", s, "booleen"),
            r("vignette.mode_discret", "Mode discret", s, "booleen"),
            r("notifications.rejoindre", "Rappel avant un rendez-vous", n, "booleen"),
            r("emails.newsletter", "Lettre d'information par email", "Emails", "booleen"),
            r("emails.bilan", "Bilan de la semaine par email", "Emails", "booleen"),
            r("appels.langue", "Langue des appels", a, "choix", ["fr", "en", "es", "de", "it", "multi"]),
            r("enregistrement.actif", "Enregistrer les appels", a, "booleen"),
            r("enregistrement.mention", "Phrase de consentement à l'enregistrement", a, "texte"),
            r("profil.prenom", "Votre prénom", p, "texte"),
            r("profil.nom", "Votre nom", p, "texte"),
            r("profil.role", "Votre rôle", p, "texte"),
            r("profil.style", "Votre style de vente", p, "choix", ["consultatif", "challenger", "relationnel", "direct"]),
            r("entreprise.nom", "Nom de l'entreprise", e, "texte"),
            r("entreprise.site", "Site de l'entreprise", e, "texte"),
            r("entreprise.secteur", "Secteur", e, "texte"),
            r("entreprise.description", "Description de l'entreprise", e, "texte"),
            r("entreprise.offre", "Nom de l'offre", e, "texte"),
            r("entreprise.offre_description", "Description de l'offre", e, "texte"),
            r("entreprise.prix", "Prix", e, "texte"),
            r("entreprise.cycle_vente", "Cycle de vente", e, "texte"),
            r("entreprise.differenciant", "Ce qui vous différencie", e, "texte"),
            r("entreprise.promesse", "Promesse", e, "texte"),
            r("entreprise.positionnement_marche", "Positionnement : marché", e, "texte"),
            r("entreprise.positionnement_expertise", "Positionnement : expertise", e, "texte"),
            r("entreprise.positionnement_aimer", "Positionnement : ce que les clients aiment", e, "texte"),
            r("entreprise.benefices", "Bénéfices", e, "textes"),
            r("entreprise.preuves", "Preuves", e, "textes"),
            r("entreprise.concurrents", "Concurrents", e, "textes"),
            r("questions_favorites.ajouter", "Ajouter une question clé de la découverte", q, "ajout"),
            r("zivel.memoire", "Mémoire de Zivel", z, "booleen"),
            r("relances.rythme", "Rythme des relances (jours)", rl, "jours")
        ];
        typesAvecRythme().forEach(function (t) {
            l.push(r("relances.rythme_" + t.id, "Rythme des relances : " + t.label, rl, "jours"));
        });
        l.push(r("relances.lien_rdv", "Lien de prise de rendez-vous", rl, "texte"),
                   r("relances.activation_auto", "Relances activées d'office", rl, "booleen"),
                   r("relances.nouveaute", "Ajouter une nouveauté de l'offre", rl, "ajout"),
                   r("relances.ressource", "Ajouter une ressource (titre | lien | quand)", rl, "ajout"));
        [["relances", "Relances du jour"], ["bilan", "Bilan après l'appel"], ["analyse", "Analyse prête"],
         ["brief", "Brief avant l'appel"], ["commentaire", "Commentaire du manager"], ["rapport", "Rapport de la semaine"],
         ["alerte_equipe", "Alerte de l'équipe"], ["resume_equipe", "Résumé de l'équipe"],
         ["invitation", "Invitation dans une équipe"]].forEach(function (x) {
            l.push(r("notifications." + x[0], "Notification : " + x[1], n, "booleen"));
        });
        [["appels_semaine", "Appels par semaine"], ["questions_par_appel", "Questions par appel"],
         ["part_parole_max", "Part de parole maximale (%)"], ["score_moyen", "Note moyenne visée"]].forEach(function (x) {
            l.push(r("objectifs." + x[0], "Objectif : " + x[1], ob, "nombre"));
        });
        return l;
    }

    // The call types that have their own follow-up rhythm: every type but meetings.
    function typesAvecRythme() {
        var d = outilsRegles.donnees(interne.langue());
        return liste(d.TYPES_APPEL).filter(function (t) { return t.famille !== "reunion"; });
    }

    var reglagesEnCache = null;

    function reglages() {
        if (!reglagesEnCache) reglagesEnCache = reglagesModifiables();
        return reglagesEnCache;
    }

    function reglage(cle) {
        var l = reglages();
        for (var i = 0; i < l.length; i++) {
            if (l[i].cle === cle) return l[i];
        }
        return null;
    }

    var JAMAIS = "Zivel ne change jamais le compte (connexion, abonnement, suppression), la source audio, "
        + "les raccourcis, les accès de l'équipe ni les données des contacts sans votre validation.";

    // A flag read as the program reads it: booleans, "oui"/"non", "true"/"false", 1/0.
    function booleen(v) {
        if (typeof v === "boolean") return v;
        if (typeof v === "number") return v !== 0 ? true : (v === 0 ? false : null);
        var t = o.cle(v);
        if (["true", "oui", "vrai", "1", "on", "active", "yes"].indexOf(t) >= 0) return true;
        if (["false", "non", "faux", "0", "off", "coupe", "desactive", "no"].indexOf(t) >= 0) return false;
        return null;
    }

    function libelleValeur(def, v) {
        if (v === null || v === undefined) return "(vide)";
        if (def.type === "booleen") {
            var b = booleen(v);
            return b === null ? texte(v) : (b ? "Activé" : "Coupé");
        }
        if (Array.isArray(v)) return v.map(texte).join(", ");
        return texte(v);
    }

    // A proposed value in the form the program applies; an error text when unreadable.
    function normaliserValeur(def, v) {
        switch (def.type) {
        case "booleen":
            var b = booleen(v);
            return b === null ? { erreur: "Valeur illisible." } : { valeur: b };
        case "choix":
            var c = o.cle(v);
            for (var i = 0; i < def.valeurs.length; i++) {
                if (o.cle(def.valeurs[i]) === c) return { valeur: def.valeurs[i] };
            }
            return { erreur: "Valeur inconnue : " + texte(v) + "." };
        case "nombre":
            var x = typeof v === "number" ? v : parseFloat(texte(v).replace(",", ".").replace("%", ""));
            return isFinite(x) ? { valeur: Math.round(x) } : { erreur: "Nombre illisible." };
        case "textes":
            return { valeur: Array.isArray(v) ? o.textes(v) : o.textes(texte(v).split(/[,;\n]/)) };
        case "jours":
            var brut = Array.isArray(v) ? v : texte(v).split(/[,;\s]+/);
            var jours = [];
            brut.forEach(function (j) {
                var n = typeof j === "number" ? j : parseInt(texte(j), 10);
                if (isFinite(n) && n >= 0 && jours.indexOf(Math.round(n)) < 0) jours.push(Math.round(n));
            });
            jours.sort(function (a, b) { return a - b; });
            return { valeur: jours };
        default:
            if (typeof v !== "string" && typeof v !== "number") return { erreur: "Texte attendu." };
            return { valeur: rogne(v) };
        }
    }

    // ---- Reading the state ----

    function etat() {
        var e = interne.etat();
        return estObjet(e) ? e : {};
    }

    function nomContact(c) {
        var n = (rogne(c.prenom) + " " + rogne(c.nom)).replace(/^\s+|\s+$/g, "");
        return n || rogne(c.societe) || rogne(c.email) || "Contact sans nom";
    }

    function resumeContact(c) {
        return { id: c.id, nom: nomContact(c), societe: texte(c.societe), poste: texte(c.poste),
                 etape: texte(c.etape) || "nouveau", valeur: typeof c.valeur === "number" ? c.valeur : 0,
                 prochaineAction: estObjet(c.prochaineAction) ? c.prochaineAction : null };
    }

    function contactParId(id) {
        var cs = liste(etat().contacts);
        for (var i = 0; i < cs.length; i++) {
            if (estObjet(cs[i]) && cs[i].id === id) return cs[i];
        }
        return null;
    }

    function appelParId(id) {
        var as = liste(etat().appels);
        for (var i = 0; i < as.length; i++) {
            if (estObjet(as[i]) && as[i].id === id) return as[i];
        }
        return null;
    }

    function resumeAppel(a) {
        var analyse = estObjet(a.analyse) ? a.analyse : {};
        return { id: a.id, contactId: texte(a.contactId), type: texte(a.type), debut: texte(a.debut),
                 dureeMin: Math.round((typeof a.duree === "number" ? a.duree : 0) / 60),
                 score: typeof analyse.score === "number" ? analyse.score : null, resume: texte(analyse.resume) };
    }

    function appelsRecents(contactId, limite) {
        return liste(etat().appels).filter(function (a) {
            return estObjet(a) && (!contactId || a.contactId === contactId);
        }).sort(function (a, b) { return texte(b.debut) < texte(a.debut) ? -1 : texte(b.debut) > texte(a.debut) ? 1 : 0; })
            .slice(0, limite);
    }

    function frameworkEnVigueur() {
        var fws = liste(etat().frameworks).filter(estObjet);
        for (var i = 0; i < fws.length; i++) {
            if (fws[i].parDefaut === true) return fws[i];
        }
        return fws.length ? fws[0] : null;
    }

    function lireConfiguration(partie) {
        var r = {};
        if (partie !== "reglages") {
            var fw = frameworkEnVigueur();
            if (fw) {
                var forme = lire(Moteur.formeFramework(JSON.stringify(fw)));
                forme.grille = lire(Moteur.grilleFramework(JSON.stringify(fw)));
                delete forme.qualification;
                r.framework = forme;
            } else {
                r.framework = null;
                r.message = "Aucun Framework pour l'instant : proposez-en un complet.";
            }
            r.droits = droitsFramework();
        }
        if (partie !== "framework") {
            r.reglages = reglages().map(function (d) {
                var x = { cle: d.cle, libelle: d.libelle, groupe: d.groupe, type: d.type, valeur: valeurActuelle(d.cle),
                          modifiable: raisonIndisponible(d.cle) === "" };
                if (d.valeurs) x.valeurs = d.valeurs;
                if (!x.modifiable) x.raison = raisonIndisponible(d.cle);
                return x;
            });
            r.jamais_par_zivel = JAMAIS;
        }
        return r;
    }

    function chercherContacts(entree) {
        var c = o.cle(entree.texte);
        var trouves = liste(etat().contacts).filter(function (x) {
            if (!estObjet(x)) return false;
            var botte = o.cle([x.prenom, x.nom, x.societe, x.poste, x.email, x.notes].map(texte).join(" "));
            return c === "" || botte.indexOf(c) >= 0;
        });
        return { total: trouves.length, contacts: trouves.slice(0, 10).map(resumeContact) };
    }

    function pipeline() {
        var parEtape = {}, total = 0, valeur = 0;
        liste(etat().contacts).forEach(function (c) {
            if (!estObjet(c)) return;
            var e = texte(c.etape) || "nouveau";
            if (!parEtape[e]) parEtape[e] = { etape: e, contacts: 0, valeur: 0 };
            parEtape[e].contacts += 1;
            parEtape[e].valeur += typeof c.valeur === "number" ? c.valeur : 0;
            if (e !== "gagne" && e !== "perdu" && e !== "sommeil") {
                total += 1;
                valeur += typeof c.valeur === "number" ? c.valeur : 0;
            }
        });
        var ordre = liste(outilsRegles.donnees(interne.langue()).ETAPES).map(function (x) { return x.id; });
        var etapes = Object.keys(parEtape).sort(function (a, b) { return ordre.indexOf(a) - ordre.indexOf(b); })
            .map(function (k) { return parEtape[k]; });
        return { contactsOuverts: total, valeurOuverte: valeur, etapes: etapes };
    }

    function statistiques(entree) {
        var jours = typeof entree.jours === "number" && entree.jours > 0 ? entree.jours : 30;
        var depuis = new Date(Date.now() - jours * 86400000).toISOString();
        var appels = liste(etat().appels).filter(function (a) { return estObjet(a) && texte(a.debut) >= depuis; });
        var notes = [], parole = [];
        appels.forEach(function (a) {
            if (estObjet(a.analyse) && typeof a.analyse.score === "number") notes.push(a.analyse.score);
            if (estObjet(a.metriques) && typeof a.metriques.partParole === "number") parole.push(a.metriques.partParole);
        });
        function moyenne(l) {
            if (!l.length) return null;
            var s = 0;
            l.forEach(function (x) { s += x; });
            return Math.round(s / l.length);
        }
        return { jours: jours, appels: appels.length, noteMoyenne: moyenne(notes), partParoleMoyenne: moyenne(parole) };
    }

    function prochainesActions() {
        var l = liste(etat().contacts).filter(function (c) {
            return estObjet(c) && estObjet(c.prochaineAction) && rogne(c.prochaineAction.texte);
        }).map(function (c) {
            return { contactId: c.id, contact: nomContact(c), texte: rogne(c.prochaineAction.texte),
                     echeance: texte(c.prochaineAction.echeance) };
        });
        l.sort(function (a, b) {
            if (!a.echeance) return 1;
            if (!b.echeance) return -1;
            return a.echeance < b.echeance ? -1 : a.echeance > b.echeance ? 1 : 0;
        });
        return { actions: l.slice(0, 20) };
    }

    // ---- Proposals ----

    function poidsSur100(n) {
        var base = Math.floor(100 / n), reste = 100 - base * n, l = [];
        for (var i = 0; i < n; i++) l.push(base + (i < reste ? 1 : 0));
        return l;
    }

    function etapeProposee(e, vus, index) {
        var nom = rogne(e.nom);
        var id = rogne(e.ref) || o.identifiant(nom) || "etape";
        if (vus[id]) id = id + "_" + (index + 1);
        vus[id] = true;
        var x = { id: id, nom: nom, objectif: rogne(e.objectif), questions: o.textes(e.questions, 8),
                  criteres: o.textes(e.criteres), poids: 0,
                  objections: liste(e.objections).filter(estObjet).map(function (b) {
                      return { texte: rogne(b.objection || b.texte), reponse: rogne(b.reponse) };
                  }).filter(function (b) { return b.texte; }) };
        if (rogne(e.phase)) x.phase = rogne(e.phase);
        if (rogne(e.apres)) x.apres = rogne(e.apres);
        return x;
    }

    function grilleProposee(g) {
        var methode = rogne(g.methode);
        if (methode !== "perso") {
            var fw = { methode: methode };
            return lire(Moteur.grilleFramework(JSON.stringify(fw)));
        }
        var vus = {};
        return { methode: "perso", nom: rogne(g.nom) || "Ma grille", genre: "faits",
                 items: liste(g.items).filter(estObjet).slice(0, 12).map(function (i, k) {
                     var id = o.identifiant(i.nom) || "item";
                     if (vus[id]) id = id + "_" + (k + 1);
                     vus[id] = true;
                     return { id: id, nom: rogne(i.nom), sigle: "", pourquoi: rogne(i.pourquoi),
                              questions: o.textes(i.questions, 2) };
                 }) };
    }

    function proposerFramework(entree) {
        var droits = droitsFramework();
        if (!droits.peut_modifier && !droits.proposer_questions) {
            return { erreur: droits.raison || "Le Framework de l'équipe ne se change pas d'ici." };
        }
        var vus = {};
        var etapes = liste(entree.etapes).filter(function (e) { return estObjet(e) && rogne(e.nom); })
            .slice(0, 12).map(function (e, i) { return etapeProposee(e, vus, i); });
        var poids = poidsSur100(etapes.length || 1);
        etapes.forEach(function (e, i) { e.poids = poids[i]; });
        var grille = grilleProposee(estObjet(entree.grille) ? entree.grille : { methode: "bant" });
        var portee = entree.portee === "retouche" ? "retouche" : "complet";
        var p = {
            outil: "proposer_framework", portee: portee,
            framework: { nom: rogne(entree.nom) || "Votre Framework", methode: grille.methode, etapes: etapes },
            grille: grille, retirer: o.textes(entree.retirer),
            choix: droits.peut_modifier ? ["appliquer", "fermer"] : ["proposer", "fermer"]
        };
        return { proposition: p, texte: portee === "complet"
            ? "Voici un Framework complet en " + etapes.length + " étapes, à valider."
            : "Voici la retouche proposée, à valider." };
    }

    function modifierReglages(entree) {
        var changements = [];
        var demandes = liste(entree.changements);
        for (var i = 0; i < demandes.length; i++) {
            var c = demandes[i];
            if (!estObjet(c)) continue;
            var cle = rogne(c.cle);
            var def = reglage(cle);
            if (!def) return { erreur: "Ce réglage ne se change pas par Zivel : " + cle + "." };
            var raison = raisonIndisponible(cle);
            if (raison) return { erreur: def.libelle + " : " + raison };
            var n = normaliserValeur(def, c.valeur);
            if (n.erreur) return { erreur: def.libelle + " : " + n.erreur };
            changements.push({ cle: cle, reglage: def.libelle, groupe: def.groupe, valeur: n.valeur,
                               avant: libelleValeur(def, valeurActuelle(cle)), apres: libelleValeur(def, n.valeur) });
        }
        if (!changements.length) return { erreur: "Aucun changement demandé." };
        return { proposition: { outil: "modifier_reglages", changements: changements, choix: ["applique"] },
                 texte: changements.length === 1 ? "Un réglage à changer, à valider."
                                                  : changements.length + " réglages à changer, à valider." };
    }

    function contactRequis(id) {
        var c = contactParId(rogne(id));
        return c ? null : { erreur: "Contact introuvable : " + rogne(id) + "." };
    }

    function executer(nom, entree) {
        var manque;
        switch (nom) {
        case "chercher_contacts": return chercherContacts(entree);
        case "lire_contact":
            var c = contactParId(rogne(entree.id));
            if (!c) return { erreur: "Contact introuvable : " + rogne(entree.id) + "." };
            return { contact: c, appels: appelsRecents(c.id, 5).map(resumeAppel) };
        case "lister_appels":
            var limite = typeof entree.limite === "number" ? Math.max(1, Math.min(20, Math.round(entree.limite))) : 10;
            return { appels: appelsRecents(rogne(entree.contactId), limite).map(resumeAppel) };
        case "lire_appel":
            var a = appelParId(rogne(entree.id));
            if (!a) return { erreur: "Appel introuvable : " + rogne(entree.id) + "." };
            var res = resumeAppel(a);
            if (estObjet(a.analyse)) res.analyse = a.analyse;
            if (estObjet(a.prochaineEtape)) res.prochaineEtape = a.prochaineEtape;
            return res;
        case "statistiques": return statistiques(entree);
        case "prochaines_actions": return prochainesActions();
        case "pipeline": return pipeline();
        case "lire_profils": return { profils: liste(etat().profilsClients) };
        case "lire_configuration": return lireConfiguration(rogne(entree.partie) || "tout");
        case "creer_contact":
            return { proposition: { outil: nom, contact: {
                prenom: rogne(entree.prenom), nom: rogne(entree.nom), societe: rogne(entree.societe),
                poste: rogne(entree.poste), email: rogne(entree.email), tel: rogne(entree.tel),
                etape: rogne(entree.etape) || "nouveau" } } };
        case "modifier_contact":
            if ((manque = contactRequis(entree.id))) return manque;
            var champs = {};
            Object.keys(estObjet(entree.champs) ? entree.champs : {}).forEach(function (k) {
                champs[k] = rogne(entree.champs[k]);
            });
            return { proposition: { outil: nom, contactId: rogne(entree.id), champs: champs } };
        case "prochaine_etape":
            if ((manque = contactRequis(entree.contactId))) return manque;
            if (!/^\d{4}-\d{2}-\d{2}/.test(rogne(entree.echeance))) return { erreur: "Date illisible : AAAA-MM-JJ attendu." };
            return { proposition: { outil: nom, contactId: rogne(entree.contactId),
                                    prochaineAction: { texte: rogne(entree.texte), echeance: rogne(entree.echeance).slice(0, 10) } } };
        case "ajouter_note":
            if ((manque = contactRequis(entree.contactId))) return manque;
            return { proposition: { outil: nom, contactId: rogne(entree.contactId), texte: rogne(entree.texte) } };
        case "rediger_email":
            if ((manque = contactRequis(entree.contactId))) return manque;
            return { proposition: { outil: nom, contactId: rogne(entree.contactId), objet: rogne(entree.objet),
                                    corps: texte(entree.corps) } };
        case "preparer_appel":
            if ((manque = contactRequis(entree.contactId))) return manque;
            return { proposition: { outil: nom, contactId: rogne(entree.contactId), type: rogne(entree.type),
                                    objectif: rogne(entree.objectif) } };
        case "proposer_framework": return proposerFramework(entree);
        case "modifier_reglages": return modifierReglages(entree);
        case "ouvrir_page":
            var nav = { ecran: rogne(entree.ecran) };
            if (rogne(entree.id)) nav.id = rogne(entree.id);
            return { navigation: nav };
        default:
            return { erreur: "Outil inconnu : " + nom + "." };
        }
    }

    // ---- Validation of a tool request ----

    // The first problem of a value against a tool's input schema, or "".
    function ecart(valeur, schema, chemin) {
        var nom = chemin || "entrée";
        if (schema.type === "object") {
            if (!estObjet(valeur)) return nom + " : objet attendu.";
            var requis = liste(schema.required);
            for (var i = 0; i < requis.length; i++) {
                if (valeur[requis[i]] === undefined) return "Champ manquant : " + requis[i] + ".";
            }
            var props = schema.properties || {};
            var cles = Object.keys(valeur);
            for (var j = 0; j < cles.length; j++) {
                if (!props[cles[j]]) return "Champ inconnu : " + cles[j] + ".";
                var e = ecart(valeur[cles[j]], props[cles[j]], cles[j]);
                if (e) return e;
            }
            return "";
        }
        if (schema.type === "array") {
            if (!Array.isArray(valeur)) return nom + " : liste attendue.";
            for (var k = 0; k < valeur.length; k++) {
                var ee = ecart(valeur[k], schema.items || {}, nom);
                if (ee) return ee;
            }
            return "";
        }
        if (schema.type === "string") {
            if (typeof valeur !== "string") return nom + " : texte attendu.";
            if (schema["enum"] && schema["enum"].indexOf(valeur) < 0) {
                return nom + " : valeur hors liste (" + schema["enum"].join(", ") + ").";
            }
            return "";
        }
        if (schema.type === "integer" || schema.type === "number") {
            if (typeof valeur !== "number" || !isFinite(valeur)) return nom + " : nombre attendu.";
            return "";
        }
        return "";
    }

    function valider(nom, entree) {
        if (!SCHEMAS[nom]) return "Outil inconnu : " + nom + ".";
        var e = ecart(entree, SCHEMAS[nom][0], "");
        if (e) return e;
        if (nom === "proposer_framework") {
            var etapes = liste(entree.etapes).filter(function (x) { return rogne(x.nom); });
            if (entree.portee === "complet" && etapes.length < 2) return "Un Framework complet a au moins 2 étapes.";
            if (entree.portee === "retouche" && !etapes.length && !liste(entree.retirer).length) {
                return "La retouche ne change aucune étape.";
            }
            for (var i = 0; i < entree.etapes.length; i++) {
                if (liste(entree.etapes[i].questions).length > 8) return "8 questions au plus par étape.";
            }
            if (entree.grille.methode === "perso") {
                var items = liste(entree.grille.items).filter(function (x) { return rogne(x.nom); });
                if (!items.length) return "Une grille perso a au moins un item.";
                if (items.length > 12) return "12 items au plus dans la grille.";
            }
        }
        if (nom === "modifier_reglages") {
            if (!entree.changements.length) return "Aucun changement demandé.";
            for (var j = 0; j < entree.changements.length; j++) {
                if (!reglage(rogne(entree.changements[j].cle))) {
                    return "Ce réglage ne se change pas par Zivel : " + rogne(entree.changements[j].cle) + ".";
                }
            }
        }
        if ((nom === "memoriser" || nom === "oublier") && !rogne(entree.texte)) return "Le texte est vide.";
        return "";
    }

    // ---- Applying a validated proposal ----

    function identifiantNouveau(prefixe) {
        return prefixe + Date.now().toString(36) + Math.floor(Math.random() * 1e8).toString(36);
    }

    // What a proposal of each action tool carries, as the tool's own input:
    // a proposal is checked again before it writes anything, since it comes
    // back from outside the script and the state may have moved meanwhile.
    var FORMES_PROPOSITION = {
        creer_contact: function (p) { return p.contact; },
        modifier_contact: function (p) { return { id: p.contactId, champs: p.champs }; },
        prochaine_etape: function (p) {
            var a = estObjet(p.prochaineAction) ? p.prochaineAction : {};
            return { contactId: p.contactId, texte: a.texte, echeance: a.echeance };
        },
        ajouter_note: function (p) { return { contactId: p.contactId, texte: p.texte }; },
        rediger_email: function (p) { return { contactId: p.contactId, objet: p.objet, corps: p.corps }; },
        preparer_appel: function (p) { return { contactId: p.contactId, type: p.type, objectif: p.objectif }; }
    };

    function erreurProposition(p) {
        var outil = texte(p.outil);
        if (!SCHEMAS[outil]) return "Outil inconnu : " + outil + ".";
        if (!FORMES_PROPOSITION[outil]) return "";
        return ecart(FORMES_PROPOSITION[outil](p), SCHEMAS[outil][0], "");
    }

    function appliquer(p) {
        var maintenant = new Date().toISOString();
        var c;
        var refus = erreurProposition(p);
        if (refus) throw new Error(refus);
        switch (p.outil) {
        case "creer_contact":
            var nouveau = o.copie(p.contact);
            nouveau.id = identifiantNouveau("ct_");
            nouveau.creeLe = maintenant;
            nouveau.majLe = maintenant;
            nouveau.source = "zivel";
            return { objets: [{ collection: "contacts", objet: nouveau }],
                     retour: { statut: "applique", id: nouveau.id } };
        case "modifier_contact":
        case "prochaine_etape":
            c = contactParId(p.contactId);
            if (!c) throw new Error("Contact introuvable : " + p.contactId + ".");
            c = o.copie(c);
            if (p.outil === "modifier_contact") {
                Object.keys(estObjet(p.champs) ? p.champs : {}).forEach(function (k) {
                    if (["poste", "email", "tel", "societe", "notes", "etape"].indexOf(k) >= 0) c[k] = texte(p.champs[k]);
                });
            } else {
                c.prochaineAction = p.prochaineAction;
            }
            c.majLe = maintenant;
            return { objets: [{ collection: "contacts", objet: c }], retour: { statut: "applique", id: c.id } };
        case "ajouter_note":
        case "rediger_email":
            if (!contactParId(p.contactId)) throw new Error("Contact introuvable : " + p.contactId + ".");
            var note = p.outil === "ajouter_note";
            var interaction = { id: identifiantNouveau("in_"), contactId: p.contactId, type: note ? "note" : "email",
                                date: maintenant, titre: note ? "Note" : texte(p.objet),
                                resume: note ? texte(p.texte) : texte(p.corps), creeLe: maintenant, majLe: maintenant };
            return { objets: [{ collection: "interactions", objet: interaction }],
                     retour: { statut: "applique", id: interaction.id } };
        case "preparer_appel":
            return { objets: [], retour: { statut: "applique", navigation: { ecran: "nouvelAppel", id: p.contactId } } };
        default:
            throw new Error("Cette proposition ne s'applique pas ici.");
        }
    }

    // ---- Memory ----

    var MAX_MEMOIRE = 30;

    function majuscule(t) {
        return t ? t.charAt(0).toUpperCase() + t.slice(1) : t;
    }

    function memoire(lignes, action, valeur) {
        var l = o.textes(lignes);
        var t = majuscule(rogne(estObjet(valeur) ? valeur.texte : valeur));
        if (!t) return { liste: l, retour: { erreur: "Le texte est vide." } };
        var c = o.cle(t);
        var i;
        if (action === "oublier") {
            for (i = 0; i < l.length; i++) {
                if (o.cle(l[i]) === c || o.cle(l[i]).indexOf(c) >= 0) {
                    var oubliee = l[i];
                    l.splice(i, 1);
                    return { liste: l, retour: { statut: "oublie", texte: oubliee } };
                }
            }
            return { liste: l, retour: { statut: "introuvable", texte: t } };
        }
        if (action !== "memoriser") return { liste: l, retour: { erreur: "Action inconnue : " + action + "." } };
        for (i = 0; i < l.length; i++) {
            if (o.cle(l[i]) === c) return { liste: l, retour: { statut: "deja_retenu", texte: l[i] } };
        }
        var remplace = estObjet(valeur) ? o.cle(valeur.remplace) : "";
        for (i = 0; remplace && i < l.length; i++) {
            if (o.cle(l[i]) === remplace) {
                l[i] = t;
                return { liste: l, retour: { statut: "mis_a_jour", texte: t } };
            }
        }
        l.push(t);
        while (l.length > MAX_MEMOIRE) l.shift();
        return { liste: l, retour: { statut: "retenu", texte: t } };
    }

    // ---- The AI request ----

    function systeme(arg) {
        var fr = arg.langueInterface !== "en";
        var lignes = [
            "Tu es Zivel, l'assistant commercial de l'application Korvalis. Tu réponds en " + (fr ? "français" : "anglais")
                + ", en phrases courtes et concrètes, sans jargon.",
            "Nous sommes le " + texte(arg.aujourdhui) + ".",
            "Tu lis les données avec les outils de lecture avant de répondre sur le pipeline, les contacts ou les appels. "
                + "Tu ne changes rien toi-même : les outils d'action préparent une proposition que le commercial valide.",
            "Avant de proposer un Framework de vente, lis la configuration (lire_configuration, partie framework) et respecte les droits."
        ];
        if (arg.mode === "appel") {
            lignes.push("Un appel est en cours : réponds en une ou deux phrases utilisables tout de suite.");
        }
        var blocs = [{ type: "text", text: lignes.join("\n") }];
        if (Array.isArray(arg.memoire) && arg.memoire.length) {
            blocs.push({ type: "text", text: "Mémoire (ce que le commercial t'a demandé de retenir) :\n"
                + o.textes(arg.memoire).map(function (m) { return "- " + m; }).join("\n") });
        } else if (arg.memoire === false) {
            blocs.push({ type: "text", text: "Mémoire désactivée par le commercial : n'utilise pas les outils de mémoire." });
        }
        if (arg.contexteAppel !== undefined && arg.contexteAppel !== null) {
            blocs.push({ type: "text", text: "Contexte de l'appel en cours :\n" + JSON.stringify(arg.contexteAppel) });
        }
        return blocs;
    }

    // ---- Demo answers ----

    function derniereDemande(messages) {
        for (var i = messages.length - 1; i >= 0; i--) {
            var m = messages[i];
            if (!estObjet(m) || m.role !== "user") continue;
            if (typeof m.content === "string") return { texte: m.content, resultat: false };
            var blocs = liste(m.content);
            var resultat = blocs.some(function (b) { return estObjet(b) && b.type === "tool_result"; });
            var t = blocs.filter(function (b) { return estObjet(b) && b.type === "text"; })
                .map(function (b) { return texte(b.text); }).join(" ");
            return { texte: t, resultat: resultat };
        }
        return { texte: "", resultat: false };
    }

    var compteurDemo = 0;

    function reponseDemo(contenu, arret) {
        compteurDemo += 1;
        return { id: "msg_demo_" + compteurDemo, type: "message", role: "assistant", model: "demo",
                 content: contenu, stop_reason: arret };
    }

    function appelOutil(nom, entree) {
        compteurDemo += 1;
        return { type: "tool_use", id: "toolu_demo_" + compteurDemo, name: nom, input: entree };
    }

    function demo(messages, contexte) {
        var d = derniereDemande(messages);
        if (d.resultat) {
            return reponseDemo([{ type: "text", text: "Voilà ce que j'ai trouvé. En démo, les chiffres viennent de l'espace "
                + "d'exemple : posez-moi une autre question ou demandez-moi de préparer une action." }], "end_turn");
        }
        var c = o.cle(d.texte);
        var processus = /(je vends|notre process|mon process|processus|cycle|etapes|framework|methode|signature)/.test(c);
        if (processus) {
            return reponseDemo([{ type: "text", text: "Je regarde d'abord votre Framework actuel." },
                                appelOutil("lire_configuration", { partie: "framework" })], "tool_use");
        }
        if (/(pipeline|affaires|deals|chiffre|ou en est)/.test(c)) {
            return reponseDemo([{ type: "text", text: "Je lis votre pipeline." }, appelOutil("pipeline", {})], "tool_use");
        }
        if (/(relance|a faire|prochaine)/.test(c)) {
            return reponseDemo([{ type: "text", text: "Je regarde vos prochaines actions." },
                                appelOutil("prochaines_actions", {})], "tool_use");
        }
        if (/(appel|call)/.test(c)) {
            return reponseDemo([{ type: "text", text: "Je lis vos derniers appels." },
                                appelOutil("lister_appels", { contactId: "", limite: 5 })], "tool_use");
        }
        var enAppel = estObjet(contexte) && contexte.contexteAppel !== undefined && contexte.contexteAppel !== null;
        return reponseDemo([{ type: "text", text: enAppel
            ? "Reformulez ce que le prospect vient de dire, puis demandez ce que ça lui coûte aujourd'hui."
            : "Je peux lire votre pipeline, vos appels et vos contacts, ou préparer une action. Que voulez-vous faire ?" }],
            "end_turn");
    }

    // ---- Operations ----

    return {

        zivelInfos: function () {
            return JSON.stringify({ outilsLecture: OUTILS_LECTURE, outilsAction: OUTILS_ACTION, outilsMemoire: OUTILS_MEMOIRE,
                                    outilNavigation: OUTIL_NAVIGATION });
        },

        // The messages-API body of one turn of the assistant.
        zivelRequete: function (argTexte) {
            var arg = lire(argTexte);
            if (!estObjet(arg)) throw new Error("La demande de Zivel n'est pas un objet JSON.");
            var modeles = liste(outilsRegles.donnees(interne.langue()).MODELES).map(function (m) { return m.id; });
            var modele = modeles.indexOf(arg.modele) >= 0 ? arg.modele : "claude-sonnet-5-5";
            return JSON.stringify({
                model: modele,
                max_tokens: arg.mode === "appel" ? 1024 : 4096,
                system: systeme(arg),
                tools: definitionsOutils(arg.strict !== false),
                messages: liste(arg.messages)
            });
        },

        // Whether the API refused a request for its strict tool schemas.
        zivelErreurGrammaire: function (message) {
            return /(strict|grammar|grammaire|input_schema|json schema|schema)/i.test(texte(message));
        },

        // The history of a turn without its reasoning blocks, for an API that refused them.
        zivelSansReflexion: function (historiqueTexte) {
            var h = lire(historiqueTexte);
            if (!Array.isArray(h)) return texte(historiqueTexte);
            return JSON.stringify(h.map(function (m) {
                if (!estObjet(m) || !Array.isArray(m.content)) return m;
                var copie = o.copie(m);
                copie.content = m.content.filter(function (b) {
                    return !(estObjet(b) && (b.type === "thinking" || b.type === "redacted_thinking"));
                });
                return copie;
            }).filter(function (m) { return !estObjet(m) || !Array.isArray(m.content) || m.content.length > 0; }));
        },

        zivelDemo: function (messagesTexte, contexteTexte) {
            return JSON.stringify(demo(liste(lire(messagesTexte)), lire(contexteTexte)));
        },

        zivelEstMemoire: function (nom) {
            return OUTILS_MEMOIRE.indexOf(nom) >= 0;
        },

        zivelMemoire: function (lignesTexte, action, valeurTexte) {
            return JSON.stringify(memoire(lire(lignesTexte), rogne(action), lire(valeurTexte)));
        },

        zivelReglagesModifiables: function () {
            return JSON.stringify(reglages());
        },

        // The rights and settings of the user for the tools that follow; null clears them.
        zivelConfiguration: function (texteConfiguration) {
            var c = lire(texteConfiguration);
            configuration = estObjet(c) ? c : null;
            return configuration !== null;
        },

        zivelValider: function (nom, entreeTexte) {
            var entree = lire(entreeTexte);
            var erreur = valider(rogne(nom), entree);
            return JSON.stringify(erreur ? { ok: false, erreur: erreur } : { ok: true });
        },

        zivelOutil: function (nom, entreeTexte) {
            var entree = lire(entreeTexte);
            if (!estObjet(entree)) entree = {};
            return JSON.stringify(executer(rogne(nom), entree));
        },

        zivelAppliquer: function (propositionTexte) {
            var p = lire(propositionTexte);
            if (!estObjet(p)) throw new Error("La proposition n'est pas un objet JSON.");
            return JSON.stringify(appliquer(p));
        },

        // The context of the call in progress for a question asked during it.
        zivelContexteAppel: function (texteDemande) {
            var d = lire(texteDemande);
            var a = estObjet(d) ? appelParId(rogne(d.appelId)) : null;
            var r = { appelId: estObjet(d) ? rogne(d.appelId) : "" };
            if (a) {
                r.type = texte(a.type);
                r.objectif = texte(a.objectif);
                var c = a.contactId ? contactParId(a.contactId) : null;
                if (c) r.contact = resumeContact(c);
            }
            if (estObjet(d) && d.transcript !== undefined) {
                r.transcript = liste(d.transcript).slice(-30);
            }
            // The parts that know more of the call add it (its register).
            CompletionsMoteur.appliquer("zivelContexteAppel", r,
                                       { appel: a, transcript: estObjet(d) ? d.transcript : undefined });
            return JSON.stringify(r);
        }
    };
});
