// Calls of the demo workspace, part of "moteur.js" (see "moteur-demo.js").
//
// `appelsDemo(outils)` gives the analysed calls of the demo, oldest first, so
// that the last one is the most recent: a negotiation call of yesterday. Each
// call has its transcript, metrics, in-call helps and an analysis with its six
// dimensions, the method steps it was judged on, objections, key moments,
// questions, next steps, follow-up e-mail, coaching and contact updates.
// `outils` brings the calendar (`cal`), the identifiers (`ID`) and the steps of
// the two sales methods (`cycle`, `grandsComptes`) of the demo.

var appelsDemo = (function () {
    "use strict";

    // ---- Builders ----

    // Transcript lines [speaker, second, words]: each segment lasts as long as
    // its words take to say.
    function transcript(lignes) {
        return lignes.map(function (l, i) {
            var mots = l[2].split(" ").filter(function (m) { return m.length > 0; }).length;
            var debut = l[1] * 1000;
            return { id: "s" + (i + 1), locuteur: l[0], texte: l[2], debutMs: debut,
                     finMs: debut + Math.max(2000, mots * 380) };
        });
    }

    function metriques(dureeSec, partVous, questions, monologue, motsParMinute, interruptions, echanges) {
        return { dureeSec: dureeSec, partVous: partVous, partProspect: 100 - partVous, questionsVous: questions,
                 plusLongMonologueSec: monologue, motsParMinute: motsParMinute, interruptions: interruptions,
                 nbEchanges: echanges };
    }

    // The six dimensions, each [score, comment, evidence].
    function dimensions(d) {
        var r = {};
        ["decouverte", "engagement", "valeur", "ecoute", "objections", "closing"].forEach(function (cle) {
            r[cle] = { score: d[cle][0], commentaire: d[cle][1], preuve: d[cle][2] };
        });
        return r;
    }

    // How a call followed a sales method: one judged step per step of the
    // method that applies to the call type, in the method's order, with the
    // step's own criteria and questions; the method score is the weighted
    // mean of the step scores.
    function methodeSuivie(nom, frameworkId, etapesMethode, type, notes) {
        var etapes = [];
        var somme = 0;
        var poids = 0;
        etapesMethode.forEach(function (e) {
            if (e.typesAppel.indexOf(type) < 0) return;
            var n = notes[e.id];
            etapes.push({
                id: e.id, nom: e.nom, statut: n.statut, score: n.score, commentaire: n.commentaire,
                poids: e.poids, couverte: n.statut !== "non_couvert", preuve: n.preuve,
                criteres: e.criteres.map(function (c, i) { return { texte: c, rempli: n.criteres[i] === true }; }),
                questions: e.questions.map(function (q, i) { return { texte: q, posee: n.questions[i] === true }; })
            });
            somme += n.score * e.poids;
            poids += e.poids;
        });
        return { nom: nom, score: Math.round(somme / poids), frameworkId: frameworkId, etapes: etapes };
    }

    function objectionAnalyse(libelle, categorie, tMs, traitement, reponseDonnee, meilleureReponse, etapeId) {
        var o = { libelle: libelle, categorie: categorie, tMs: tMs, traitement: traitement,
                  reponseDonnee: reponseDonnee, meilleureReponse: meilleureReponse };
        if (etapeId) o.etapeId = etapeId;
        return o;
    }

    function moment(tMs, type, texte) {
        return { tMs: tMs, type: type, texte: texte };
    }

    function questionQuiMarche(question, etapeId, categorie, info, tMs) {
        return { question: question, etapeId: etapeId, categorie: categorie, info: info, tMs: tMs };
    }

    function entendu(item, nom, valeur, preuve) {
        return { item: item, nom: nom, valeur: valeur, preuve: preuve };
    }

    function etapeSuivante(action, responsable, echeance) {
        return { action: action, responsable: responsable, echeance: echeance };
    }

    function analyse(a) {
        var r = {
            score: a.score, verdict: a.verdict, sentiment: a.sentiment, resume: a.resume,
            dimensions: dimensions(a.dimensions), methode: a.methode || { nom: "", etapes: [] },
            objections: a.objections, moments: a.moments, questionsOubliees: a.questionsOubliees,
            questionsQuiMarchent: a.questionsQuiMarchent, prochainesEtapes: a.prochainesEtapes,
            email: a.email, coaching: a.coaching, crm: a.crm
        };
        if (a.qualification) r.qualification = a.qualification;
        if (a.plafonds) r.plafonds = a.plafonds;
        if (a.issue) r.issue = a.issue;
        if (a.relances) r.relances = a.relances;
        if (a.profilAcheteur) r.profilAcheteur = a.profilAcheteur;
        // Shown with the "Analyse de démonstration" chip.
        r.meta = { source: "demo" };
        return r;
    }

    function crm(etapeSuggeree, probabilite, resume, prochaineAction, champs, type) {
        return { etapeSuggeree: etapeSuggeree, probabilite: probabilite, resumeInteraction: resume,
                 prochaineAction: prochaineAction, champs: champs, etapeAppliquee: true, typesCouverts: [type] };
    }

    function champs(budget, decideur, echeance, douleur) {
        return { budget: budget, decideur: decideur, echeance: echeance, douleur: douleur };
    }

    // A finished, analysed call; its optional records are set only when given.
    function appel(a) {
        var debutMs = Date.parse(a.debut);
        var r = {
            id: a.id, contactId: a.contactId, type: a.type, objectif: a.objectif, methode: a.methode,
            langue: "fr", source: a.source || "micro+mac", debut: a.debut, duree: a.duree, statut: "analyse",
            transcript: a.transcript, aides: a.aides || [], detections: a.detections || [],
            metriques: a.metriques, analyse: a.analyse,
            creeLe: a.debut, majLe: new Date(debutMs + (a.duree + 90) * 1000).toISOString(),
            momentsMarques: a.momentsMarques || [], notes: a.notes || []
        };
        if (a.questionsCochees) r.questionsCochees = a.questionsCochees;
        if (a.prochaineEtape) r.prochaineEtape = a.prochaineEtape;
        if (a.etapesCochees) r.etapesCochees = a.etapesCochees;
        r.phases = [{ phase: a.type, tMs: 0 }];
        r.moteurTranscription = "soniox";
        r.modeleAnalyse = "claude-sonnet-5-5";
        if (a.qualification) r.qualification = a.qualification;
        return r;
    }

    // ---- The calls ----

    return function (outils) {
        var cal = outils.cal;
        var ID = outils.ID;
        var cycle = outils.cycle;
        var grandsComptes = outils.grandsComptes;
        var j = outils.PRENOM_COMMERCIAL;
        var V = "vous";
        var P = "prospect";

        var rocheteauDecouverte = appel({
            id: ID.apRocheteauDecouverte, contactId: ID.philippe, type: "decouverte", methode: ID.cycle,
            objectif: "Comprendre l'organisation du planning et chiffrer le coût des urgences.",
            debut: cal.instant(-24, 8, 0), duree: 1620,
            transcript: transcript([
                [V, 5, "Bonjour Philippe, " + j + " de Tramelys. Merci de prendre ce temps. L'idée, c'est de comprendre comment vous organisez vos interventions. Ça vous va ?"],
                [P, 18, "Oui, très bien. On a une demi-heure au plus."],
                [V, 26, "Parfait. Comment se passe la planification d'une journée type chez Kervadec ?"],
                [P, 34, "On est quarante-cinq techniciens sur la route, trois agences. Deux assistantes à temps plein ne font que ça : le planning, les appels clients, les changements."],
                [V, 70, "Et qu'est-ce qui se passe concrètement quand une urgence arrive ?"],
                [P, 78, "Tout saute. Une chaudière en panne chez un client sous contrat, il faut y être dans les quatre heures. Donc on décale trois ou quatre visites et on rappelle tout le monde."],
                [V, 150, "Ça vous arrive combien de fois par jour, en saison ?"],
                [P, 158, "En janvier ? Dix, quinze fois par jour. Les assistantes finissent à vingt heures."],
                [V, 240, "Qu'est-ce que ça vous coûte, d'après vous, sur une saison ?"],
                [P, 250, "Les heures supplémentaires des assistantes, déjà. Et on a perdu un contrat de syndic l'an dernier parce qu'on n'a pas tenu les délais."],
                [V, 520, "Qui d'autre participe à la décision sur un outil comme celui-ci ?"],
                [P, 530, "Je porte le dossier, mais c'est le président qui signe. On a 21 000 euros de budget cette année pour les outils."],
                [V, 900, "Très clair. Je vous propose une démo sur vos plannings de janvier dernier, avec vos assistantes. Qu'en pensez-vous ?"],
                [P, 915, "Oui, faisons ça. Mais je vous préviens, elles sont attachées à leur tableur."],
                [V, 930, "C'est normal. On partira justement de leur tableur pour leur montrer ce qui change pour elles."]
            ]),
            metriques: metriques(1620, 41, 14, 62, 148, 1, 58),
            detections: [{ tMs: 915000, categorie: "besoin", extrait: "elles sont attachées à leur tableur" }],
            momentsMarques: [{ id: "mm1", tMs: 530000, note: "Budget de 21 000 € annoncé" }],
            notes: [{ id: "na1", tMs: 260000, texte: "Contrat de syndic perdu l'an dernier sur un délai non tenu." }],
            questionsCochees: ["qf_j4k8m2n6p1rs", "qf_e2r6t8y4u1ia", "qf_l8k4j2h6g3fe"],
            etapesCochees: ["douleur"],
            prochaineEtape: { texte: "Démo avec les assistantes sur les plannings de janvier", echeance: cal.jour(-20) },
            qualification: [
                { item: "budget", valeur: "21 000 € par an pour les outils", preuve: "On a 21 000 euros de budget cette année pour les outils.", source: "ecoute", tMs: 530000 },
                { item: "decideur", valeur: "Le président signe", preuve: "C'est le président qui signe.", source: "ecoute", tMs: 530000 }
            ],
            analyse: analyse({
                score: 78,
                verdict: "Découverte solide : la douleur et le budget sont chiffrés, la démo est fixée avec les utilisatrices.",
                sentiment: 0.5,
                resume: "Philippe gère 45 techniciens sur trois agences ; deux assistantes font le planning à temps plein et finissent tard en saison. Les urgences (10 à 15 par jour en janvier) désorganisent tout et ont coûté un contrat de syndic. Budget de 21 000 € par an, le président signe. Une démo est fixée avec les assistantes, qui tiennent à leur tableur.",
                dimensions: {
                    decouverte: [82, "Les bonnes questions de situation puis de problème, dans l'ordre.", "Ça vous arrive combien de fois par jour, en saison ?"],
                    engagement: [76, "Philippe parle près de 60 % du temps et donne ses chiffres.", "En janvier ? Dix, quinze fois par jour."],
                    valeur: [70, "Le coût est évoqué mais pas chiffré en heures ou en euros.", "Les heures supplémentaires des assistantes, déjà."],
                    ecoute: [80, "Reformulations courtes et relances sur les chiffres.", "Qu'est-ce que ça vous coûte, d'après vous, sur une saison ?"],
                    objections: [72, "La réticence des assistantes est accueillie sans se défendre.", "On partira justement de leur tableur."],
                    closing: [84, "Une démo précise est proposée et acceptée.", "Oui, faisons ça."]
                },
                methode: methodeSuivie("Cycle de vente Tramelys", ID.cycle, cycle, "decouverte", {
                    douleur: { statut: "solide", score: 85, commentaire: "Organisation, volume d'urgences et conséquences bien établis.",
                               preuve: "On est quarante-cinq techniciens sur la route, trois agences.",
                               criteres: [true, true, true], questions: [true, true] },
                    decision: { statut: "partiel", score: 65, commentaire: "Décideur et budget obtenus, mais pas d'échéance.",
                                preuve: "C'est le président qui signe.", criteres: [false, true, false], questions: [true, false] }
                }),
                objections: [objectionAnalyse("Elles sont attachées à leur tableur.", "besoin", 915000, "oui",
                    "On partira justement de leur tableur pour leur montrer ce qui change pour elles.",
                    "Proposer que l'une des assistantes prépare la journée à rejouer pendant la démo : elle devient actrice du changement.",
                    "decision")],
                moments: [
                    moment(158000, "question_cle", "Dix à quinze urgences par jour en janvier."),
                    moment(250000, "risque", "Un contrat de syndic perdu sur un délai non tenu."),
                    moment(530000, "signal_achat", "Budget de 21 000 € annoncé, le président signe."),
                    moment(915000, "engagement", "Accepte une démo avec les assistantes.")
                ],
                questionsOubliees: ["Pour quand voulez-vous que ce soit en place ?",
                                    "Combien d'heures supplémentaires vos assistantes font-elles en janvier ?"],
                questionsQuiMarchent: [
                    questionQuiMarche("Ça vous arrive combien de fois par jour, en saison ?", "douleur", "douleur",
                        "10 à 15 urgences par jour en janvier", 150000),
                    questionQuiMarche("Qui d'autre participe à la décision sur un outil comme celui-ci ?", "decision", "decideur",
                        "Le président signe, budget de 21 000 €", 520000)
                ],
                qualification: [
                    entendu("budget", "Budget", "21 000 € par an pour les outils", "« On a 21 000 euros de budget cette année pour les outils »"),
                    entendu("decideur", "Décideur", "Philippe porte le dossier, le président signe", "« C'est le président qui signe »"),
                    entendu("besoin", "Besoin", "Replanifier les urgences sans y passer la soirée", "« Les assistantes finissent à vingt heures »")
                ],
                prochainesEtapes: [
                    etapeSuivante("Envoyer l'invitation à la démo avec les assistantes", "vous", "Aujourd'hui"),
                    etapeSuivante("Rassembler deux plannings de janvier", "Philippe", "Avant la démo")
                ],
                email: {
                    objet: "Démo Tramelys sur vos plannings de janvier",
                    corps: "Bonjour Philippe,\n\nMerci pour cet échange. Vous m'avez décrit des journées de janvier à dix ou quinze urgences, et deux assistantes qui finissent à vingt heures.\n\nComme convenu, je vous propose une démo avec elles, en partant de deux de vos plannings de janvier. Je vous envoie l'invitation dans la journée.\n\nBonne journée,\n" + j
                },
                coaching: {
                    pointFort: "Des questions ouvertes qui font parler Philippe de ses chiffres.",
                    aTravailler: "Chiffrer le coût des urgences en heures avant de parler de démo.",
                    conseil: "Au prochain appel, demandez combien d'heures supplémentaires font les assistantes en janvier."
                },
                crm: crm("demo", 35, "Découverte : 45 techniciens, urgences quotidiennes en saison, budget de 21 000 €. Démo fixée avec les assistantes.",
                    "Démo avec les assistantes sur les plannings de janvier",
                    champs("21 000 € par an", "Philippe porte, le président signe", "",
                           "Deux assistantes à temps plein, urgences quotidiennes en saison"), "decouverte"),
                profilAcheteur: { levier: "securite", second: "argent",
                                  preuve: "« On a perdu un contrat de syndic parce qu'on n'a pas tenu les délais »" }
            })
        });

        var demarezDecouverte = appel({
            id: ID.apDemarezDecouverte, contactId: ID.laure, type: "decouverte", methode: "aucune",
            objectif: "Comprendre l'organisation du SAV itinérant.",
            debut: cal.instant(-20, 13, 0), duree: 1380,
            transcript: transcript([
                [V, 4, "Bonjour Laure, " + j + " de Tramelys. Merci d'avoir assisté à notre webinaire. Qu'est-ce qui vous a fait venir ?"],
                [P, 15, "Nos techniciens SAV partent trop souvent sans la bonne pièce. On revient deux fois chez le client."],
                [V, 40, "Ça représente combien d'interventions sur un mois ?"],
                [P, 48, "Je dirais une intervention sur cinq. C'est beaucoup, surtout sous garantie."],
                [V, 120, "Aujourd'hui, comment préparez-vous les tournées ?"],
                [P, 128, "On a un outil interne relié à notre ERP. La DSI l'a développé il y a dix ans."],
                [V, 300, "Et si vous deviez changer quelque chose dans cet outil, qui déciderait ?"],
                [P, 310, "La DSI, clairement. Et la direction industrielle pour le budget."],
                [V, 700, "Je vous montre comment Tramelys associe les pièces à chaque intervention ?"],
                [P, 712, "Pourquoi pas, mais honnêtement, on a déjà un outil interne relié à notre ERP. Je ne sais pas si la DSI voudra en entendre parler."],
                [V, 730, "Je comprends. Je vous envoie un guide sur la réparation au premier passage, et on en reparle ?"],
                [P, 745, "D'accord, envoyez-moi ça."]
            ]),
            metriques: metriques(1380, 52, 9, 95, 156, 2, 41),
            detections: [{ tMs: 712000, categorie: "concurrence", extrait: "on a déjà un outil interne relié à notre ERP" }],
            analyse: analyse({
                score: 58,
                verdict: "Bonne douleur trouvée, mais la DSI n'est pas entrée dans la discussion et l'appel finit sans rendez-vous.",
                sentiment: 0.1,
                resume: "Laure dirige un SAV de 30 techniciens ; une intervention sur cinq demande un second passage faute de pièce. Les tournées sont préparées dans un outil interne relié à l'ERP, que la DSI défend. L'appel se termine sur l'envoi d'un guide, sans rendez-vous.",
                dimensions: {
                    decouverte: [66, "La douleur est trouvée vite, le coût n'est pas chiffré.", "Ça représente combien d'interventions sur un mois ?"],
                    engagement: [58, "Laure répond mais reste prudente.", "Je ne sais pas si la DSI voudra en entendre parler."],
                    valeur: [50, "La valeur n'est pas reliée au coût des seconds passages.", "Je vous montre comment Tramelys associe les pièces à chaque intervention ?"],
                    ecoute: [64, "Laisse parler, mais ne creuse pas le rôle de la DSI.", "La DSI, clairement."],
                    objections: [48, "L'objection de l'outil interne est esquivée par l'envoi d'un guide.", "Je vous envoie un guide sur la réparation au premier passage."],
                    closing: [40, "Aucune prochaine étape datée.", "D'accord, envoyez-moi ça."]
                },
                objections: [objectionAnalyse("On a déjà un outil interne relié à notre ERP.", "concurrence", 712000, "partiel",
                    "Je vous envoie un guide sur la réparation au premier passage, et on en reparle ?",
                    "Demander ce que l'outil interne ne fait pas quand une pièce manque, puis proposer un échange de trente minutes avec la DSI.")],
                moments: [
                    moment(48000, "question_cle", "Une intervention sur cinq demande un second passage."),
                    moment(712000, "objection", "L'outil interne relié à l'ERP."),
                    moment(745000, "risque", "Fin d'appel sans rendez-vous.")
                ],
                questionsOubliees: ["Combien coûte un second passage sous garantie ?",
                                    "Qui, à la DSI, faudrait-il rencontrer ?"],
                questionsQuiMarchent: [
                    questionQuiMarche("Ça représente combien d'interventions sur un mois ?", "", "douleur",
                        "Une intervention sur cinq revient une seconde fois", 40000)
                ],
                qualification: [
                    entendu("decideur", "Décideur", "La DSI, avec la direction industrielle pour le budget", "« La DSI, clairement »")
                ],
                prochainesEtapes: [etapeSuivante("Envoyer le guide sur la réparation au premier passage", "vous", "Demain")],
                email: {
                    objet: "Réparer au premier passage",
                    corps: "Bonjour Laure,\n\nMerci pour cet échange. Voici le guide dont je vous ai parlé : il part du même constat que vous, une intervention sur cinq qui demande un second passage.\n\nSeriez-vous d'accord pour un échange de trente minutes avec votre DSI ?\n\nBien cordialement,\n" + j
                },
                coaching: {
                    pointFort: "Une question de chiffrage posée dès le début.",
                    aTravailler: "Traiter l'outil interne au lieu de l'esquiver.",
                    conseil: "Quand un outil interne est cité, demandez ce qu'il ne fait pas bien, puis qui le maintient."
                },
                crm: crm("decouverte", 20, "Découverte : SAV de 30 techniciens, seconds passages fréquents, outil interne défendu par la DSI. Guide envoyé.",
                    "Relancer pour un échange avec la DSI",
                    champs("", "DSI et direction industrielle", "", "Techniciens qui partent sans la bonne pièce"), "decouverte"),
                plafonds: [{ dimension: "closing", max: 50, raison: "L'appel se termine sans prochaine étape datée." }]
            })
        });

        var bensalemDecouverte = appel({
            id: ID.apBensalemDecouverte, contactId: ID.karim, type: "decouverte", methode: ID.grandsComptes,
            objectif: "Chiffrer l'enjeu des délais de vérification et cartographier les décideurs.",
            debut: cal.instant(-15, 9, 0), duree: 2100,
            transcript: transcript([
                [V, 6, "Bonjour Karim, " + j + " de Tramelys. Merci pour votre passage sur notre stand. Vous m'aviez parlé de délais de vérification difficiles à tenir."],
                [P, 20, "Oui. Nos contrats imposent des délais de vérification, et on est à 82 % de délais tenus. Il nous faut 95."],
                [V, 60, "Quel indicateur voulez-vous voir bouger, et de combien ?"],
                [P, 70, "Ce taux-là, d'abord. Et le nombre d'interventions replanifiées : on en replanifie une trentaine par jour sur sept agences."],
                [V, 300, "Qui signe un engagement de ce montant chez vous ?"],
                [P, 312, "Au-dessus de 50 000 euros, c'est le directeur général. Les achats et la DSI donnent leur avis avant."],
                [V, 600, "Et qui, en interne, a le plus à gagner à ce projet ?"],
                [P, 610, "Le responsable de l'agence de Lille, Bastien. Il se bat avec le planning tous les jours."],
                [V, 1200, "On a déjà une GMAO, vous allez me dire ?"],
                [P, 1210, "Exactement. On a une GMAO pour le parc d'équipements. La planification, c'est à part, sur des tableurs par agence."],
                [V, 1500, "Je vous propose une démo avec Bastien, sur les plannings de Lille. Ça vous irait ?"],
                [P, 1512, "Oui. Mais il faudra que ça parle à notre GMAO."]
            ]),
            metriques: metriques(2100, 38, 16, 70, 142, 1, 64),
            momentsMarques: [{ id: "mm1", tMs: 312000, note: "DG signe au-dessus de 50 k€" }],
            prochaineEtape: { texte: "Démo avec Bastien sur les plannings de Lille", echeance: cal.jour(-6) },
            analyse: analyse({
                score: 81,
                verdict: "Enjeu chiffré par le prospect et carte des décideurs claire ; un champion est identifié.",
                sentiment: 0.6,
                resume: "Groupe de 180 techniciens sur sept agences. Délais de vérification tenus à 82 % pour un objectif de 95 %, une trentaine d'interventions replanifiées par jour. Le DG signe au-dessus de 50 000 €, après les achats et la DSI. Bastien, responsable de Lille, peut porter le projet. Démo prévue avec lui.",
                dimensions: {
                    decouverte: [86, "Le prospect chiffre lui-même l'écart à combler.", "On est à 82 % de délais tenus. Il nous faut 95."],
                    engagement: [80, "Karim développe et propose lui-même un champion.", "Le responsable de l'agence de Lille, Bastien."],
                    valeur: [78, "L'enjeu contractuel est posé, le gain reste à chiffrer en euros.", "Nos contrats imposent des délais de vérification."],
                    ecoute: [82, "Relances précises sur les chiffres et les personnes.", "Et qui, en interne, a le plus à gagner à ce projet ?"],
                    objections: [76, "La GMAO est anticipée avant d'être objectée.", "On a déjà une GMAO, vous allez me dire ?"],
                    closing: [84, "Démo proposée avec le champion, acceptée.", "Oui. Mais il faudra que ça parle à notre GMAO."]
                },
                methode: methodeSuivie("Grands comptes multi-agences", ID.grandsComptes, grandsComptes, "decouverte", {
                    enjeux: { statut: "solide", score: 88, commentaire: "Indicateur et cible chiffrés par le prospect.",
                              preuve: "On est à 82 % de délais tenus. Il nous faut 95.", criteres: [true, true], questions: [true, true] },
                    acteurs: { statut: "solide", score: 82, commentaire: "Acheteur économique et champion identifiés.",
                               preuve: "Au-dessus de 50 000 euros, c'est le directeur général.", criteres: [true, true], questions: [true, true] }
                }),
                objections: [objectionAnalyse("On a déjà une GMAO pour le parc d'équipements.", "concurrence", 1210000, "oui",
                    "Tramelys se branche sur la GMAO pour la planification terrain.",
                    "Demander quelle donnée de la GMAO le planning doit reprendre, pour le montrer pendant la démo.", "acteurs")],
                moments: [
                    moment(20000, "question_cle", "82 % de délais tenus, objectif 95 %."),
                    moment(312000, "signal_achat", "Le DG signe au-dessus de 50 000 €."),
                    moment(610000, "engagement", "Bastien, responsable de Lille, identifié comme champion.")
                ],
                questionsOubliees: ["Que coûte un délai de vérification non tenu (pénalités, contrats perdus) ?"],
                questionsQuiMarchent: [
                    questionQuiMarche("Quel indicateur voulez-vous voir bouger, et de combien ?", "enjeux", "douleur",
                        "Délais tenus de 82 % à 95 %", 60000),
                    questionQuiMarche("Qui, en interne, a le plus à gagner à ce projet ?", "acteurs", "decideur",
                        "Bastien, responsable de l'agence de Lille", 600000)
                ],
                qualification: [
                    entendu("metriques", "Métriques", "Délais tenus à 82 %, objectif 95 %", "« On est à 82 % de délais tenus, il nous faut 95 »"),
                    entendu("acheteur", "Acheteur économique", "Le directeur général au-dessus de 50 000 €", "« Au-dessus de 50 000 euros, c'est le directeur général »"),
                    entendu("champion", "Champion", "Bastien, responsable de l'agence de Lille", "« Il se bat avec le planning tous les jours »")
                ],
                prochainesEtapes: [
                    etapeSuivante("Organiser la démo avec Bastien sur les plannings de Lille", "vous", "Cette semaine"),
                    etapeSuivante("Envoyer la liste des champs de la GMAO à reprendre", "Karim", "Avant la démo")
                ],
                email: {
                    objet: "Délais de vérification : démo avec Bastien",
                    corps: "Bonjour Karim,\n\nMerci pour cet échange. Je retiens votre objectif : passer de 82 % à 95 % de délais de vérification tenus, avec une trentaine d'interventions replanifiées chaque jour.\n\nJe vous propose une démo avec Bastien sur les plannings de Lille. Si vous pouvez m'envoyer d'ici là la liste des champs de votre GMAO à reprendre, je vous montrerai le branchement.\n\nBien cordialement,\n" + j
                },
                coaching: {
                    pointFort: "Le prospect chiffre lui-même son objectif.",
                    aTravailler: "Traduire l'écart de délais en euros (pénalités, contrats).",
                    conseil: "Demandez ce que coûte un délai non tenu : c'est le chiffre que le DG regardera."
                },
                crm: crm("demo", 35, "Découverte grand compte : 82 % de délais tenus pour un objectif de 95 %, DG décideur, champion à Lille. Démo avec Bastien.",
                    "Démo avec Bastien sur les plannings de Lille",
                    champs("", "Directeur général, après les achats et la DSI", "",
                           "Délais de vérification non tenus"), "decouverte"),
                profilAcheteur: { levier: "securite", second: "orgueil", preuve: "« Il nous faut 95 »" }
            })
        });

        var aubertDecouverte = appel({
            id: ID.apAubertDecouverte, contactId: ID.sandrine, type: "decouverte", methode: ID.cycle,
            objectif: "Comprendre comment Sandrine fait son planning en saison.",
            debut: cal.instant(-12, 8, 30), duree: 1260, source: "telephone",
            transcript: transcript([
                [V, 3, "Bonjour Sandrine, " + j + " de Tramelys. Monsieur Garnier m'a dit que vous cherchiez à vous simplifier le planning ?"],
                [P, 12, "Oui, c'est lui qui m'a parlé de vous. Je refais le planning tous les soirs en juillet, je n'en peux plus."],
                [V, 30, "Comment se passe la planification d'une journée type chez vous ?"],
                [P, 38, "J'ai dix-huit techniciens. Je fais tout sur un agenda partagé, et le soir je reprends tout quand il y a eu des pannes."],
                [V, 90, "Qu'est-ce qui se passe concrètement quand une urgence arrive ?"],
                [P, 98, "Je l'appelle, je décale les autres clients un par un. Parfois j'oublie de prévenir quelqu'un."],
                [V, 200, "Ça vous prend combien de temps par semaine, en été ?"],
                [P, 208, "Huit heures par semaine, facilement. Je veux juste arrêter de faire ça le soir."],
                [V, 400, "Qui décide, pour un outil comme celui-ci ?"],
                [P, 406, "C'est moi qui décide, c'est ma boîte. Mais je ne veux pas payer une usine à gaz."],
                [V, 420, "Je comprends. On parle de trente-neuf euros par technicien, sans engagement de volume. Ça reste dans votre ordre d'idée ?"],
                [P, 430, "Autour de sept cents euros par mois, je peux l'envisager si ça marche vraiment."],
                [V, 700, "Je vous montre ça sur vos plannings de juillet dernier ?"],
                [P, 706, "Oui, d'accord, mais pas avant dix jours, je suis sur les chantiers."]
            ]),
            metriques: metriques(1260, 44, 11, 48, 151, 0, 46),
            questionsCochees: ["qf_j4k8m2n6p1rs", "qf_a9s3d7f1g5hb"],
            prochaineEtape: { texte: "Démo sur les plannings de juillet", echeance: cal.jour(2) },
            analyse: analyse({
                score: 69,
                verdict: "Douleur claire et décideuse au téléphone ; la démo est acceptée mais sans date.",
                sentiment: 0.3,
                resume: "Sandrine dirige une entreprise de climatisation de 18 techniciens et refait le planning tous les soirs en été, environ huit heures par semaine. Elle décide seule, craint une usine à gaz et envisage environ 700 € par mois. Démo acceptée sur ses plannings de juillet, dans une dizaine de jours.",
                dimensions: {
                    decouverte: [72, "La douleur et le temps perdu sont établis.", "Huit heures par semaine, facilement."],
                    engagement: [70, "Sandrine s'exprime librement sur sa fatigue.", "Je n'en peux plus."],
                    valeur: [64, "Le prix arrive avant que le gain soit chiffré en euros.", "On parle de trente-neuf euros par technicien."],
                    ecoute: [74, "Relance juste sur le temps passé.", "Ça vous prend combien de temps par semaine, en été ?"],
                    objections: [66, "La crainte de l'usine à gaz n'est pas creusée.", "Je ne veux pas payer une usine à gaz."],
                    closing: [62, "Démo acceptée, mais pas de date fixée pendant l'appel.", "Oui, d'accord, mais pas avant dix jours."]
                },
                methode: methodeSuivie("Cycle de vente Tramelys", ID.cycle, cycle, "decouverte", {
                    douleur: { statut: "solide", score: 78, commentaire: "Organisation et douleur dites par la prospecte.",
                               preuve: "Je refais le planning tous les soirs en juillet.", criteres: [true, true, true], questions: [true, true] },
                    decision: { statut: "partiel", score: 60, commentaire: "Décideuse et budget connus, échéance floue.",
                                preuve: "C'est moi qui décide, c'est ma boîte.", criteres: [true, true, false], questions: [true, false] }
                }),
                objections: [objectionAnalyse("Je ne veux pas payer une usine à gaz.", "prix", 406000, "partiel",
                    "On parle de trente-neuf euros par technicien, sans engagement de volume.",
                    "Demander ce qu'elle entend par usine à gaz, puis montrer les trois écrans qu'elle utiliserait.", "decision")],
                moments: [
                    moment(12000, "question_cle", "Refait le planning tous les soirs en juillet."),
                    moment(208000, "signal_achat", "Veut arrêter de faire le planning le soir."),
                    moment(430000, "signal_achat", "Envisage environ 700 € par mois.")
                ],
                questionsOubliees: ["Pour quand voulez-vous que ce soit en place ?"],
                questionsQuiMarchent: [
                    questionQuiMarche("Ça vous prend combien de temps par semaine, en été ?", "douleur", "douleur",
                        "Huit heures par semaine en été", 200000)
                ],
                qualification: [
                    entendu("besoin", "Besoin", "Arrêter de refaire le planning le soir en été", "« Je refais le planning tous les soirs en juillet »"),
                    entendu("decideur", "Décideur", "Sandrine décide seule", "« C'est moi qui décide, c'est ma boîte »"),
                    entendu("budget", "Budget", "Autour de 700 € par mois", "« Autour de sept cents euros par mois »")
                ],
                prochainesEtapes: [
                    etapeSuivante("Envoyer le cas client d'une entreprise de climatisation", "vous", "Demain"),
                    etapeSuivante("Fixer la date de la démo", "vous", "Sous dix jours")
                ],
                email: {
                    objet: "Récupérer vos soirées de juillet",
                    corps: "Bonjour Sandrine,\n\nMerci pour cet échange. Huit heures par semaine le soir en été, c'est ce que nous voulons vous rendre.\n\nJe vous envoie le cas d'une entreprise de climatisation de taille proche, et je vous propose la démo sur vos plannings de juillet dès votre retour des chantiers.\n\nBelle journée,\n" + j
                },
                coaching: {
                    pointFort: "Une découverte rapide qui fait dire la douleur avec les mots de la prospecte.",
                    aTravailler: "Chiffrer le gain avant d'annoncer le prix.",
                    conseil: "Proposez deux dates précises pour la démo avant de raccrocher."
                },
                crm: crm("demo", 35, "Découverte : 18 techniciens, 8 h par semaine de planning le soir en été, décide seule, environ 700 € par mois. Démo à fixer.",
                    "Démo sur les plannings de juillet",
                    champs("Autour de 700 € par mois", "Sandrine, seule", "",
                           "Passe ses soirées à refaire le planning"), "decouverte"),
                profilAcheteur: { levier: "confort", second: "securite", preuve: "« Je veux juste arrêter de faire ça le soir »" }
            })
        });

        var marchalDemo = appel({
            id: ID.apMarchalDemo, contactId: ID.elodie, type: "demo", methode: ID.cycle,
            objectif: "Montrer la relance des entretiens annuels et le planning sur ses propres contrats.",
            debut: cal.instant(-10, 9, 0), duree: 2460,
            transcript: transcript([
                [V, 5, "Bonjour Élodie, merci pour ce temps. Comme convenu, je pars de vos contrats d'entretien. Vous m'aviez parlé de clients perdus ?"],
                [P, 16, "Oui, on a perdu deux clients l'an dernier pour des entretiens oubliés. Ça ne doit plus arriver."],
                [V, 200, "Voici vos contrats à échéance ce mois-ci : Tramelys les propose au planning tout seul, et le client reçoit un message pour choisir son créneau."],
                [P, 230, "Ah, ça c'est exactement ce qu'il me faut. Et si le client ne répond pas ?"],
                [V, 240, "Il est relancé deux fois, puis vous êtes prévenue. Sur ce que vous venez de voir, qu'est-ce qui changerait le plus votre quotidien ?"],
                [P, 260, "Ne plus tenir le cahier des entretiens. Mon associé le fait le dimanche."],
                [V, 900, "Qui, parmi vos techniciens, pourrait tester l'application pendant deux semaines ?"],
                [P, 910, "Kevin, il est jeune, il aime bien ces trucs-là. Mais les anciens ne voudront jamais utiliser une application."],
                [V, 925, "C'est la crainte la plus fréquente. L'application a trois boutons et fonctionne hors connexion. On commence par Kevin, et on montre aux anciens ce qu'ils y gagnent : plus de bons papier."],
                [P, 950, "Bon. Envoyez-moi vos tarifs, qu'on regarde ça avec mon associé."]
            ]),
            metriques: metriques(2460, 55, 12, 140, 139, 1, 52),
            aides: [{ id: "ai1", tache: "objection", tMs: 912000, demande: "",
                      resultat: { objection: "Les anciens ne voudront jamais utiliser une application.", categorie: "confiance",
                                  analyse: "Crainte d'adoption, pas un refus : elle a déjà un technicien volontaire.",
                                  direction: "Partir de Kevin et du gain concret pour les anciens.",
                                  aDire: "On commence par Kevin, et on montre aux anciens ce qu'ils y gagnent : plus de bons papier.",
                                  relance: "Qui est le plus réticent, à votre avis ?", qualification: [] },
                      utile: true, modele: "claude-haiku-4-5" }],
            detections: [{ tMs: 910000, categorie: "confiance", extrait: "les anciens ne voudront jamais utiliser une application" }],
            prochaineEtape: { texte: "Envoyer la grille tarifaire", echeance: cal.jour(-9) },
            analyse: analyse({
                score: 72,
                verdict: "Démo bien ciblée sur les entretiens oubliés ; le passage au prix se fait sans chiffrer le gain.",
                sentiment: 0.4,
                resume: "Démo centrée sur la relance automatique des contrats d'entretien, la douleur d'Élodie (deux clients perdus l'an dernier). Kevin testera l'application ; les anciens techniciens inquiètent Élodie. Elle demande les tarifs pour en parler avec son associé.",
                dimensions: {
                    decouverte: [68, "Rappel de la douleur en ouverture, peu de nouvelles questions.", "Vous m'aviez parlé de clients perdus ?"],
                    engagement: [76, "Élodie réagit et se projette.", "Ça c'est exactement ce qu'il me faut."],
                    valeur: [74, "Chaque écran est relié aux clients perdus.", "Tramelys les propose au planning tout seul."],
                    ecoute: [70, "Parle beaucoup pendant la démo (55 %).", "Il est relancé deux fois, puis vous êtes prévenue."],
                    objections: [78, "La crainte des anciens est bien traitée, avec un testeur désigné.", "On commence par Kevin."],
                    closing: [60, "Finit sur un envoi de tarifs, sans rendez-vous avec l'associé.", "Envoyez-moi vos tarifs."]
                },
                methode: methodeSuivie("Cycle de vente Tramelys", ID.cycle, cycle, "demo", {
                    demonstration: { statut: "partiel", score: 72, commentaire: "Cas réels montrés et gain validé ; pas de rendez-vous avec l'associé.",
                                     preuve: "Ah, ça c'est exactement ce qu'il me faut.", criteres: [true, true, true], questions: [true, true] }
                }),
                objections: [objectionAnalyse("Les anciens ne voudront jamais utiliser une application.", "confiance", 910000, "oui",
                    "On commence par Kevin, et on montre aux anciens ce qu'ils y gagnent : plus de bons papier.",
                    "Proposer que Kevin montre lui-même l'application aux anciens après deux semaines.", "demonstration")],
                moments: [
                    moment(16000, "question_cle", "Deux clients perdus pour des entretiens oubliés."),
                    moment(230000, "signal_achat", "« Exactement ce qu'il me faut »."),
                    moment(910000, "objection", "Les anciens techniciens et l'application."),
                    moment(950000, "engagement", "Demande les tarifs pour décider avec son associé.")
                ],
                questionsOubliees: ["Quand voyez-vous votre associé pour en parler ?"],
                questionsQuiMarchent: [
                    questionQuiMarche("Sur ce que vous venez de voir, qu'est-ce qui changerait le plus votre quotidien ?", "demonstration", "douleur",
                        "Ne plus tenir le cahier des entretiens le dimanche", 240000)
                ],
                qualification: [
                    entendu("besoin", "Besoin", "Ne plus oublier d'entretiens annuels", "« On a perdu deux clients l'an dernier pour des entretiens oubliés »"),
                    entendu("decideur", "Décideur", "Élodie, avec son associé", "« qu'on regarde ça avec mon associé »")
                ],
                prochainesEtapes: [
                    etapeSuivante("Envoyer la grille tarifaire et les conditions", "vous", "Demain"),
                    etapeSuivante("Présenter Tramelys à l'associé", "Élodie", "Cette semaine")
                ],
                email: {
                    objet: "Vos entretiens annuels, sans cahier",
                    corps: "Bonjour Élodie,\n\nMerci pour cette démo. Vous l'avez dit : ne plus tenir le cahier des entretiens, c'est ce qui changerait le plus votre quotidien.\n\nVous trouverez ci-joint notre grille tarifaire. Je peux présenter Tramelys à votre associé en vingt minutes quand vous le souhaitez.\n\nBonne journée,\n" + j
                },
                coaching: {
                    pointFort: "Une démo qui part des contrats de la prospecte, pas des fonctionnalités.",
                    aTravailler: "Le temps de parole pendant la démo.",
                    conseil: "Avant d'envoyer un tarif, obtenez un rendez-vous avec le second décideur."
                },
                crm: crm("proposition", 55, "Démo : relance des entretiens validée, Kevin testera l'application. Tarifs demandés pour décider avec l'associé.",
                    "Envoyer la grille tarifaire",
                    champs("", "Élodie, avec son associé pour le contrat", "",
                           "Entretiens annuels oubliés, clients perdus"), "demo"),
                profilAcheteur: { levier: "securite", second: "argent", preuve: "« Ça ne doit plus arriver »" }
            })
        });

        var rocheteauClosing = appel({
            id: ID.apRocheteauClosing, contactId: ID.philippe, type: "closing", methode: ID.cycle,
            objectif: "Obtenir la signature et fixer le démarrage.",
            debut: cal.instant(-8, 8, 0), duree: 1080,
            transcript: transcript([
                [V, 4, "Bonjour Philippe. Vous avez pu présenter la proposition au président ?"],
                [P, 12, "Oui, hier. Il est d'accord sur le principe. Il voulait juste être sûr qu'on pouvait démarrer par une agence."],
                [V, 40, "Tout à fait, on démarre par l'agence de votre choix. Qu'est-ce qu'il vous faut pour signer d'ici la fin du mois ?"],
                [P, 52, "Le bon de commande avec le démarrage à Brest, et la formation des assistantes la première semaine."],
                [V, 90, "C'est noté. Qui lance le démarrage de votre côté ?"],
                [P, 98, "Moi, avec Maud, l'assistante la plus ancienne. Elle a été convaincue par la démo."],
                [V, 300, "Parfait. Je vous envoie le bon de commande tout de suite, avec la formation la première semaine."],
                [P, 312, "C'est bon pour nous, je vous renvoie le bon signé ce soir."]
            ]),
            metriques: metriques(1080, 43, 6, 40, 136, 0, 28),
            prochaineEtape: { texte: "Point de démarrage avec l'équipe planning", echeance: cal.jour(4) },
            analyse: analyse({
                score: 86,
                verdict: "Closing net : conditions reprises, signature obtenue et démarrage préparé.",
                sentiment: 0.8,
                resume: "Le président a validé la proposition à condition de démarrer par une agence. Philippe demande le bon de commande avec un démarrage à Brest et la formation des assistantes la première semaine. Maud, l'assistante la plus ancienne, portera le démarrage. Bon signé annoncé pour le soir même.",
                dimensions: {
                    decouverte: [74, "Les conditions du président sont vérifiées.", "Il voulait juste être sûr qu'on pouvait démarrer par une agence."],
                    engagement: [88, "Philippe porte lui-même la décision.", "C'est bon pour nous."],
                    valeur: [80, "La valeur est déjà acquise depuis la démo.", "Elle a été convaincue par la démo."],
                    ecoute: [86, "Chaque condition est reprise telle quelle.", "C'est noté."],
                    objections: [84, "La seule réserve (une agence d'abord) est levée tout de suite.", "On démarre par l'agence de votre choix."],
                    closing: [95, "Question de closing directe, signature obtenue.", "Qu'est-ce qu'il vous faut pour signer d'ici la fin du mois ?"]
                },
                methode: methodeSuivie("Cycle de vente Tramelys", ID.cycle, cycle, "closing", {
                    engagement: { statut: "solide", score: 92, commentaire: "Date de signature et plan de démarrage obtenus.",
                                  preuve: "Je vous renvoie le bon signé ce soir.", criteres: [true, true], questions: [true, true] }
                }),
                objections: [objectionAnalyse("Le président veut démarrer par une seule agence.", "confiance", 12000, "oui",
                    "On démarre par l'agence de votre choix.", "Proposer la date de bilan de la première agence pour préparer l'extension.", "engagement")],
                moments: [
                    moment(12000, "signal_achat", "Le président est d'accord sur le principe."),
                    moment(98000, "engagement", "Maud portera le démarrage."),
                    moment(312000, "engagement", "Bon de commande signé annoncé pour le soir.")
                ],
                questionsOubliees: [],
                questionsQuiMarchent: [
                    questionQuiMarche("Qu'est-ce qu'il vous faut pour signer d'ici la fin du mois ?", "engagement", "delai",
                        "Bon de commande avec démarrage à Brest et formation la première semaine", 40000)
                ],
                prochainesEtapes: [
                    etapeSuivante("Envoyer le bon de commande avec le démarrage à Brest", "vous", "Aujourd'hui"),
                    etapeSuivante("Renvoyer le bon signé", "Philippe", "Ce soir")
                ],
                email: {
                    objet: "Votre bon de commande Tramelys",
                    corps: "Bonjour Philippe,\n\nComme convenu, voici le bon de commande : démarrage par l'agence de Brest et formation des assistantes la première semaine. Maud sera notre interlocutrice pour le démarrage.\n\nMerci pour votre confiance,\n" + j
                },
                coaching: {
                    pointFort: "La question de closing posée au bon moment, sans détour.",
                    aTravailler: "Rien de bloquant ; préparer dès maintenant le bilan de la première agence.",
                    conseil: "Fixez dès le démarrage la date du bilan qui décidera de l'extension aux autres agences."
                },
                crm: crm("gagne", 100, "Closing : signature annoncée, démarrage à Brest avec Maud, formation la première semaine.",
                    "Point de démarrage avec l'équipe planning",
                    champs("21 000 € par an validés", "Philippe, avec le président pour la signature", "Démarrage à Brest ce mois-ci",
                           "Deux assistantes à temps plein sur le planning"), "closing"),
                issue: { proposee: "gagne", raison: "Le prospect annonce le renvoi du bon de commande signé.",
                         preuve: "« C'est bon pour nous, je vous renvoie le bon signé ce soir »" }
            })
        });

        var bensalemDemo = appel({
            id: ID.apBensalemDemo, contactId: ID.karim, type: "demo", methode: ID.grandsComptes,
            objectif: "Proposer un pilote sur l'agence de Lille avec des critères de réussite écrits.",
            debut: cal.instant(-6, 13, 0), duree: 2700,
            transcript: transcript([
                [V, 6, "Bonjour Karim, bonjour Bastien. Je vous propose de partir de la journée de mardi dernier à Lille."],
                [P, 20, "Très bien. Mardi, on a eu quatre urgences avant dix heures."],
                [V, 600, "Voilà : les quatre urgences sont placées, et les visites décalées sont proposées aux clients par message. Qu'est-ce qui devra être vrai au bout de six semaines pour étendre ?"],
                [P, 630, "Il faudrait passer au-dessus de 90 % de délais tenus à Lille, et que les techniciens l'utilisent vraiment."],
                [V, 900, "Écrivons-les ensemble : 90 % de délais tenus, 80 % des interventions clôturées sur l'application. Quelle agence serait la plus parlante pour un pilote ?"],
                [P, 915, "Lille, sans hésiter. Bastien est prêt."],
                [V, 1500, "Et côté GMAO, le branchement sur vos équipements se fait par l'échange de fichiers que nous avons vu."],
                [P, 1520, "D'accord. Mais je ne peux pas me permettre un déploiement raté sur sept agences. Le pilote doit être solide."],
                [V, 1540, "C'est exactement son rôle. Je vous envoie la proposition de pilote avec ces deux critères d'ici demain."],
                [P, 1555, "Parfait. Je la présenterai aux achats."]
            ]),
            metriques: metriques(2700, 47, 10, 120, 140, 2, 55),
            momentsMarques: [{ id: "mm1", tMs: 900000, note: "Critères du pilote écrits ensemble" }],
            notes: [{ id: "na1", tMs: 915000, texte: "Pilote à Lille : 90 % de délais tenus, 80 % des interventions clôturées sur l'application." }],
            prochaineEtape: { texte: "Envoyer la proposition de pilote", echeance: cal.jour(-5) },
            analyse: analyse({
                score: 77,
                verdict: "Preuve de valeur bien cadrée : pilote et critères de réussite écrits avec le champion.",
                sentiment: 0.5,
                resume: "Démo sur une vraie journée de l'agence de Lille. Les critères du pilote sont écrits ensemble : 90 % de délais tenus et 80 % des interventions clôturées sur l'application. Karim craint un déploiement raté sur sept agences ; la proposition de pilote part aux achats.",
                dimensions: {
                    decouverte: [72, "Départ d'une journée réelle du prospect.", "Mardi, on a eu quatre urgences avant dix heures."],
                    engagement: [80, "Le champion participe et valide.", "Lille, sans hésiter. Bastien est prêt."],
                    valeur: [82, "La valeur est mesurée par des critères écrits.", "90 % de délais tenus, 80 % des interventions clôturées."],
                    ecoute: [74, "Reprend les mots de Karim sur le déploiement.", "C'est exactement son rôle."],
                    objections: [72, "La peur du déploiement raté est traitée par le pilote, sans la creuser.", "Le pilote doit être solide."],
                    closing: [78, "Prochaine étape claire : proposition de pilote aux achats.", "Je la présenterai aux achats."]
                },
                methode: methodeSuivie("Grands comptes multi-agences", ID.grandsComptes, grandsComptes, "demo", {
                    pilote: { statut: "solide", score: 84, commentaire: "Critères de réussite écrits et agence pilote choisie.",
                              preuve: "Lille, sans hésiter. Bastien est prêt.", criteres: [true, true], questions: [true, true] }
                }),
                objections: [objectionAnalyse("Je ne peux pas me permettre un déploiement raté sur sept agences.", "confiance", 1520000, "partiel",
                    "C'est exactement son rôle.",
                    "Demander ce qui a mal tourné lors d'un précédent déploiement, puis caler un point de décision écrit à la fin du pilote.", "pilote")],
                moments: [
                    moment(20000, "question_cle", "Quatre urgences avant dix heures à Lille."),
                    moment(630000, "engagement", "Critères de réussite du pilote posés par Karim."),
                    moment(1520000, "risque", "Peur d'un déploiement raté sur sept agences.")
                ],
                questionsOubliees: ["Qu'est-ce qui s'est mal passé lors de votre dernier déploiement d'outil ?"],
                questionsQuiMarchent: [
                    questionQuiMarche("Qu'est-ce qui devra être vrai au bout de six semaines pour étendre ?", "pilote", "autre",
                        "90 % de délais tenus et usage réel par les techniciens", 600000)
                ],
                prochainesEtapes: [
                    etapeSuivante("Envoyer la proposition de pilote avec les deux critères", "vous", "Demain"),
                    etapeSuivante("Présenter le pilote aux achats", "Karim", "Cette semaine")
                ],
                email: {
                    objet: "Pilote de Lille : nos deux critères de réussite",
                    corps: "Bonjour Karim, bonjour Bastien,\n\nMerci pour cette démo. Nous avons écrit ensemble les critères du pilote de six semaines à Lille : 90 % de délais tenus et 80 % des interventions clôturées sur l'application.\n\nVous recevrez demain la proposition de pilote, à présenter aux achats.\n\nBien cordialement,\n" + j
                },
                coaching: {
                    pointFort: "Des critères de réussite écrits avec le prospect, pas pour lui.",
                    aTravailler: "Creuser la peur du déploiement raté.",
                    conseil: "Demandez ce qui a mal tourné la dernière fois : c'est là que se cache l'objection des achats."
                },
                crm: crm("proposition", 55, "Démo grand compte : pilote de six semaines à Lille, critères écrits (90 % de délais, 80 % d'usage). Proposition aux achats.",
                    "Envoyer la proposition de pilote",
                    champs("Enveloppe pilote à valider", "Directeur général, après avis des achats et de la DSI",
                           "Pilote à lancer avant la fin du trimestre", "Délais de vérification non tenus"), "demo"),
                profilAcheteur: { levier: "securite", second: "argent",
                                  preuve: "« Je ne peux pas me permettre un déploiement raté sur sept agences »" }
            })
        });

        var girardinProspection = appel({
            id: ID.apGirardinProspection, contactId: ID.thomas, type: "prospection", methode: ID.cycle,
            objectif: "Obtenir un rendez-vous de découverte.",
            debut: cal.instant(-4, 14, 0), duree: 420, source: "telephone",
            transcript: transcript([
                [V, 2, "Bonjour Monsieur Girardin, " + j + " de Tramelys. Je vous appelle parce que nous aidons les ascensoristes à tenir leurs astreintes sans casser le planning du lendemain. Vous avez deux minutes ?"],
                [P, 14, "Deux minutes, oui. C'est à quel sujet exactement ?"],
                [V, 20, "Comment organisez-vous aujourd'hui le planning de vos techniciens après une nuit d'astreinte ?"],
                [P, 28, "C'est le casse-tête. Le technicien d'astreinte ne peut pas faire ses visites du matin, donc on redistribue tout à sept heures."],
                [V, 60, "Qu'est-ce qui vous prend le plus de temps quand une urgence tombe ?"],
                [P, 68, "Prévenir les clients, surtout les syndics. Ils veulent savoir quand on passe."],
                [V, 150, "Je vous propose qu'on prenne trente minutes pour regarder ça de près, avec la personne qui fait le planning. Ça vous irait ?"],
                [P, 160, "Envoyez-moi plutôt une documentation."],
                [V, 166, "Avec plaisir. Pour vous envoyer ce qui vous sert vraiment : combien de techniciens sont d'astreinte chaque nuit ?"],
                [P, 175, "Trois, sur soixante. D'accord, prenons trente minutes, avec mon adjoint Hugo."]
            ]),
            metriques: metriques(420, 52, 4, 22, 158, 0, 12),
            questionsCochees: ["qf_w7x3c9v5b2nt"],
            etapesCochees: ["accroche"],
            prochaineEtape: { texte: "Appel de découverte avec Thomas et son adjoint", echeance: cal.jour(2) },
            analyse: analyse({
                score: 64,
                verdict: "Accroche pertinente ; la demande de documentation est retournée en rendez-vous.",
                sentiment: 0.2,
                resume: "Thomas gère 60 techniciens d'ascenseurs, dont trois d'astreinte chaque nuit ; le planning du lendemain est refait à sept heures et les syndics réclament des nouvelles. Après une demande de documentation, il accepte une découverte de trente minutes avec son adjoint Hugo.",
                dimensions: {
                    decouverte: [62, "Deux bonnes questions, dans un appel très court.", "Qu'est-ce qui vous prend le plus de temps quand une urgence tombe ?"],
                    engagement: [60, "Thomas s'ouvre après une première réserve.", "C'est le casse-tête."],
                    valeur: [58, "L'accroche parle de son métier, sans chiffre.", "nous aidons les ascensoristes à tenir leurs astreintes"],
                    ecoute: [66, "Rebondit sur les syndics.", "Prévenir les clients, surtout les syndics."],
                    objections: [74, "La demande de documentation est retournée en question.", "combien de techniciens sont d'astreinte chaque nuit ?"],
                    closing: [68, "Rendez-vous obtenu avec l'adjoint.", "D'accord, prenons trente minutes."]
                },
                methode: methodeSuivie("Cycle de vente Tramelys", ID.cycle, cycle, "prospection", {
                    accroche: { statut: "solide", score: 76, commentaire: "Taille confirmée et rendez-vous fixé.",
                                preuve: "Trois, sur soixante. D'accord, prenons trente minutes.", criteres: [true, true], questions: [true, true] }
                }),
                objections: [objectionAnalyse("Envoyez-moi plutôt une documentation.", "autre", 160000, "oui",
                    "Avec plaisir. Pour vous envoyer ce qui vous sert vraiment : combien de techniciens sont d'astreinte chaque nuit ?",
                    "La réponse donnée est la bonne ; ajouter le rendez-vous proposé dans la même phrase.", "accroche")],
                moments: [
                    moment(28000, "question_cle", "Planning refait à sept heures après chaque astreinte."),
                    moment(160000, "objection", "Demande de documentation."),
                    moment(175000, "engagement", "Découverte acceptée avec Hugo.")
                ],
                questionsOubliees: [],
                questionsQuiMarchent: [
                    questionQuiMarche("Comment organisez-vous aujourd'hui le planning de vos techniciens après une nuit d'astreinte ?", "accroche", "douleur",
                        "Planning redistribué à sept heures après chaque astreinte", 20000)
                ],
                qualification: [
                    entendu("decideur", "Décideur", "Thomas valide, avec son adjoint Hugo", "« avec mon adjoint Hugo »")
                ],
                prochainesEtapes: [
                    etapeSuivante("Envoyer l'invitation à la découverte avec Hugo", "vous", "Demain"),
                    etapeSuivante("Confirmer le rendez-vous la veille", "vous", "La veille")
                ],
                email: {
                    objet: "Vos astreintes et le planning du lendemain",
                    corps: "Bonjour Thomas,\n\nMerci pour votre temps. Trois techniciens d'astreinte sur soixante, et un planning à refaire à sept heures : c'est précisément ce que nous regarderons avec Hugo.\n\nJe vous envoie l'invitation pour notre découverte.\n\nBonne journée,\n" + j
                },
                coaching: {
                    pointFort: "L'objection de la documentation retournée en question.",
                    aTravailler: "L'accroche gagnerait à citer un chiffre d'un ascensoriste équipé.",
                    conseil: "Préparez pour la découverte le coût d'une astreinte sur le planning du lendemain."
                },
                crm: crm("decouverte", 25, "Prospection : 60 techniciens, 3 astreintes par nuit, planning refait à 7 h. Découverte fixée avec Hugo.",
                    "Appel de découverte avec Thomas et son adjoint",
                    champs("", "Thomas valide, la direction générale signe", "",
                           "Les astreintes de nuit désorganisent le planning du lendemain"), "prospection")
            })
        });

        var caronProspection = appel({
            id: ID.apCaronProspection, contactId: ID.mathieu, type: "prospection", methode: ID.cycle,
            objectif: "Obtenir un rendez-vous de découverte.",
            debut: cal.instant(-2, 10, 0), duree: 360, source: "telephone",
            transcript: transcript([
                [V, 2, "Bonjour Monsieur Caron, " + j + " de Tramelys. Nous aidons les entreprises de chauffage à replanifier les urgences en deux clics. Vous avez deux minutes ?"],
                [P, 12, "Deux minutes. Mais on vient de changer de GMAO, je vous le dis tout de suite."],
                [V, 20, "Très bien. Comment organisez-vous aujourd'hui le planning de vos techniciens ?"],
                [P, 28, "Avec la nouvelle GMAO, justement. On n'a pas fini de la mettre en place, je ne vais pas changer d'outil maintenant."],
                [V, 60, "Je comprends. Qu'est-ce qui vous prend le plus de temps quand une urgence tombe ?"],
                [P, 66, "Rappeler les clients décalés. Mais franchement, pas avant l'été. C'est le directeur général qui décidera de toute façon."],
                [V, 90, "Je vous envoie notre guide sur les urgences en saison de chauffe, et je reviens vers vous avant l'été ?"],
                [P, 98, "Oui, ça me va."]
            ]),
            metriques: metriques(360, 49, 3, 18, 162, 1, 10),
            detections: [{ tMs: 12000, categorie: "concurrence", extrait: "on vient de changer de GMAO" },
                         { tMs: 66000, categorie: "timing", extrait: "pas avant l'été" }],
            prochaineEtape: { texte: "Relancer avec le guide sur les urgences", echeance: cal.jour(4) },
            analyse: analyse({
                score: 55,
                verdict: "Un prospect pas prêt : la porte reste ouverte, sans rendez-vous.",
                sentiment: -0.1,
                resume: "Mathieu gère 20 techniciens et vient de changer de GMAO ; il ne veut pas changer d'outil avant l'été, et le directeur général décidera. Le guide sur les urgences lui est envoyé, avec un retour prévu avant l'été.",
                dimensions: {
                    decouverte: [52, "Une seule douleur effleurée.", "Rappeler les clients décalés."],
                    engagement: [48, "Réponses courtes, prospect pressé.", "Deux minutes."],
                    valeur: [50, "Tramelys n'est pas présenté comme complément de la GMAO.", "Nous aidons les entreprises de chauffage à replanifier les urgences."],
                    ecoute: [62, "Accueille la réserve sans insister.", "Je comprends."],
                    objections: [56, "La nouvelle GMAO est acceptée comme un refus.", "je ne vais pas changer d'outil maintenant"],
                    closing: [58, "Un envoi et un retour avant l'été, sans date.", "Oui, ça me va."]
                },
                methode: methodeSuivie("Cycle de vente Tramelys", ID.cycle, cycle, "prospection", {
                    accroche: { statut: "faible", score: 45, commentaire: "Pas de rendez-vous ; la taille n'est pas confirmée pendant l'appel.",
                                preuve: "Mais franchement, pas avant l'été.", criteres: [false, false], questions: [true, true] }
                }),
                objections: [
                    objectionAnalyse("On vient de changer de GMAO.", "concurrence", 12000, "partiel", "Très bien.",
                        "Tramelys ne remplace pas la GMAO : il s'y branche pour la planification terrain. Qu'est-ce que votre nouvelle GMAO ne fait pas quand une urgence arrive ?", "accroche"),
                    objectionAnalyse("Pas avant l'été.", "timing", 66000, "non", "Je reviens vers vous avant l'été ?",
                        "Demander ce qui aura changé à l'été, puis proposer un échange court dès maintenant pour préparer.", "accroche")
                ],
                moments: [
                    moment(12000, "objection", "Vient de changer de GMAO."),
                    moment(66000, "objection", "Pas avant l'été, le DG décidera.")
                ],
                questionsOubliees: ["Combien de techniciens gérez-vous ?"],
                questionsQuiMarchent: [],
                qualification: [
                    entendu("decideur", "Décideur", "Le directeur général", "« C'est le directeur général qui décidera »"),
                    entendu("echeance", "Échéance", "Pas avant l'été", "« pas avant l'été »")
                ],
                prochainesEtapes: [
                    etapeSuivante("Envoyer le guide sur les urgences en saison de chauffe", "vous", "Demain"),
                    etapeSuivante("Reprendre contact avant l'été", "vous", "Dans trois semaines")
                ],
                email: {
                    objet: "Le guide des urgences en saison de chauffe",
                    corps: "Bonjour Mathieu,\n\nMerci pour votre accueil. Comme promis, voici notre guide pour tenir les délais quand les pannes s'enchaînent ; il fonctionne avec n'importe quelle GMAO.\n\nJe reviens vers vous avant l'été.\n\nBonne journée,\n" + j
                },
                coaching: {
                    pointFort: "Pas d'insistance face à un prospect pressé.",
                    aTravailler: "Présenter Tramelys comme un complément de la GMAO, pas comme un remplaçant.",
                    conseil: "Face à un outil tout neuf, demandez ce qu'il ne fait pas encore : c'est votre porte d'entrée."
                },
                crm: crm("contacte", 15, "Prospection : 20 techniciens, nouvelle GMAO en cours de mise en place, pas avant l'été. Guide envoyé.",
                    "Relancer avec le guide sur les urgences",
                    champs("", "Le directeur général", "Pas avant l'été", ""), "prospection")
            })
        });

        var marchalNegociation = appel({
            id: ID.apMarchalNegociation, contactId: ID.elodie, type: "negociation", methode: ID.cycle,
            objectif: "Conclure sur le prix et l'engagement, et fixer le démarrage.",
            debut: cal.instant(-1, 15, 0), duree: 1500,
            transcript: transcript([
                [V, 4, "Bonjour Élodie. Vous avez pu regarder la grille tarifaire avec votre associé ?"],
                [P, 12, "Oui. Franchement, c'est plus cher que ce que je pensais. Quatre cent soixante-huit euros par mois, pour nous, c'est beaucoup."],
                [V, 30, "Je comprends. Qu'est-ce qui vous empêcherait de dire oui aujourd'hui ?"],
                [P, 40, "Le prix, et l'engagement d'un an. Si ça ne marche pas avec les anciens, je suis coincée."],
                [V, 70, "Reprenons votre chiffre : deux clients perdus l'an dernier, c'était combien de contrats d'entretien ?"],
                [P, 80, "À peu près deux mille euros par an chacun."],
                [V, 95, "Donc quatre mille euros perdus, sans compter les dimanches de votre associé. Tramelys, c'est un peu plus de cinq mille six cents euros par an."],
                [P, 110, "Si c'est rentabilisé en trois mois, je signe. On peut mettre quatre cent cinquante euros par mois."],
                [V, 600, "Je peux vous proposer le premier mois offert avec l'engagement annuel, et un bilan au bout de trois mois avec vos anciens techniciens."],
                [P, 620, "Ça, ça me rassure. Et on démarre quand ?"],
                [V, 630, "Qui lance le démarrage de votre côté ?"],
                [P, 640, "Moi, avec Kevin. Au début du mois prochain, c'est possible ?"],
                [V, 650, "Tout à fait. Je vous envoie le bon de commande demain avec le premier mois offert."],
                [P, 660, "Parfait. Je le signe avec mon associé dès réception."]
            ]),
            metriques: metriques(1500, 46, 8, 55, 144, 1, 44),
            aides: [{ id: "ai1", tache: "objection", tMs: 14000, demande: "",
                      resultat: { objection: "C'est plus cher que ce que je pensais.", categorie: "prix",
                                  analyse: "Objection de prix classique en négociation : le gain n'a pas encore été chiffré en euros.",
                                  direction: "Revenir aux clients perdus et chiffrer ce qu'ils coûtaient.",
                                  aDire: "Je comprends. Qu'est-ce qui vous empêcherait de dire oui aujourd'hui ?",
                                  relance: "Les deux clients perdus l'an dernier, c'était combien de contrats ?",
                                  qualification: [{ item: "budget", nom: "Budget", valeur: "Trouve 468 € par mois élevé", preuve: "Quatre cent soixante-huit euros par mois, pour nous, c'est beaucoup." }] },
                      utile: true, modele: "claude-haiku-4-5" },
                    { id: "ai2", tache: "recap", tMs: 612000, demande: "",
                      resultat: { points: ["Prix jugé élevé, gain chiffré à 4 000 € par an", "Budget d'environ 450 € par mois",
                                           "Crainte de l'engagement d'un an"],
                                  pointsOuverts: ["Date de démarrage"], prochaineEtape: "Proposer le premier mois offert et fixer le démarrage",
                                  qualification: [] },
                      modele: "claude-haiku-4-5" }],
            detections: [{ tMs: 12000, categorie: "prix", extrait: "c'est plus cher que ce que je pensais" }],
            momentsMarques: [{ id: "mm1", tMs: 110000, note: "Rentabilisé en 3 mois = elle signe" }],
            notes: [{ id: "na1", tMs: 600000, texte: "Premier mois offert contre l'engagement annuel, bilan à 3 mois avec les anciens." }],
            questionsCochees: ["qf_q1w5e9r3t7yd", "qf_p5o9i3u7y2tf"],
            etapesCochees: ["proposition", "engagement"],
            prochaineEtape: { texte: "Envoyer le bon de commande avec le premier mois offert", echeance: cal.jour(1) },
            qualification: [
                { item: "budget", valeur: "Environ 450 € par mois", preuve: "On peut mettre quatre cent cinquante euros par mois.", source: "ecoute", tMs: 110000 },
                { item: "echeance", valeur: "Démarrage au début du mois prochain", preuve: "Au début du mois prochain, c'est possible ?", source: "ecoute", tMs: 640000 }
            ],
            analyse: analyse({
                score: 71,
                verdict: "Objection de prix bien retournée avec ses propres chiffres ; la concession est échangée contre l'engagement.",
                sentiment: 0.4,
                resume: "Élodie trouve le prix élevé et craint l'engagement d'un an. En chiffrant ses deux clients perdus (4 000 € par an), le prix devient acceptable ; elle annonce environ 450 € par mois. Le premier mois offert contre l'engagement annuel, avec un bilan à trois mois, la rassure. Démarrage au début du mois prochain avec Kevin ; bon de commande à envoyer demain.",
                dimensions: {
                    decouverte: [66, "Les freins sont demandés directement.", "Qu'est-ce qui vous empêcherait de dire oui aujourd'hui ?"],
                    engagement: [74, "Élodie négocie et se projette sur le démarrage.", "Et on démarre quand ?"],
                    valeur: [80, "Le prix est comparé au coût des clients perdus.", "Donc quatre mille euros perdus."],
                    ecoute: [70, "Reprend la crainte des anciens dans la concession.", "un bilan au bout de trois mois avec vos anciens techniciens"],
                    objections: [76, "Objection de prix traitée avec les chiffres de la prospecte.", "c'était combien de contrats d'entretien ?"],
                    closing: [62, "Démarrage fixé, mais signature renvoyée à l'associé.", "Je le signe avec mon associé dès réception."]
                },
                methode: methodeSuivie("Cycle de vente Tramelys", ID.cycle, cycle, "negociation", {
                    proposition: { statut: "solide", score: 78, commentaire: "Proposition reliée au gain chiffré, freins listés.",
                                   preuve: "Donc quatre mille euros perdus, sans compter les dimanches de votre associé.",
                                   criteres: [true, true], questions: [true, false] },
                    engagement: { statut: "partiel", score: 64, commentaire: "Démarrage fixé ; la date de signature dépend de l'associé.",
                                  preuve: "Au début du mois prochain, c'est possible ?", criteres: [false, true], questions: [false, true] }
                }),
                objections: [
                    objectionAnalyse("C'est plus cher que ce que je pensais.", "prix", 12000, "oui",
                        "Qu'est-ce qui vous empêcherait de dire oui aujourd'hui ?",
                        "Chiffrer tout de suite les clients perdus avant de parler du prix, puis comparer.", "proposition"),
                    objectionAnalyse("L'engagement d'un an me coince si ça ne marche pas avec les anciens.", "confiance", 40000, "oui",
                        "Le premier mois offert avec l'engagement annuel, et un bilan au bout de trois mois.",
                        "Ajouter que Kevin formera les anciens pendant le premier mois.", "engagement")
                ],
                moments: [
                    moment(12000, "objection", "Prix jugé plus cher que prévu."),
                    moment(95000, "question_cle", "Le prix comparé aux 4 000 € perdus par an."),
                    moment(110000, "signal_achat", "« Si c'est rentabilisé en trois mois, je signe »."),
                    moment(640000, "engagement", "Démarrage au début du mois prochain avec Kevin.")
                ],
                questionsOubliees: ["Quand voyez-vous votre associé pour signer ?"],
                questionsQuiMarchent: [
                    questionQuiMarche("Qu'est-ce qui vous empêcherait de dire oui aujourd'hui ?", "proposition", "autre",
                        "Le prix et l'engagement d'un an", 30000),
                    questionQuiMarche("Les deux clients perdus l'an dernier, c'était combien de contrats d'entretien ?", "proposition", "budget",
                        "Environ 2 000 € par an chacun", 70000)
                ],
                qualification: [
                    entendu("budget", "Budget", "Environ 450 € par mois", "« On peut mettre quatre cent cinquante euros par mois »"),
                    entendu("echeance", "Échéance", "Démarrage au début du mois prochain", "« Au début du mois prochain, c'est possible ? »")
                ],
                prochainesEtapes: [
                    etapeSuivante("Envoyer le bon de commande avec le premier mois offert", "vous", "Demain"),
                    etapeSuivante("Signer avec son associé", "Élodie", "Dès réception"),
                    etapeSuivante("Planifier le bilan à trois mois", "vous", "Au démarrage")
                ],
                email: {
                    objet: "Votre bon de commande : premier mois offert",
                    corps: "Bonjour Élodie,\n\nMerci pour cet échange. Comme convenu, vous trouverez ci-joint le bon de commande avec l'engagement annuel et le premier mois offert, pour un démarrage au début du mois prochain avec Kevin.\n\nNous ferons le bilan au bout de trois mois avec vos techniciens.\n\nBonne journée,\n" + j
                },
                coaching: {
                    pointFort: "Le prix retourné avec les chiffres de la prospecte.",
                    aTravailler: "Fixer la date de signature, pas seulement celle du démarrage.",
                    conseil: "Demandez quand elle voit son associé et proposez d'être disponible à ce moment-là pour répondre."
                },
                crm: crm("negociation", 70, "Négociation : prix accepté après chiffrage des clients perdus, premier mois offert contre l'engagement annuel. Démarrage au début du mois prochain.",
                    "Envoyer le bon de commande avec le premier mois offert",
                    champs("Environ 450 € par mois", "Élodie, avec son associé pour le contrat",
                           "Démarrage au début du mois prochain", "Entretiens annuels oubliés, clients perdus"), "negociation"),
                profilAcheteur: { levier: "argent", second: "confort", preuve: "« Si c'est rentabilisé en trois mois, je signe »" },
                relances: {
                    etapes: [
                        { id: "r1", date: cal.jour(0), jour: 1, canal: "email", objet: "Votre bon de commande Tramelys",
                          message: "Bonjour Élodie,\n\nVoici le bon de commande avec le premier mois offert. Dès qu'il est signé avec votre associé, je cale le démarrage avec Kevin.\n\nBonne journée,\n" + j,
                          raison: "Envoyer le bon de commande promis", statut: "a_venir", motif: "j1" },
                        { id: "r2", date: cal.jour(2), jour: 3, canal: "copier", objet: "",
                          message: "Bonjour Élodie, avez-vous pu signer le bon de commande avec votre associé ? Je reste disponible s'il a des questions.",
                          raison: "Faciliter la signature de l'associé", statut: "a_venir", motif: "j3" },
                        { id: "r3", date: cal.jour(5), jour: 7, canal: "email", objet: "", message: "",
                          raison: "Préparer le démarrage", statut: "a_venir", motif: "j7" }
                    ],
                    note: "Proposée après la négociation : à activer une fois le bon de commande envoyé.",
                    source: "analyse", preparee: "", dateAppel: cal.jour(-1), appelId: ID.apMarchalNegociation,
                    version: 2, puisTousLes: 90
                }
            })
        });

        return [rocheteauDecouverte, demarezDecouverte, bensalemDecouverte, aubertDecouverte, marchalDemo,
                rocheteauClosing, bensalemDemo, girardinProspection, caronProspection, marchalNegociation];
    };
})();
