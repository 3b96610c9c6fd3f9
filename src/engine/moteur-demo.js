// Demo workspace of the rules script, part of "moteur.js".
//
// `donneesDemo.etat(maintenant)` builds a whole workspace state for a made-up
// company, Tramelys, that sells planning software to maintenance firms: its
// settings, company and offer, customer profiles, objection library, two
// sales methods, favourite questions, contacts across the pipeline, logged
// exchanges, analysed calls and follow-up sequences. Every date is computed in
// UTC from `maintenant`, on working days, so the demo always looks current:
// calls of the last weeks, next actions and follow-ups in the coming days.
// `donneesDemo.scenario()` is the simulated discovery call that a demo call
// plays, with the prospect of the demo workspace.
//
// Every record is written in the JSON form the program keeps, with no key it
// would drop and no empty value it would leave out, so that the state reads
// back into the program unchanged. The calls live in "moteur-demo-appels.js".

var donneesDemo = (function () {
    "use strict";

    var JOUR_MS = 86400000;

    // ---- Dates ----

    // Working days counted from the UTC day of `maintenant`: 0 is today (or
    // the next working day on a weekend), 1 the next working day, -1 the
    // previous one. Instants are given in UTC hours.
    function Calendrier(maintenant) {
        var d = new Date(maintenant.getTime());
        this.minuit = Date.UTC(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate());
    }

    function estOuvre(ms) {
        var j = new Date(ms).getUTCDay();
        return j !== 0 && j !== 6;
    }

    Calendrier.prototype.ouvreMs = function (n) {
        var ms = this.minuit;
        if (n === 0) {
            while (!estOuvre(ms)) ms += JOUR_MS;
            return ms;
        }
        var pas = n < 0 ? -JOUR_MS : JOUR_MS;
        var reste = Math.abs(n);
        while (reste > 0) {
            ms += pas;
            if (estOuvre(ms)) reste -= 1;
        }
        return ms;
    };

    // "yyyy-MM-dd" of the working day n.
    Calendrier.prototype.jour = function (n) {
        return new Date(this.ouvreMs(n)).toISOString().slice(0, 10);
    };

    // ISO-8601 instant of the working day n at h:m UTC.
    Calendrier.prototype.instant = function (n, h, m) {
        return new Date(this.ouvreMs(n) + ((h || 0) * 60 + (m || 0)) * 60000).toISOString();
    };

    // ISO-8601 instant n calendar days from today, at h UTC.
    Calendrier.prototype.calendaire = function (n, h) {
        return new Date(this.minuit + n * JOUR_MS + (h || 0) * 3600000).toISOString();
    };

    var JOURS_SEMAINE = ["dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"];
    var MOIS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
                "septembre", "octobre", "novembre", "décembre"];

    // "jeudi 12 octobre" (or "jeudi 1er octobre") for the working day n.
    Calendrier.prototype.libelle = function (n) {
        var d = new Date(this.ouvreMs(n));
        var jour = d.getUTCDate();
        return JOURS_SEMAINE[d.getUTCDay()] + " " + (jour === 1 ? "1er" : String(jour)) + " " +
            MOIS[d.getUTCMonth()];
    };

    // ---- Identifiers ----
    // Fixed, so that the demo scenario and the records name each other.

    var ID = {
        cycle: "fw_k7d2m9x4q1pz",
        grandsComptes: "fw_r3n8c5v2b6ta",
        exploitation: "pc_h2k9w4m7x1qe",
        artisan: "pc_t6b3n8r2c5yl",
        fabricant: "pc_m9v4x7k2d8sa",
        obPrix: "ob_p4r8x2k6m1tz",
        obTiming: "ob_t7m3q9w2h5ne",
        obGmao: "ob_g2c6v8b4n1ka",
        obTableur: "ob_b9t5y3f7d2ru",
        obAdoption: "ob_a6d1s4h8j3lo",
        obDecideur: "ob_d3e7c2f9g6wi",
        obDoc: "ob_x5q2w8e4r7yc",
        obPerennite: "ob_e8n4m6k1j9vs",
        nadia: "ct_n4f8r2k6w9ma",
        thomas: "ct_t2g7b5x9k3qd",
        sandrine: "ct_s8a3u6b1e4cl",
        karim: "ct_k5b9e2n7s4vt",
        elodie: "ct_e3m6l9c2h8rp",
        philippe: "ct_p7r4c1t8k2ov",
        laure: "ct_l6d2m8v3q9fe",
        vincent: "ct_v9l1h4m6x2ja",
        claire: "ct_c3v7s2n5b8wu",
        antoine: "ct_a8p2e5r9t1yg",
        mathieu: "ct_m2c8n4d7g5hi",
        // Calls, in the order they were made.
        apRocheteauDecouverte: "ap_q3w8e5r2t7yu",
        apDemarezDecouverte: "ap_z4x9c6v1b8nm",
        apBensalemDecouverte: "ap_h7j2k9l4m1pq",
        apAubertDecouverte: "ap_r5t8y3u6i9oa",
        apMarchalDemo: "ap_f2g6h9j3k7ls",
        apRocheteauClosing: "ap_w8e3r6t1y4ub",
        apBensalemDemo: "ap_c9v4b7n2m5xd",
        apGirardinProspection: "ap_y6u1i4o7p3ke",
        apCaronProspection: "ap_d5f8g2h6j9lr",
        apMarchalNegociation: "ap_b3n7m1q5w8zt"
    };

    // The two first names the scenario's lines use: the salesperson of the
    // demo settings and the prospect called.
    var PRENOM_COMMERCIAL = "Julien";
    var PRENOM_PROSPECT = "Nadia";

    // ---- Settings ----

    function reglages() {
        return {
            onboarde: true,
            commercial: { prenom: PRENOM_COMMERCIAL, nom: "Marchetti", role: "commercial",
                          email: "julien.marchetti@tramelys.fr", style: "consultatif" },
            langue: "fr",
            methode: ID.cycle,
            modeles: { live: "claude-haiku-4-5", analyse: "claude-sonnet-5-5" },
            souffleur: {
                fenetreContexteSec: 180, antiRepetition: true, detection: "suggerer",
                tailleTexte: "moyen", opacite: 0.96, modeUneLigne: false, theme: "sombre",
                masquerPendantPartage: false, masquerPendantPartageChoisi: false, animations: false,
                notifications: { tempsParole: true, qualification: true, prochaineEtape: true,
                                 questionOubliee: true, conseilsIA: true, ressources: true },
                modeAide: "guide"
            },
            audio: { source: "micro+mac" },
            discret: true,
            discretChoisi: false,
            relais: "",
            zivel: { memoire: true, modele: "claude-sonnet-5-5" },
            enregistrement: {
                actif: true,
                choisi: false,
                mention: "Pour ne rien perdre de notre échange, j'enregistre cet appel. " +
                         "L'enregistrement reste interne à Tramelys ; dites-le-moi si vous préférez que je ne le fasse pas.",
                cible: { type: "ecran", bundleId: "", nomApp: "", titre: "" }
            },
            transcription: { moteur: "soniox", sonioxEurope: false },
            offreAffichee: "",
            offreConfig: "",
            email: { client: "", compteGmail: "" },
            prospectsAgenda: true,
            demarrageVisio: true,
            aidesTempsReelReunion: false,
            aidesTempsReelVente: true,
            enrichirProspects: true
        };
    }

    // ---- Company, offer and follow-up settings ----

    var AVANTAGE = "Le seul outil pensé pour la maintenance récurrente : une urgence replanifie la journée " +
        "entière en deux clics, et les clients sont prévenus sans un coup de fil.";

    function entreprise(cal) {
        return {
            nom: "Tramelys",
            site: "https://www.tramelys.fr",
            secteur: "Logiciel de planification d'interventions",
            description: "Tramelys aide les entreprises de maintenance de 10 à 300 techniciens à planifier " +
                "leurs interventions. Le planning se refait seul quand une urgence tombe, les techniciens " +
                "ont leur journée sur le téléphone et les clients sont prévenus.",
            offre: {
                nom: "Tramelys Pilote",
                description: "Le planning des interventions, l'application des techniciens (hors connexion) " +
                    "et le portail client, avec la reprise des contrats et deux demi-journées de formation.",
                prix: "39 € par technicien et par mois, engagement annuel ; mise en route offerte à partir de 20 techniciens",
                cycleVente: "4 à 8 semaines entre la découverte et la signature",
                promesse: "Aider les responsables d'exploitation à tenir leurs journées même quand tout bouge, " +
                    "en replanifiant les urgences en deux clics.",
                positionnement: {
                    avantage: AVANTAGE,
                    marche: "Les entreprises de maintenance CVC, ascenseurs et sécurité incendie de 10 à 300 " +
                        "techniciens, qui planifient encore sur tableur ou sur un logiciel vieillissant.",
                    expertise: "Nos fondateurs ont dirigé l'exploitation d'une entreprise de maintenance de " +
                        "150 techniciens ; nous connaissons les contrats d'entretien et les saisons de chauffe.",
                    aimer: "Voir une équipe planning rentrer chez elle à l'heure en pleine saison."
                }
            },
            benefices: [
                "Une urgence replanifiée en deux minutes au lieu d'une matinée",
                "Moins de kilomètres et d'heures supplémentaires",
                "Des clients prévenus automatiquement de l'heure de passage",
                "Des rapports signés sur place et une facturation le jour même"
            ],
            differenciant: AVANTAGE,
            preuves: [
                "Plus de 120 entreprises de maintenance équipées en France",
                "35 % de temps de planification en moins en moyenne après trois mois",
                "Application des techniciens notée 4,7 sur 5 par ses utilisateurs",
                "Mise en route en trois semaines, reprise des contrats comprise"
            ],
            concurrents: [
                "Les tableurs et agendas partagés",
                "Les logiciels de GMAO historiques",
                "Les ERP généralistes du bâtiment"
            ],
            relances: reglagesRelances(cal),
            objectionsIgnorees: ["On verra ça l'année prochaine."],
            offreParDefaut: { nomCourt: "Pilote", couleur: "bleu", langue: "fr", registre: "vous" }
        };
    }

    function reglagesRelances(cal) {
        return {
            rythme: [1, 3, 7, 14, 30, 60, 90],
            parType: { prospection: [1, 2, 7, 21] },
            nouveautes: [
                { id: "nv_apphorsligne", date: cal.jour(-7),
                  texte: "L'application des techniciens fonctionne désormais hors connexion, même en sous-sol." },
                { id: "nv_portailclient", date: cal.jour(-18),
                  texte: "Nouveau portail client : vos clients suivent l'arrivée du technicien en temps réel." }
            ],
            ressources: [
                { id: "rs_caskervadec", titre: "Cas client : 35 % de temps de planning en moins",
                  lien: "https://www.tramelys.fr/clients/maintenance-multi-agences",
                  quand: "Après une découverte où le prospect parle du temps perdu sur le planning",
                  type: "cas_client", groupe: "etudes_cas",
                  resume: "Une entreprise de 45 techniciens sur trois agences, avant et après Tramelys.",
                  etapes: ["decouverte", "demo"], objections: ["C'est trop cher pour une entreprise de notre taille."],
                  profil: "", auto: true },
                { id: "rs_guideurgence", titre: "Guide : gérer les urgences en saison de chauffe",
                  lien: "https://www.tramelys.fr/guides/urgences-saison-de-chauffe",
                  quand: "Quand le prospect craint la saison de chauffe ou dit que ce n'est pas le moment",
                  type: "guide", groupe: "plaquettes",
                  resume: "Dix règles pour tenir les délais quand les pannes s'enchaînent.",
                  etapes: ["contacte", "decouverte"], objections: ["Ce n'est pas le moment, on est en pleine saison de chauffe."],
                  profil: ID.exploitation, auto: true },
                { id: "rs_grilletarifs", titre: "Grille tarifaire et conditions",
                  lien: "https://www.tramelys.fr/tarifs",
                  quand: "Quand le prospect demande le prix ou prépare sa décision",
                  type: "page", groupe: "tarifs",
                  resume: "Le prix par technicien, l'engagement et ce qui est compris.",
                  etapes: ["proposition", "negociation"], objections: [],
                  profil: "" }
            ],
            commerciaux: {
                local: { lienRdv: "https://rdv.tramelys.fr/julien-marchetti", activationAuto: false,
                         signature: "Julien Marchetti, Tramelys" }
            },
            modeles: [
                { id: "md_apresdecouverte", canal: "email", titre: "Après la découverte",
                  objet: "Notre échange sur vos plannings",
                  message: "Bonjour,\n\nMerci pour cet échange. Comme promis, voici le cas client dont " +
                      "je vous ai parlé. Je vous propose de vous montrer Tramelys sur vos propres plannings " +
                      "lors d'une démo de 45 minutes.\n\nBonne journée,\nJulien" },
                { id: "md_relancelinkedin", canal: "linkedin", titre: "Relance LinkedIn", objet: "",
                  message: "Bonjour, je reviens vers vous suite à notre échange : avez-vous pu en " +
                      "parler en interne ? Je peux vous montrer un cas proche du vôtre en vingt minutes." }
            ],
            ressourcesJours: { "7": "auto" }
        };
    }

    // ---- Customer profiles ----

    function item(id, nom, pourquoi, question) {
        return { id: id, nom: nom, pourquoi: pourquoi, questions: [question] };
    }

    function profilsClients(cal) {
        var cree = cal.calendaire(-90, 9);
        var maj = cal.calendaire(-25, 14);
        return [
            {
                id: ID.exploitation,
                nom: "Directeur d'exploitation multi-agences",
                typeVente: "B2B",
                role: "Directeur des opérations ou d'exploitation",
                secteur: "Maintenance CVC, ascenseurs, sécurité incendie",
                taille: "20 à 200 techniciens, 2 à 10 agences",
                maturite: "Planning sur tableur partagé ou sur un logiciel vieillissant ; beaucoup d'appels et de ressaisies",
                douleurs: [
                    "Le planning est refait à la main à chaque urgence",
                    "Les techniciens font des kilomètres inutiles",
                    "Les clients appellent pour savoir quand le technicien passe",
                    "Les rapports arrivent en retard, la facturation aussi"
                ],
                objectifs: [
                    "Tenir les délais des contrats de maintenance",
                    "Réduire les heures supplémentaires et les kilomètres",
                    "Facturer dès la fin de l'intervention"
                ],
                declencheurs: [
                    "Une saison de chauffe ou de climatisation ratée",
                    "Une nouvelle agence ou un rachat",
                    "Un contrat perdu sur un délai non tenu",
                    "Le départ de la personne qui faisait le planning"
                ],
                criteres: [],
                qualification: [
                    item("techniciens", "Nombre de techniciens terrain",
                         "En dessous de 15 techniciens, le gain ne couvre pas le changement d'outil.",
                         "Combien de techniciens partent sur la route chaque matin ?"),
                    item("outil_actuel", "Outil de planning actuel",
                         "Savoir ce qu'on remplace et ce qu'il faudra reprendre.",
                         "Avec quel outil faites-vous le planning aujourd'hui ?")
                ],
                creeLe: cree,
                majLe: maj,
                pitch: {
                    accroche: "Vos assistantes refont le planning à chaque urgence ? Tramelys replanifie la " +
                        "journée en deux clics et prévient vos clients tout seul.",
                    promesse: "Des journées tenues même quand tout bouge, sans ressaisie.",
                    benefices: [
                        { texte: "Une urgence replanifiée en deux minutes",
                          preuve: "35 % de temps de planification en moins en moyenne après trois mois" },
                        { texte: "Moins de kilomètres inutiles",
                          preuve: "Tournées regroupées par secteur et par compétence" },
                        { texte: "Une facturation le jour même",
                          preuve: "Rapport signé sur le téléphone du technicien" }
                    ]
                }
            },
            {
                id: ID.artisan,
                nom: "Dirigeant de PME artisanale",
                typeVente: "B2B",
                role: "Gérant ou dirigeant",
                secteur: "Plomberie, chauffage, climatisation, électricité",
                taille: "5 à 20 techniciens",
                maturite: "Planning sur papier ou sur un agenda partagé ; le dirigeant fait tout lui-même",
                douleurs: [
                    "Le dirigeant passe ses soirées à faire le planning",
                    "Les bons d'intervention papier se perdent",
                    "Les contrats d'entretien ne sont pas relancés à temps"
                ],
                objectifs: [
                    "Récupérer ses soirées",
                    "Ne plus oublier un entretien annuel",
                    "Faire grandir l'équipe sans embaucher au bureau"
                ],
                declencheurs: [
                    "L'embauche d'un nouveau technicien",
                    "Un client important perdu pour un entretien oublié"
                ],
                criteres: [],
                qualification: [
                    item("temps_planning", "Temps du dirigeant sur le planning",
                         "C'est le gain qui parle au dirigeant : ses heures à lui.",
                         "Combien d'heures par semaine passez-vous sur le planning ?")
                ],
                creeLe: cree,
                majLe: maj,
                pitch: {
                    accroche: "Vous faites le planning le soir après les chantiers ? Tramelys vous rend ces heures-là.",
                    promesse: "Un planning qui tient tout seul, et des entretiens annuels relancés sans y penser.",
                    benefices: [
                        { texte: "Le planning de la semaine en dix minutes", preuve: "Glisser-déposer et tournées proposées" },
                        { texte: "Plus aucun entretien oublié", preuve: "Relance automatique des contrats à échéance" }
                    ]
                }
            },
            {
                id: ID.fabricant,
                nom: "Responsable SAV d'un fabricant",
                typeVente: "B2B",
                role: "Responsable du service après-vente",
                secteur: "Fabricants d'équipements : froid, cuisines professionnelles, portes automatiques",
                taille: "10 à 60 techniciens itinérants",
                maturite: "Outil interne ou GMAO maison, souvent lié à l'ERP",
                douleurs: [
                    "Les techniciens partent sans la bonne pièce",
                    "Les délais d'intervention sous garantie ne sont pas tenus"
                ],
                objectifs: [
                    "Réparer au premier passage",
                    "Tenir les délais de garantie"
                ],
                declencheurs: [
                    "Une hausse des réclamations clients",
                    "Le lancement d'une nouvelle gamme"
                ],
                criteres: [],
                qualification: [
                    item("lien_erp", "Lien avec l'ERP",
                         "Sans échange avec l'ERP, le projet bute sur la DSI.",
                         "Comment vos interventions remontent-elles dans votre ERP aujourd'hui ?")
                ],
                creeLe: cree,
                majLe: maj
            }
        ];
    }

    // ---- Objection library ----

    // Each entry: identifier, category, words of the prospect, answer, other
    // answers. The steps of the sales methods link to these entries.
    var BIBLIOTHEQUE = [
        [ID.obPrix, "prix", "C'est trop cher pour une entreprise de notre taille.",
         "Je comprends. Regardons ce que vous coûte aujourd'hui une heure perdue par technicien : à 39 € " +
         "par mois, Tramelys est payé dès qu'on vous rend deux heures par technicien et par mois.",
         ["Quand vous dites trop cher, vous comparez à quoi ?",
          "On peut démarrer sur une seule agence et mesurer le gain avant d'étendre."]],
        [ID.obTiming, "timing", "Ce n'est pas le moment, on est en pleine saison de chauffe.",
         "C'est justement en saison de chauffe que les urgences coûtent le plus. On prépare tout maintenant " +
         "et on lance l'outil sur une agence dès que le pic est passé.",
         ["Qu'est-ce qui aura changé dans trois mois ?"]],
        [ID.obGmao, "concurrence", "On a déjà un logiciel de GMAO.",
         "Tramelys ne le remplace pas : il s'y branche pour la planification terrain. Qu'est-ce que votre " +
         "outil actuel ne fait pas bien quand une urgence arrive ?", []],
        [ID.obTableur, "besoin", "Notre tableur fonctionne très bien.",
         "Tant que rien ne bouge, oui. Que se passe-t-il sur votre tableur quand deux urgences tombent " +
         "le même matin ?", ["Combien de temps votre équipe passe-t-elle chaque semaine à le tenir à jour ?"]],
        [ID.obAdoption, "confiance", "Mes techniciens ne voudront jamais utiliser une application.",
         "C'est la crainte la plus fréquente. L'application a trois boutons et fonctionne hors connexion ; " +
         "on la fait tester à deux de vos techniciens avant toute décision.", []],
        [ID.obDecideur, "decideur", "Je dois en parler à mon directeur financier.",
         "Bien sûr. Qu'est-ce qui comptera le plus pour lui ? Je peux vous préparer une page avec le gain " +
         "chiffré, ou vous proposer une démo de 30 minutes avec lui.", []],
        [ID.obDoc, "autre", "Envoyez-moi une documentation.",
         "Avec plaisir. Pour vous envoyer ce qui vous sert vraiment : qu'est-ce qui vous prend le plus de " +
         "temps aujourd'hui dans le planning ?", []],
        [ID.obPerennite, "confiance", "Vous êtes jeunes, qui me dit que vous serez encore là dans trois ans ?",
         "Question légitime. Plus de 120 entreprises nous font confiance, vos données restent exportables à " +
         "tout moment, et le contrat prévoit leur restitution.", []]
    ];

    function objections(cal) {
        var cree = cal.calendaire(-80, 10);
        return BIBLIOTHEQUE.map(function (o) {
            return { id: o[0], categorie: o[1], libelle: o[2], reponse: o[3], autresReponses: o[4],
                     creeLe: cree, majLe: cree };
        });
    }

    // A typical objection of a step: the library entry it links to, in the
    // same words, so that it is not added to the library a second time.
    function objectionLiee(id) {
        for (var i = 0; i < BIBLIOTHEQUE.length; i += 1) {
            if (BIBLIOTHEQUE[i][0] === id) {
                return { texte: BIBLIOTHEQUE[i][2], reponse: BIBLIOTHEQUE[i][3], objectionId: id };
            }
        }
        throw new Error("Objection de démonstration inconnue : " + id);
    }

    // ---- Sales methods ----

    // A step writes no empty list: the program leaves them out too.
    function etape(id, nom, poids, types, objectif, criteres, questions, transition, objectionsEtape) {
        var e = { id: id, nom: nom, criteres: criteres, poids: poids, objectif: objectif,
                  questions: questions, transition: transition, typesAppel: types };
        if (objectionsEtape.length) e.objections = objectionsEtape;
        return e;
    }

    // The company's own cycle, the default method: the discovery call has two
    // steps of its own ("douleur", "decision"), the other steps belong to the
    // other call types.
    function etapesCycle() {
        return [
            etape("accroche", "Accroche", 10, ["prospection"],
                "Obtenir un rendez-vous de découverte de trente minutes.",
                ["Le prospect gère au moins 15 techniciens", "Un rendez-vous de découverte est fixé"],
                ["Comment organisez-vous aujourd'hui le planning de vos techniciens ?",
                 "Qu'est-ce qui vous prend le plus de temps quand une urgence tombe ?"],
                "Je vous propose qu'on prenne trente minutes pour regarder ça de près, ça vous irait ?",
                [objectionLiee(ID.obDoc)]),
            etape("douleur", "Situation et douleur", 20, ["decouverte"],
                "Comprendre comment le planning est fait et ce qu'il coûte quand tout bouge.",
                ["Le nombre de techniciens et d'agences est connu", "La douleur principale est dite par le prospect",
                 "Le coût d'une journée désorganisée est estimé"],
                ["Comment se passe la planification d'une journée type chez vous ?",
                 "Qu'est-ce qui se passe concrètement quand une urgence arrive ?"],
                "Pour bien comprendre votre organisation, je vais vous poser quelques questions.",
                [objectionLiee(ID.obTableur)]),
            etape("decision", "Impact et décision", 20, ["decouverte"],
                "Chiffrer l'enjeu et savoir qui décide, avec quel budget et pour quand.",
                ["L'enjeu est chiffré en heures ou en euros", "Le décideur final est identifié",
                 "Une échéance est posée"],
                ["Qui d'autre participe à la décision sur un outil comme celui-ci ?",
                 "Qu'est-ce qui se passe si rien ne change d'ici l'hiver ?"],
                "Si je résume ce que vous me dites, chaque urgence vous coûte des heures : regardons ce que ça représente.",
                [objectionLiee(ID.obDecideur)]),
            etape("demonstration", "Démonstration ciblée", 20, ["demo"],
                "Montrer Tramelys sur les cas réels du prospect et faire valider chaque gain.",
                ["Les cas du prospect ont été montrés", "Le décideur a validé au moins un gain",
                 "Des techniciens référents sont prêts à tester"],
                ["Sur ce que vous venez de voir, qu'est-ce qui changerait le plus votre quotidien ?",
                 "Qui, parmi vos techniciens, pourrait tester l'application pendant deux semaines ?"],
                "Je vous propose de partir d'une de vos journées de la semaine dernière.",
                [objectionLiee(ID.obAdoption)]),
            etape("proposition", "Proposition chiffrée", 15, ["suivi", "negociation"],
                "Présenter une proposition reliée au gain chiffré et lever les derniers freins.",
                ["La proposition est reliée au gain chiffré", "Les freins restants sont listés"],
                ["Qu'est-ce qui vous empêcherait de dire oui aujourd'hui ?",
                 "Comment votre directeur financier va-t-il regarder ce chiffre ?"],
                "Je vous propose de reprendre ensemble le gain que vous avez chiffré.",
                [objectionLiee(ID.obPrix)]),
            etape("engagement", "Engagement et signature", 15, ["closing", "negociation"],
                "Obtenir une décision claire, une date de signature et un plan de démarrage.",
                ["Une date de signature est fixée", "Le plan de démarrage est validé"],
                ["Qu'est-ce qu'il vous faut pour signer d'ici la fin du mois ?",
                 "Qui lance le démarrage de votre côté ?"],
                "Il reste à fixer la date de démarrage : on la cale ensemble ?",
                [objectionLiee(ID.obTiming)])
        ];
    }

    function etapesGrandsComptes() {
        return [
            etape("enjeux", "Enjeux chiffrés", 20, ["decouverte"],
                "Faire chiffrer par le prospect le gain attendu, agence par agence.",
                ["Le gain attendu est chiffré par le prospect", "Les agences concernées sont listées"],
                ["Quel indicateur voulez-vous voir bouger, et de combien ?",
                 "Combien d'interventions par jour sont replanifiées aujourd'hui ?"],
                "Avant de parler de solution, j'aimerais comprendre vos chiffres.", []),
            etape("acteurs", "Cartographie des décideurs", 20, ["decouverte", "suivi"],
                "Identifier l'acheteur économique, les prescripteurs et un champion interne.",
                ["L'acheteur économique est identifié", "Un champion porte le projet en interne"],
                ["Qui signe un engagement de ce montant chez vous ?",
                 "Qui, en interne, a le plus à gagner à ce projet ?"],
                "Pour ne perdre le temps de personne, parlons de la façon dont vous décidez.",
                [objectionLiee(ID.obDecideur)]),
            etape("pilote", "Preuve de valeur", 25, ["demo"],
                "Proposer un pilote sur une agence, avec des critères de réussite écrits.",
                ["Les critères de réussite du pilote sont écrits", "L'agence pilote est choisie"],
                ["Qu'est-ce qui devra être vrai au bout de six semaines pour étendre ?",
                 "Quelle agence serait la plus parlante pour un pilote ?"],
                "Plutôt que de vous convaincre, je vous propose de le mesurer sur une agence.",
                [objectionLiee(ID.obGmao)]),
            etape("processus", "Processus d'achat", 15, ["suivi", "negociation"],
                "Connaître chaque étape jusqu'à la signature : achats, DSI, juridique.",
                ["Les étapes d'achat sont datées", "La DSI a validé la sécurité"],
                ["Quelles sont les étapes entre le pilote réussi et la signature ?",
                 "Qui, à la DSI, doit valider l'hébergement des données ?"],
                "Regardons ensemble le chemin jusqu'à la signature.", []),
            etape("accord", "Accord et déploiement", 20, ["closing", "negociation"],
                "Signer le contrat cadre et dater le déploiement agence par agence.",
                ["Le contrat cadre est signé", "Le calendrier de déploiement est validé"],
                ["Quelle agence démarre en premier après le pilote ?",
                 "Qui pilote le déploiement de votre côté ?"],
                "Il ne reste qu'à fixer l'ordre des agences.", [])
        ];
    }

    function frameworks(cal) {
        return [
            {
                id: ID.cycle,
                nom: "Cycle de vente Tramelys",
                description: "Le cycle de l'équipe, de la première accroche à la signature, avec les questions " +
                    "et les critères de sortie de chaque étape.",
                methode: "bant",
                etapes: etapesCycle(),
                actif: true,
                parDefaut: true,
                creeLe: cal.calendaire(-75, 9),
                majLe: cal.calendaire(-21, 16),
                partScore: 30
            },
            {
                id: ID.grandsComptes,
                nom: "Grands comptes multi-agences",
                description: "Pour les groupes de plus de 100 techniciens : plusieurs décideurs, un processus " +
                    "d'achat et une preuve de valeur avant l'engagement.",
                methode: "meddic",
                etapes: etapesGrandsComptes(),
                actif: true,
                parDefaut: false,
                creeLe: cal.calendaire(-60, 10),
                majLe: cal.calendaire(-30, 11),
                partScore: 40
            }
        ];
    }

    // ---- Favourite questions ----

    function questionsFavorites(cal) {
        var cree = cal.calendaire(-70, 8);
        var liste = [
            ["qf_j4k8m2n6p1rs", "Comment se passe une journée type de planification chez vous ?", "situation"],
            ["qf_w7x3c9v5b2nt", "Combien de techniciens et d'agences gérez-vous ?", "situation"],
            ["qf_e2r6t8y4u1ia", "Qu'est-ce qui se passe quand une urgence tombe en pleine journée ?", "probleme"],
            ["qf_a9s3d7f1g5hb", "Combien de temps votre équipe passe-t-elle à refaire le planning ?", "impact"],
            ["qf_z6x2c8v4b9mc", "Qu'est-ce que ça vous coûte si rien ne change d'ici l'hiver ?", "impact"],
            ["qf_q1w5e9r3t7yd", "Avez-vous prévu un budget pour ce sujet cette année ?", "budget"],
            ["qf_l8k4j2h6g3fe", "Qui d'autre participe à la décision ?", "decision"],
            ["qf_p5o9i3u7y2tf", "Pour quand aimeriez-vous que ce soit en place ?", "echeance"]
        ];
        return liste.map(function (q) {
            return { id: q[0], texte: q[1], categorie: q[2], creeLe: cree, majLe: cree };
        });
    }

    // ---- Contacts ----

    function contact(champs) {
        var c = {
            id: "", prenom: "", nom: "", poste: "", societe: "", email: "", tel: "", linkedin: "",
            profilClientId: "", etape: "nouveau", valeur: 0, probabilite: 10, source: "", tags: [],
            notes: "", champs: { budget: "", decideur: "", echeance: "", douleur: "" }, creeLe: "", majLe: ""
        };
        Object.keys(champs).forEach(function (cle) { c[cle] = champs[cle]; });
        return c;
    }

    function qualif(item, nom, valeur, preuve, date, appelId, source) {
        var q = { item: item, nom: nom, valeur: valeur, preuve: preuve, date: date, source: source };
        if (appelId) q.appelId = appelId;
        return q;
    }

    // The annual value of a deal: 39 € per technician and per month.
    function valeurAnnuelle(techniciens) {
        return techniciens * 39 * 12;
    }

    function contacts(cal, s) {
        return [
            contact({
                id: ID.nadia, prenom: PRENOM_PROSPECT, nom: "Ferrand", poste: "Directrice des opérations",
                societe: "Thermivo Services", email: "nadia.ferrand@thermivo.fr", tel: "04 72 18 36 90",
                linkedin: "https://www.linkedin.com/in/nadia-ferrand-thermivo", profilClientId: ID.exploitation,
                etape: "contacte", valeur: valeurAnnuelle(40), probabilite: 15, source: "LinkedIn",
                tags: ["Chauffage", "Lyon"],
                notes: "Trois agences autour de Lyon, 40 techniciens. A réagi à notre publication sur la saison de chauffe.",
                prochaineAction: { texte: "Appel de découverte", echeance: cal.jour(1) },
                champs: { budget: "", decideur: "", echeance: "",
                          douleur: "Le planning est refait à la main à chaque urgence" },
                creeLe: cal.instant(-9, 9, 12), majLe: cal.instant(-3, 14, 5),
                qualification: [
                    qualif("besoin", "Besoin", "Planning refait à la main à chaque urgence, 40 techniciens",
                        "« Dès qu'il y a une urgence, tout est à refaire à la main » (message LinkedIn)",
                        cal.instant(-4, 10, 30), null, "main")
                ],
                etapeDepuis: cal.instant(-3, 14, 5)
            }),
            contact({
                id: ID.thomas, prenom: "Thomas", nom: "Girardin", poste: "Responsable d'exploitation",
                societe: "Ascenseurs Dumayet", email: "t.girardin@ascenseurs-dumayet.fr", tel: "01 45 62 08 17",
                profilClientId: ID.exploitation, etape: "decouverte", valeur: valeurAnnuelle(60), probabilite: 25,
                source: "Prospection téléphonique", tags: ["Ascenseurs", "Île-de-France"],
                notes: "60 techniciens, astreintes 24 h sur 24. Son adjoint Hugo participera à la découverte.",
                prochaineAction: { texte: "Appel de découverte avec Thomas et son adjoint", echeance: cal.jour(2) },
                champs: { budget: "", decideur: "Thomas valide, la direction générale signe", echeance: "",
                          douleur: "Les astreintes de nuit désorganisent le planning du lendemain" },
                creeLe: cal.instant(-16, 8, 40), majLe: cal.instant(-4, 15, 20),
                registre: { valeur: "vous", confiance: 0.92, le: cal.instant(-4, 14, 10),
                            appelId: ID.apGirardinProspection },
                relance: s.girardin,
                etapeDepuis: cal.instant(-4, 15, 20)
            }),
            contact({
                id: ID.sandrine, prenom: "Sandrine", nom: "Aubert", poste: "Directrice générale",
                societe: "Aubert Climatisation", email: "sandrine@aubert-clim.fr", tel: "04 94 27 51 63",
                profilClientId: ID.artisan, etape: "demo", valeur: valeurAnnuelle(18), probabilite: 35,
                source: "Recommandation", tags: ["Climatisation", "Var"],
                notes: "Entreprise familiale, 18 techniciens. Recommandée par un client. Pic d'activité en été.",
                prochaineAction: { texte: "Démo sur les plannings de juillet", echeance: cal.jour(2) },
                champs: { budget: "Autour de 700 € par mois, à confirmer", decideur: "Sandrine, seule",
                          echeance: "Avant la prochaine saison de climatisation",
                          douleur: "Passe ses soirées à refaire le planning" },
                creeLe: cal.instant(-20, 9, 0), majLe: cal.instant(-9, 11, 45),
                qualification: [
                    qualif("besoin", "Besoin", "Passe ses soirées à refaire le planning en été",
                        "« Je refais le planning tous les soirs en juillet »", cal.instant(-12, 9, 30),
                        ID.apAubertDecouverte, "analyse"),
                    qualif("decideur", "Décideur", "Sandrine décide seule", "« C'est moi qui décide, c'est ma boîte »",
                        cal.instant(-12, 9, 30), ID.apAubertDecouverte, "analyse"),
                    qualif("temps_planning", "Temps du dirigeant sur le planning", "Environ 8 heures par semaine en été",
                        "« Huit heures par semaine, facilement »", cal.instant(-12, 9, 30), ID.apAubertDecouverte, "analyse")
                ],
                relance: s.aubert,
                registre: { valeur: "vous", confiance: 0.88, le: cal.instant(-12, 9, 0),
                            appelId: ID.apAubertDecouverte },
                profilAcheteur: { levier: "confort", second: "securite",
                                  preuve: "« Je veux juste arrêter de faire ça le soir »", date: cal.instant(-12, 9, 30),
                                  appelId: ID.apAubertDecouverte, source: "analyse" },
                etapeDepuis: cal.instant(-12, 10, 0)
            }),
            contact({
                id: ID.karim, prenom: "Karim", nom: "Bensalem", poste: "Directeur technique",
                societe: "Groupe Vélarne Sécurité", email: "k.bensalem@velarne-securite.fr", tel: "03 20 55 74 12",
                linkedin: "https://www.linkedin.com/in/karim-bensalem-velarne", profilClientId: ID.exploitation,
                etape: "proposition", valeur: valeurAnnuelle(180), probabilite: 55, source: "Salon Expoprotection",
                tags: ["Sécurité incendie", "Grand compte"],
                notes: "180 techniciens sur 7 agences. Pilote proposé sur l'agence de Lille. Achats et DSI dans la boucle.",
                prochaineAction: { texte: "Relancer sur la proposition de pilote", echeance: cal.jour(3) },
                champs: { budget: "Enveloppe pilote validée, déploiement à chiffrer",
                          decideur: "Directeur général, après avis des achats et de la DSI",
                          echeance: "Pilote à lancer avant la fin du trimestre",
                          douleur: "Les délais contractuels des vérifications ne sont pas tenus" },
                creeLe: cal.instant(-22, 10, 15), majLe: cal.instant(-3, 16, 30),
                qualification: [
                    qualif("acheteur", "Acheteur économique", "Le directeur général, sur avis des achats",
                        "« Au-dessus de 50 000 euros, c'est le DG qui signe »", cal.instant(-15, 10, 0),
                        ID.apBensalemDecouverte, "analyse"),
                    qualif("metriques", "Métriques", "Délais de vérification tenus à 82 %, objectif 95 %",
                        "« On est à 82 % de délais tenus, il nous faut 95 »", cal.instant(-15, 10, 0),
                        ID.apBensalemDecouverte, "analyse")
                ],
                relance: s.bensalem,
                registre: { valeur: "vous", confiance: 0.95, le: cal.instant(-6, 13, 0),
                            appelId: ID.apBensalemDemo },
                profilAcheteur: { levier: "securite", second: "argent",
                                  preuve: "« Je ne peux pas me permettre un déploiement raté sur sept agences »",
                                  date: cal.instant(-6, 13, 40), appelId: ID.apBensalemDemo, source: "analyse" },
                etapeDepuis: cal.instant(-5, 9, 0),
                ficheEntreprise: {
                    site: "https://www.velarne-securite.fr",
                    secteur: "Sécurité incendie et désenfumage",
                    taille: "180 techniciens, 7 agences",
                    activite: "Installation et vérification périodique des équipements de sécurité incendie pour " +
                        "les bâtiments tertiaires et industriels.",
                    contexte: "Le groupe a racheté deux entreprises régionales en deux ans et harmonise ses outils.",
                    actualites: [
                        { texte: "Ouverture d'une septième agence à Reims", date: "Cette année" }
                    ],
                    parIA: ["activite", "contexte"],
                    source: "https://www.velarne-securite.fr",
                    lueLe: cal.instant(-22, 10, 20),
                    propositions: {},
                    ignorees: {}
                }
            }),
            contact({
                id: ID.elodie, prenom: "Élodie", nom: "Marchal", poste: "Gérante",
                societe: "Marchal Plomberie Chauffage", email: "elodie.marchal@marchal-pc.fr", tel: "06 71 42 93 58",
                profilClientId: ID.artisan, etape: "negociation", valeur: valeurAnnuelle(12), probabilite: 70,
                source: "Site web", tags: ["Chauffage", "Nantes"],
                notes: "12 techniciens, veut passer à 15 l'an prochain. Sensible au prix, demande un engagement mensuel.",
                prochaineAction: { texte: "Envoyer le bon de commande avec le premier mois offert",
                                   echeance: cal.jour(1) },
                champs: { budget: "Environ 450 € par mois", decideur: "Élodie, avec son associé pour le contrat",
                          echeance: "Démarrage au début du mois prochain",
                          douleur: "Entretiens annuels oubliés, clients perdus" },
                creeLe: cal.instant(-14, 11, 0), majLe: cal.instant(-1, 16, 10),
                qualification: [
                    qualif("budget", "Budget", "Environ 450 € par mois", "« On peut mettre 450 euros par mois »",
                        cal.instant(-1, 15, 40), ID.apMarchalNegociation, "analyse"),
                    qualif("besoin", "Besoin", "Ne plus oublier d'entretiens annuels",
                        "« On a perdu deux clients l'an dernier pour des entretiens oubliés »",
                        cal.instant(-10, 10, 20), ID.apMarchalDemo, "analyse")
                ],
                registre: { valeur: "vous", confiance: 0.9, le: cal.instant(-1, 15, 0),
                            appelId: ID.apMarchalNegociation },
                profilAcheteur: { levier: "argent", second: "confort",
                                  preuve: "« Si c'est rentabilisé en trois mois, je signe »",
                                  date: cal.instant(-1, 15, 40), appelId: ID.apMarchalNegociation, source: "analyse" },
                etapeDepuis: cal.instant(-10, 11, 0)
            }),
            contact({
                id: ID.philippe, prenom: "Philippe", nom: "Rocheteau", poste: "Directeur d'agence",
                societe: "Kervadec Maintenance", email: "p.rocheteau@kervadec-maintenance.fr", tel: "02 98 44 61 30",
                profilClientId: ID.exploitation, etape: "gagne", valeur: valeurAnnuelle(45), probabilite: 100,
                source: "Recommandation", tags: ["Chauffage", "Bretagne", "Client"],
                notes: "45 techniciens sur trois agences. Démarrage par l'agence de Brest.",
                prochaineAction: { texte: "Point de démarrage avec l'équipe planning", echeance: cal.jour(4) },
                champs: { budget: "21 000 € par an validés", decideur: "Philippe, avec le président pour la signature",
                          echeance: "Démarrage à Brest ce mois-ci",
                          douleur: "Deux assistantes à temps plein sur le planning" },
                creeLe: cal.instant(-27, 9, 30), majLe: cal.instant(-8, 17, 0),
                qualification: [
                    qualif("budget", "Budget", "21 000 € par an", "« On a 21 000 euros de budget cette année »",
                        cal.instant(-24, 10, 0), ID.apRocheteauDecouverte, "analyse"),
                    qualif("decideur", "Décideur", "Philippe, signature du président",
                        "« Je porte le dossier, le président signe »", cal.instant(-24, 10, 0),
                        ID.apRocheteauDecouverte, "analyse"),
                    qualif("techniciens", "Nombre de techniciens terrain", "45 techniciens", "« On est 45 sur la route »",
                        cal.instant(-24, 10, 0), ID.apRocheteauDecouverte, "analyse")
                ],
                issueLe: cal.instant(-8, 16, 0),
                issueVue: ID.apRocheteauClosing,
                etapeAvantIssue: "negociation",
                relance: s.rocheteau,
                registre: { valeur: "vous", confiance: 0.97, le: cal.instant(-8, 9, 0),
                            appelId: ID.apRocheteauClosing },
                etapeDepuis: cal.instant(-8, 16, 0)
            }),
            contact({
                id: ID.laure, prenom: "Laure", nom: "Demarez", poste: "Responsable SAV",
                societe: "Orvanne Équipements", email: "laure.demarez@orvanne.fr", tel: "03 88 29 47 05",
                profilClientId: ID.fabricant, etape: "perdu", valeur: valeurAnnuelle(30), probabilite: 0,
                source: "Webinaire", tags: ["Fabricant", "Alsace"],
                notes: "Fabricant de fours professionnels, 30 techniciens SAV. La DSI a préféré faire évoluer l'outil interne.",
                champs: { budget: "Pas de budget dédié cette année", decideur: "DSI et direction industrielle",
                          echeance: "", douleur: "Techniciens qui partent sans la bonne pièce" },
                creeLe: cal.instant(-23, 14, 0), majLe: cal.instant(-13, 10, 0),
                raisonPerte: "La DSI fait évoluer l'outil interne relié à l'ERP",
                issueLe: cal.instant(-13, 10, 0),
                etapeAvantIssue: "decouverte",
                relance: s.demarez,
                etapeDepuis: cal.instant(-13, 10, 0)
            }),
            contact({
                id: ID.vincent, prenom: "Vincent", nom: "Lhomme", poste: "Dirigeant",
                societe: "Lhomme Électricité", email: "vincent@lhomme-elec.fr", tel: "06 12 87 45 90",
                profilClientId: ID.artisan, etape: "sommeil", valeur: valeurAnnuelle(8), probabilite: 0,
                source: "Prospection téléphonique", tags: ["Électricité"],
                notes: "8 techniciens. Intéressé mais débordé : à rappeler après la saison de chauffe.",
                prochaineAction: { texte: "Reprendre contact après la saison de chauffe", echeance: cal.jour(40) },
                creeLe: cal.calendaire(-62, 9), majLe: cal.calendaire(-20, 11),
                registre: { force: "tu" },
                etapeAvantSommeil: "contacte",
                sommeilLe: cal.calendaire(-20, 11),
                etapeDepuis: cal.calendaire(-20, 11)
            }),
            contact({
                id: ID.claire, prenom: "Claire", nom: "Vasseur", poste: "Responsable planification",
                societe: "Brissac Propreté Industrielle", email: "c.vasseur@brissac-proprete.fr", tel: "02 35 71 26 84",
                etape: "nouveau", valeur: 0, probabilite: 10, source: "Salon des services à l'industrie",
                tags: ["Propreté"],
                notes: "Rencontrée au salon : 70 agents sur sites, plannings à la semaine.",
                prochaineAction: { texte: "Premier appel", echeance: cal.jour(0) },
                creeLe: cal.instant(-2, 16, 0), majLe: cal.instant(-2, 16, 0)
            }),
            contact({
                id: ID.antoine, prenom: "Antoine", nom: "Perrin", poste: "Directeur des opérations",
                societe: "Énergies Castelnau", email: "antoine.perrin@energies-castelnau.fr", tel: "05 61 38 92 47",
                profilClientId: ID.exploitation, etape: "nouveau", valeur: valeurAnnuelle(35), probabilite: 10,
                source: "Site web : demande de démo", tags: ["Chauffage", "Toulouse"],
                notes: "Demande de démo depuis le site : « 35 techniciens, on cherche à sortir du tableur ».",
                prochaineAction: { texte: "Rappeler suite à la demande de démo", echeance: cal.jour(-1) },
                creeLe: cal.instant(-1, 8, 20), majLe: cal.instant(-1, 8, 20)
            }),
            contact({
                id: ID.mathieu, prenom: "Mathieu", nom: "Caron", poste: "Chef du service maintenance",
                societe: "Chauffage Delattre Nord", email: "m.caron@delattre-nord.fr", tel: "03 27 64 18 52",
                profilClientId: ID.exploitation, etape: "contacte", valeur: valeurAnnuelle(20), probabilite: 15,
                source: "Prospection téléphonique", tags: ["Chauffage", "Hauts-de-France"],
                notes: "20 techniciens. Vient de changer de GMAO, pas prêt à changer d'outil avant l'été.",
                prochaineAction: { texte: "Relancer avec le guide sur les urgences", echeance: cal.jour(4) },
                champs: { budget: "", decideur: "Le directeur général", echeance: "Pas avant l'été",
                          douleur: "" },
                creeLe: cal.instant(-5, 9, 0), majLe: cal.instant(-2, 11, 0),
                relance: s.caron,
                registre: { valeur: "vous", confiance: 0.85, le: cal.instant(-2, 10, 0),
                            appelId: ID.apCaronProspection },
                etapeDepuis: cal.instant(-2, 11, 0)
            })
        ];
    }

    // ---- Follow-up sequences of the contacts ----

    function etapeRelance(champs) {
        var e = { id: "", date: "", jour: 1, canal: "email", objet: "", message: "", raison: "", statut: "a_venir" };
        Object.keys(champs).forEach(function (cle) { e[cle] = champs[cle]; });
        return e;
    }

    function sequences(cal, inter) {
        return {
            girardin: {
                etapes: [
                    etapeRelance({ id: "r1", date: cal.jour(-3), jour: 1, objet: "Notre échange et le rendez-vous de découverte",
                        message: "Bonjour Thomas,\n\nMerci pour votre temps hier. Comme convenu, je vous envoie " +
                            "l'invitation pour notre découverte avec Hugo, le " + cal.libelle(2) + ".\n\nBonne journée,\nJulien",
                        raison: "Récapituler l'appel et envoyer l'invitation", statut: "envoyee",
                        envoyeeLe: cal.instant(-3, 8, 10), canalEnvoi: "email", interactionId: inter.girardinRecap,
                        motif: "j1", ecriteLe: cal.instant(-4, 15, 30) }),
                    etapeRelance({ id: "r2", date: cal.jour(1), jour: 5, objet: "Notre rendez-vous de demain",
                        message: "Bonjour Thomas,\n\nJe vous confirme notre rendez-vous de demain avec Hugo. " +
                            "Si vous le pouvez, gardez sous la main le planning d'une semaine d'astreinte : on " +
                            "partira de là.\n\nÀ demain,\nJulien",
                        raison: "Confirmer la découverte la veille", motif: "confirmation",
                        ecriteLe: cal.instant(-4, 15, 30) })
                ],
                note: "Découverte fixée, confirmer la veille.",
                source: "analyse", preparee: "", dateAppel: cal.jour(-4),
                appelId: ID.apGirardinProspection, statut: "active", activeLe: cal.instant(-4, 15, 30),
                version: 2, puisTousLes: 90
            },
            aubert: {
                etapes: [
                    etapeRelance({ id: "r1", date: cal.jour(-11), jour: 1, objet: "Le cas client dont je vous ai parlé",
                        message: "Bonjour Sandrine,\n\nMerci pour notre échange. Voici le cas d'une entreprise de " +
                            "climatisation qui a récupéré ses soirées en pleine saison.\n\nBelle journée,\nJulien",
                        raison: "Envoyer le cas client promis", statut: "envoyee",
                        envoyeeLe: cal.instant(-11, 7, 45), canalEnvoi: "email", interactionId: inter.aubertCas,
                        motif: "j1" }),
                    etapeRelance({ id: "r2", date: cal.jour(-9), jour: 3, canal: "copier",
                        objet: "", message: "Bonjour Sandrine, avez-vous pu regarder le cas client ? Je peux vous " +
                            "montrer la même chose sur vos plannings de juillet.",
                        raison: "Proposer la démo", motif: "j3" })
                ],
                note: "", source: "analyse", preparee: "", dateAppel: cal.jour(-12),
                appelId: ID.apAubertDecouverte, statut: "arretee", activeLe: cal.instant(-12, 12, 0),
                arreteeLe: cal.instant(-9, 11, 45), raisonArret: "reponse", version: 2,
                reponse: { type: "interesse", le: cal.instant(-9, 11, 45) }
            },
            bensalem: {
                etapes: [
                    etapeRelance({ id: "r1", date: cal.jour(-5), jour: 1, objet: "Proposition de pilote à Lille",
                        message: "Bonjour Karim,\n\nComme convenu, voici la proposition de pilote sur l'agence " +
                            "de Lille, avec les trois critères de réussite que nous avons écrits ensemble.\n\n" +
                            "Bien cordialement,\nJulien",
                        raison: "Envoyer la proposition de pilote", statut: "envoyee",
                        envoyeeLe: cal.instant(-5, 8, 30), canalEnvoi: "email", interactionId: inter.bensalemPilote,
                        motif: "j1" }),
                    etapeRelance({ id: "r2", date: cal.jour(1), jour: 7, objet: "Pilote de Lille : les questions des achats",
                        message: "Bonjour Karim,\n\nAvez-vous pu présenter le pilote aux achats ? Je peux leur " +
                            "envoyer directement notre dossier sécurité et le modèle de contrat.\n\nBien cordialement,\nJulien",
                        raison: "Débloquer l'étape des achats", motif: "j7" }),
                    etapeRelance({ id: "r3", date: cal.jour(6), jour: 14, objet: "", message: "",
                        raison: "Point d'étape avant la fin du trimestre", motif: "j14" })
                ],
                note: "Grand compte : rester sur la preuve de valeur.", source: "analyse", preparee: "",
                dateAppel: cal.jour(-6), appelId: ID.apBensalemDemo, statut: "active",
                activeLe: cal.instant(-6, 15, 0), version: 2, puisTousLes: 90
            },
            rocheteau: {
                etapes: [
                    etapeRelance({ id: "r1", date: cal.jour(-7), jour: 1, objet: "Bienvenue chez Tramelys",
                        message: "Bonjour Philippe,\n\nMerci pour votre confiance. Vous recevrez demain l'invitation " +
                            "au point de démarrage avec votre équipe planning.\n\nÀ très vite,\nJulien",
                        raison: "Remercier après la signature", statut: "envoyee",
                        envoyeeLe: cal.instant(-7, 8, 0), canalEnvoi: "email", interactionId: inter.rocheteauMerci,
                        motif: "remerciement" })
                ],
                note: "", source: "analyse", preparee: "", dateAppel: cal.jour(-8), issue: "gagne",
                appelId: ID.apRocheteauClosing, statut: "terminee", activeLe: cal.instant(-8, 16, 30),
                termineeLe: cal.instant(-7, 8, 0), version: 2
            },
            demarez: {
                etapes: [
                    etapeRelance({ id: "r1", date: cal.jour(-19), jour: 1, objet: "Notre échange sur le SAV",
                        message: "Bonjour Laure,\n\nMerci pour notre échange. Voici le guide dont je vous ai parlé " +
                            "sur la réparation au premier passage.\n\nBien cordialement,\nJulien",
                        raison: "Envoyer le guide promis", statut: "envoyee",
                        envoyeeLe: cal.instant(-19, 8, 15), canalEnvoi: "email", motif: "j1" }),
                    etapeRelance({ id: "r2", date: cal.jour(-15), jour: 7, objet: "Un échange avec votre DSI ?",
                        message: "Bonjour Laure,\n\nSeriez-vous d'accord pour un échange de 30 minutes avec votre " +
                            "DSI sur le lien avec votre ERP ?\n\nBien cordialement,\nJulien",
                        raison: "Faire entrer la DSI dans la discussion", statut: "envoyee",
                        envoyeeLe: cal.instant(-15, 8, 5), canalEnvoi: "email", motif: "j7" }),
                    etapeRelance({ id: "r3", date: cal.jour(-9), jour: 14, objet: "", message: "",
                        raison: "Dernière relance", motif: "derniere" })
                ],
                note: "", source: "analyse", preparee: "", dateAppel: cal.jour(-20), issue: "perdu",
                appelId: ID.apDemarezDecouverte, statut: "arretee", activeLe: cal.instant(-20, 15, 0),
                arreteeLe: cal.instant(-13, 10, 0), raisonArret: "perdu", version: 2
            },
            caron: {
                etapes: [
                    etapeRelance({ id: "r1", date: cal.jour(-1), jour: 1, objet: "Le guide des urgences en saison de chauffe",
                        message: "Bonjour Mathieu,\n\nMerci pour votre accueil au téléphone. Comme promis, voici " +
                            "notre guide pour tenir les délais quand les pannes s'enchaînent.\n\nBonne journée,\nJulien",
                        raison: "Envoyer le guide promis", statut: "envoyee",
                        envoyeeLe: cal.instant(-1, 8, 20), canalEnvoi: "email", interactionId: inter.caronGuide,
                        motif: "j1", ecriteLe: cal.instant(-2, 11, 0) }),
                    etapeRelance({ id: "r2", date: cal.jour(0), jour: 2, canal: "copier", objet: "",
                        message: "Bonjour Mathieu, avez-vous pu jeter un œil au guide ? La règle n° 4 sur les " +
                            "astreintes devrait vous parler.",
                        raison: "Vérifier que le guide a été lu", motif: "j2", ecriteLe: cal.instant(-2, 11, 0) }),
                    etapeRelance({ id: "r3", date: cal.jour(4), jour: 7, objet: "Un cas proche du vôtre",
                        message: "Bonjour Mathieu,\n\nUne entreprise de chauffage de 20 techniciens a branché " +
                            "Tramelys sur sa GMAO en trois semaines. Voulez-vous que je vous montre comment ?\n\n" +
                            "Bonne journée,\nJulien",
                        raison: "Répondre à la crainte du changement d'outil", motif: "j7",
                        ecriteLe: cal.instant(-2, 11, 0) }),
                    etapeRelance({ id: "r4", date: cal.jour(14), jour: 21, objet: "", message: "",
                        raison: "Reprendre contact avant l'été", motif: "j21" })
                ],
                note: "Pas prêt avant l'été : rester utile sans insister.", source: "analyse", preparee: "",
                dateAppel: cal.jour(-2), appelId: ID.apCaronProspection, statut: "active",
                activeLe: cal.instant(-2, 11, 0), version: 2, puisTousLes: 90
            }
        };
    }

    // ---- Logged exchanges ----

    // Identifiers of the exchanges that follow-up steps point to.
    var INTER = {
        girardinRecap: "in_g4r7c2p9x5ka",
        aubertCas: "in_a2u8c5s1k7lb",
        bensalemPilote: "in_b6p3l9t4e8mc",
        rocheteauMerci: "in_r9m4c7e2t5nd",
        caronGuide: "in_c1g5u8d3e6oe"
    };

    function interaction(id, contactId, type, date, titre, resume, appelId) {
        var i = { id: id, contactId: contactId, type: type, date: date, titre: titre, resume: resume };
        if (appelId) i.appelId = appelId;
        i.creeLe = date;
        i.majLe = date;
        return i;
    }

    function interactions(cal, appels) {
        // One "appel" entry per call, carrying its analysis summary.
        var liste = appels.map(function (a, n) {
            var titres = {
                prospection: "Appel de prospection", decouverte: "Appel de découverte", demo: "Démo",
                closing: "Appel de closing", negociation: "Négociation", suivi: "Appel de suivi"
            };
            return interaction("in_ap" + ("0" + (n + 1)).slice(-2) + "x7k2m9q4", a.contactId, "appel", a.debut,
                titres[a.type] || "Appel", a.analyse.crm.resumeInteraction, a.id);
        });
        return liste.concat([
            interaction("in_n1l7k3d9w2ra", ID.nadia, "note", cal.instant(-4, 10, 30), "Message LinkedIn",
                "A réagi à notre publication sur la saison de chauffe : « Dès qu'il y a une urgence, tout est à " +
                "refaire à la main ». Trois agences, 40 techniciens."),
            interaction("in_n5e8m2a6i4sb", ID.nadia, "email", cal.instant(-3, 14, 5), "Prise de rendez-vous",
                "Nadia accepte un appel de découverte de 30 minutes."),
            interaction(INTER.girardinRecap, ID.thomas, "email", cal.instant(-3, 8, 10),
                "Relance : notre échange et le rendez-vous de découverte",
                "Récapitulatif de l'appel et invitation à la découverte avec Hugo."),
            interaction(INTER.aubertCas, ID.sandrine, "email", cal.instant(-11, 7, 45),
                "Relance : le cas client dont je vous ai parlé", "Envoi du cas client d'une entreprise de climatisation."),
            interaction("in_s3r6p1y8e4tc", ID.sandrine, "email", cal.instant(-9, 11, 45), "Réponse de Sandrine",
                "Intéressée, veut voir la démo sur ses plannings de juillet."),
            interaction(INTER.bensalemPilote, ID.karim, "email", cal.instant(-5, 8, 30),
                "Relance : proposition de pilote à Lille", "Proposition de pilote de six semaines sur l'agence de Lille."),
            interaction("in_k8a2c4h7t1ud", ID.karim, "rdv", cal.instant(-3, 13, 0), "Réunion avec les achats",
                "Présentation du pilote au responsable des achats. Demande du dossier sécurité pour la DSI."),
            interaction("in_e6t9g3r5l2ve", ID.elodie, "email", cal.instant(-9, 9, 0), "Envoi de la grille tarifaire",
                "Grille tarifaire et conditions d'engagement envoyées après la démo."),
            interaction(INTER.rocheteauMerci, ID.philippe, "email", cal.instant(-7, 8, 0), "Relance : bienvenue chez Tramelys",
                "Remerciement après la signature et annonce du point de démarrage."),
            interaction("in_p2k7o4f9f1wf", ID.philippe, "note", cal.instant(-6, 15, 30), "Bon de commande signé",
                "Bon de commande signé par le président. Démarrage par l'agence de Brest."),
            interaction("in_l4d8r1e6m3xg", ID.laure, "email", cal.instant(-13, 10, 0), "Réponse de Laure",
                "La DSI a décidé de faire évoluer l'outil interne relié à l'ERP. Pas de projet cette année."),
            interaction("in_v7h2s5o9m4yh", ID.vincent, "email", cal.calendaire(-40, 9), "Présentation envoyée",
                "Présentation de Tramelys et grille tarifaire pour 8 techniciens."),
            interaction("in_v3l6n8t2p5zi", ID.vincent, "note", cal.calendaire(-20, 11), "Pas avant la fin de la saison",
                "Débordé par la saison de chauffe. Reprendre contact ensuite."),
            interaction("in_c9s4l1a7o2aj", ID.claire, "note", cal.instant(-2, 16, 0), "Rencontrée au salon",
                "70 agents sur sites industriels, plannings faits à la semaine. Intéressée par le portail client."),
            interaction("in_a5d2m8e3w6bk", ID.antoine, "note", cal.instant(-1, 8, 20), "Demande de démo",
                "Demande de démo depuis le site : 35 techniciens, veut sortir du tableur."),
            interaction(INTER.caronGuide, ID.mathieu, "email", cal.instant(-1, 8, 20),
                "Relance : le guide des urgences en saison de chauffe", "Envoi du guide sur les urgences.")
        ]);
    }

    // ---- The whole state ----

    function etat(maintenant) {
        var cal = new Calendrier(maintenant);
        var cycle = etapesCycle();
        var grandsComptes = etapesGrandsComptes();
        var appels = appelsDemo({ cal: cal, ID: ID, cycle: cycle, grandsComptes: grandsComptes,
                                 PRENOM_COMMERCIAL: PRENOM_COMMERCIAL });
        return {
            version: 2,
            reglages: reglages(),
            entreprise: entreprise(cal),
            profilsClients: profilsClients(cal),
            objections: objections(cal),
            contacts: contacts(cal, sequences(cal, INTER)),
            interactions: interactions(cal, appels),
            appels: appels,
            questionsFavorites: questionsFavorites(cal),
            zivelConversations: [],
            zivelMemoire: [
                "Julien préfère des réponses courtes, en trois points au plus.",
                "Les prospects sont des entreprises de maintenance : parler en techniciens, agences et urgences."
            ],
            zivelMemoireOffres: {},
            frameworks: frameworks(cal),
            objectifs: [],
            briefsAgenda: [],
            frameworkIgnorees: [],
            // The favourite questions are meant to stay a list of their own:
            // the move of favourite questions into the method counts as done.
            migrationProfils: cal.calendaire(-30, 9),
            argumentairesOffres: {},
            offres: [],
            tachesReunion: [],
            choixRendezVous: []
        };
    }

    // ---- The demo call ----

    function tour(locuteur, texte, pauseMs) {
        return { locuteur: locuteur, texte: texte, pauseMs: pauseMs };
    }

    // A discovery call with the demo prospect: the pain, its cost, who decides
    // and by when, then a price objection (the last words of the prospect in
    // the first twelve turns), handled with her own figures, and a demo booked.
    function scenario() {
        var v = "vous";
        var p = "prospect";
        return {
            contactId: ID.nadia,
            type: "decouverte",
            objectif: "Comprendre comment le planning est fait, chiffrer ce que coûtent les urgences et " +
                "obtenir une démo avec le décideur.",
            methode: ID.cycle,
            tours: [
                tour(v, "Bonjour " + PRENOM_PROSPECT + ", " + PRENOM_COMMERCIAL + " de Tramelys. Merci de m'accorder ce " +
                    "temps. Comme convenu, j'aimerais comprendre comment vous organisez les interventions de vos " +
                    "techniciens, et voir ensemble si on peut vous aider. Ça vous va ?", 400),
                tour(p, "Oui, bonjour " + PRENOM_COMMERCIAL + ". Allez-y, j'ai une petite demi-heure.", 900),
                tour(v, "Parfait. Pour commencer, comment se passe la planification d'une journée type chez Thermivo ?", 700),
                tour(p, "On a deux assistantes qui font le planning sur un tableur partagé. Quarante techniciens, " +
                    "trois agences. Et dès qu'il y a une urgence, tout est à refaire à la main.", 1000),
                tour(v, "Et concrètement, qu'est-ce qui se passe quand une urgence arrive en pleine journée ?", 800),
                tour(p, "On perd facilement une heure par technicien certains jours. Les gars se croisent sur la " +
                    "route, et on a des clients qui attendent sans nouvelles.", 1100),
                tour(v, "Une heure par technicien... Qu'est-ce qui se passe si rien ne change d'ici l'hiver ?", 800),
                tour(p, "L'hiver, c'est la saison de chauffe, c'est là qu'on a le plus de contrats d'entretien. Si " +
                    "on continue comme ça, on va encore payer des heures supplémentaires et perdre des clients.", 1000),
                tour(v, "Je comprends. Qui d'autre participe à la décision sur un outil comme celui-ci ?", 800),
                tour(p, "Moi pour l'opérationnel, mais c'est notre directeur financier, Olivier, qui signe " +
                    "au-dessus de dix mille euros.", 900),
                tour(v, "Très clair. Et pour quand aimeriez-vous que ce soit en place ?", 700),
                tour(p, "Idéalement avant la prochaine saison de chauffe. Mais honnêtement, j'ai peur que ce soit trop cher pour une " +
                    "entreprise de notre taille.", 1200),
                tour(v, "C'est une vraie question. Si on reprend votre chiffre : une heure perdue par jour, sur " +
                    "combien de techniciens à peu près ?", 900),
                tour(p, "Disons une vingtaine certains jours. Ça fait vite plus de quatre cents heures par mois.", 1000),
                tour(v, "Tramelys, c'est trente-neuf euros par technicien et par mois. Si on vous rend ne serait-ce " +
                    "qu'un quart de ces heures, l'outil est largement payé. Est-ce que ça vaut le coup de vous le " +
                    "montrer sur vos vrais plannings ?", 900),
                tour(p, "Oui, pourquoi pas. Mais il faudrait qu'Olivier soit là.", 900),
                tour(v, "Bien sûr. Je vous propose une démo de quarante-cinq minutes avec Olivier, la semaine " +
                    "prochaine à dix heures, le jour qui vous arrange ?", 800),
                tour(p, "Mardi dix heures, ça devrait aller pour nous deux. Envoyez-moi l'invitation.", 900)
            ]
        };
    }

    return {
        etat: etat,
        scenario: scenario
    };
})();
