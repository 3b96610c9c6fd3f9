// Live measures and detectors of the rules script, run on transcript text in
// French or English: talk metrics of a transcript ("metriques"), the express
// score of a call ("scoreExpress"), the objection heard in a sentence
// ("detecterObjection"), the qualification answers heard (budget, decision
// maker, deadline: "detecterQualification"), the questions asked
// ("compterQuestions"), the day a spoken due date names ("resoudreEcheance"),
// and two small text helpers ("normaliserLien", "texteRelance").
//
// Detectors compare folded text (lower case, no accents) so that what speech
// to text writes, with or without accents, reads the same.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

var detecteursAppel = (function () {
    "use strict";

    var o = outilsAppel;

    // ---- Questions ----

    var DEBUT_QUESTION = /^(est-ce qu|qu'est-ce|pourquoi|combien|comment|quel|quelle|quels|quelles|ou en|avez-vous|etes-vous|pouvez-vous|pourriez-vous|seriez-vous|vous avez|what|how|why|when|who|which|where|do you|did you|are you|is it|is there|can you|could you|would you|have you)\b/;

    function compterQuestions(t) {
        var n = 0;
        o.phrases(t).forEach(function (p) {
            if (/\?\s*$/.test(p)) {
                n += 1;
            } else if (!/[.!…]\s*$/.test(p) && DEBUT_QUESTION.test(o.plier(p).replace(/^(et|mais|alors|and|so|but)\s+/, ""))) {
                // Speech to text sometimes drops the question mark at the very end.
                n += 1;
            }
        });
        return n;
    }

    // ---- Talk metrics ----

    function mots(t) {
        return o.texte(t).split(/\s+/).filter(function (m) { return m.length > 0; }).length;
    }

    function metriques(texteSegments, dureeSec) {
        var segments = o.liste(o.lireJSON(texteSegments)).filter(o.estObjet).map(function (s) {
            var debut = o.nombre(s.debutMs, 0);
            var fin = o.nombre(s.finMs, 0);
            var m = mots(s.texte);
            // A segment without a usable end lasts as long as its words take to say.
            if (!(fin > debut)) fin = debut + Math.max(1500, m * 380);
            return { vous: o.texte(s.locuteur) === "vous", texte: o.texte(s.texte), debut: debut, fin: fin, mots: m };
        }).sort(function (a, b) { return a.debut - b.debut; });

        var duree = o.nombre(dureeSec, 0);
        if (!(duree > 0)) {
            duree = segments.reduce(function (m, s) { return Math.max(m, s.fin); }, 0) / 1000;
        }
        var parole = { vous: 0, prospect: 0 };
        var motsVous = 0;
        var questions = 0;
        var interruptions = 0;
        var tours = 0;
        var monologue = 0;
        var tour = null; // the current run of one side: { vous, debut, fin }
        segments.forEach(function (s) {
            parole[s.vous ? "vous" : "prospect"] += s.fin - s.debut;
            if (s.vous) {
                motsVous += s.mots;
                questions += compterQuestions(s.texte);
            }
            if (tour === null || tour.vous !== s.vous) {
                tours += 1;
                // The user starting well before the prospect finished cuts them off.
                if (tour !== null && s.vous && s.debut < tour.fin - 300) interruptions += 1;
                tour = { vous: s.vous, debut: s.debut, fin: s.fin };
            } else {
                tour.fin = Math.max(tour.fin, s.fin);
            }
            if (tour.vous) monologue = Math.max(monologue, tour.fin - tour.debut);
        });
        var total = parole.vous + parole.prospect;
        var partVous = total > 0 ? Math.round(parole.vous * 100 / total) : 0;
        var partProspect = total > 0 ? 100 - partVous : 0;
        var minutesVous = parole.vous / 60000;
        return JSON.stringify({
            dureeSec: Math.round(duree * 1000) / 1000,
            partVous: partVous,
            partProspect: partProspect,
            questionsVous: questions,
            plusLongMonologueSec: Math.round(monologue / 1000),
            motsParMinute: minutesVous > 0 ? Math.round(motsVous / minutesVous) : 0,
            interruptions: interruptions,
            nbEchanges: tours
        });
    }

    // ---- Express score ----

    // A quick score out of 100 shown right after a call, before the analysis:
    // balance of talk, questions asked, monologues, pace of exchanges,
    // objections handled (`traitees`: how many detected objections got an
    // answer help) and moments the user marked. Calls under a minute are too
    // short to judge and score 50.
    function scoreExpress(texteMetriques, texteDetections, traitees, texteMoments) {
        var m = o.objet(o.lireJSON(texteMetriques));
        var detections = o.liste(o.lireJSON(texteDetections));
        var moments = o.liste(o.lireJSON(texteMoments));
        var duree = o.nombre(m.dureeSec, 0);
        if (duree < 60) return 50;
        var score = 50;
        var partVous = o.nombre(m.partVous, 0);
        if (partVous <= 45) score += 20;
        else if (partVous <= 60) score += 10;
        else score -= partVous - 60;
        score += Math.min(6, Math.max(0, o.nombre(m.questionsVous, 0))) * 5;
        var monologue = o.nombre(m.plusLongMonologueSec, 0);
        if (monologue <= 60) score += 10;
        else if (monologue > 120) score -= 15;
        var parMinute = o.nombre(m.nbEchanges, 0) / (duree / 60);
        if (parMinute >= 2) score += 10;
        else if (parMinute >= 1.5) score += 5;
        var traiteesN = Math.max(0, Math.round(o.nombre(traitees, 0)));
        var nonTraitees = Math.max(0, detections.length - traiteesN);
        score += Math.min(traiteesN, detections.length) * 5 - nonTraitees * 4;
        score += Math.min(2, moments.length) * 5;
        return o.borner(Math.round(score), 0, 100);
    }

    // ---- Objections ----

    var OBJECTIONS = [
        ["decideur", /\b(c'est pas moi qui|ce n'est pas moi qui|je ne suis pas (le|la) (seul|seule)? ?(a decider|decideur|decisionnaire)|je dois (en parler|voir ca|valider) (a|avec)|il faut (que je voie|voir) avec|(il faut|faut) l'accord de|not my (decision|call)|need to (talk|speak|check) (to|with) my|check with my (boss|manager|team|partner)|(my boss|management|the board) (decides|has to approve))\b/],
        ["concurrence", /\b(on (a|travaille|utilise|bosse) deja (un|une|avec)|nous (avons|utilisons) deja|deja un (outil|logiciel|prestataire|fournisseur|partenaire|contrat)|votre concurrent|chez vos concurrents|un concurrent (nous|m'a)|(we|i) (already )?(use|have|work with) (another|a different|an other)|already (use|have|work with)|your competitor|(a|another) competitor)\b/],
        ["prix", /(trop cher|c'est cher|tres cher|hors (de )?(notre |mon )?budget|pas (le|de) budget|pas les moyens|trop eleve|coute trop|au-dessus de (nos|mes) moyens|moins cher|le prix (est|me parait|reste)|tarifs? (trop|eleves?)|too expensive|too pricey|too costly|can't afford|cannot afford|out of (our|my) budget|no budget|cheaper|costs? too much|price is (too )?high)/],
        ["timing", /(pas le (bon )?moment|pas maintenant|plus tard|rappelez(-| )moi (dans|en|a|l'an|apres|plus)|l'annee prochaine|l'an prochain|on verra (ca )?(plus tard|l'an|a la rentree)|trop tot|pas (une |notre )?priorite|pas prioritaire|debordes?|pas le temps|not the right time|not now|next year|call me (back )?later|too busy|no time|not a priority|maybe later)/],
        ["besoin", /(pas besoin|pas interesses?|ca ne nous concerne pas|on s'en sort (tres )?bien|ca (marche|fonctionne) (bien|tres bien) comme ca|pas utile|on n'en a pas besoin|attache(e)?s? a (leur|notre|mon) |don't need|do not need|not interested|no need|works fine|we're fine|we are fine)/],
        ["confiance", /(pas convaincu|pas sur que ca (marche|fonctionne)|ca ne marchera pas|qui me dit|des references|trop jeunes|quelles garanties|trop risque|mauvaise experience|deja essaye|not convinced|not sure (it|this) (works|will work)|how do i know|too risky|bad experience|references)/]
    ];

    function detecterObjection(phrase) {
        var t = o.nettoyer(phrase);
        if (!t) return JSON.stringify(null);
        var p = o.plier(t);
        for (var i = 0; i < OBJECTIONS.length; i += 1) {
            if (OBJECTIONS[i][1].test(p)) {
                return JSON.stringify({ tMs: 0, categorie: OBJECTIONS[i][0], extrait: t.slice(0, 240) });
            }
        }
        return JSON.stringify(null);
    }

    // ---- Qualification heard ----

    function majuscule(t) {
        return t ? t.charAt(0).toUpperCase() + t.slice(1) : t;
    }

    // An amount as said: number, multiplier and currency.
    var MONTANT = /(?:(\$|€|£)\s?)?(\d{1,3}(?:[ \u00a0\u202f.]\d{3})+|\d+(?:[.,]\d+)?)\s?(k|m|mille|millions?|thousand|million)?\b\s?(k€|k\$|€|euros?|eur|\$|dollars?|£)?(?![\d])/i;
    var APPROX = /\b(environ|autour de|a peu pres|dans les|de l'ordre de|grosso modo|around|about|roughly|approximately|some)\s*\$?\s*$/;
    var PERIODE = [
        [/^\s*(par an|par annee|\/an|annuels?|l'annee|a year|per year|a yr|annually|yearly)/, " par an"],
        [/^\s*(par mois|\/mois|mensuels?|a month|per month|monthly)/, " par mois"],
        [/^\s*(par trimestre|per quarter|a quarter)/, " par trimestre"]
    ];
    var CONTEXTE_BUDGET = /(budget|prevu|enveloppe|investir|depenser|mettre|allouer|consacrer|on peut aller|on a de cote|budgeted|spend|afford|allocated|set aside)/;
    var PERTE = /(perdu|perte|pertes|coute|coutait|cout de|manque a gagner|chiffre d'affaires|economis|rembours|amende|lost|loss|losses|cost us|revenue|turnover|saved|fine)/;

    function budget(phrase) {
        var p = o.plier(phrase);
        if (!CONTEXTE_BUDGET.test(p) || PERTE.test(p)) return null;
        var m = MONTANT.exec(phrase);
        if (!m) return null;
        var devise = m[1] || m[4] || "";
        var mult = (m[3] || "").toLowerCase();
        if (!devise && !mult) return null;
        var nombre = m[2].replace(/[.\u00a0\u202f](\d{3})/g, " $1");
        var symbole = /\$|dollar/i.test(devise) ? "$" : (/£/.test(devise) ? "£" : "€");
        var valeur;
        if (/^(k|mille|thousand)$/.test(mult) || /^k/i.test(devise)) valeur = nombre + " k" + symbole;
        else if (/^m/.test(mult)) valeur = nombre + " M" + symbole;
        else valeur = nombre + " " + symbole;
        var avant = o.plier(phrase.slice(0, m.index));
        if (APPROX.test(avant)) valeur = "environ " + valeur;
        var apres = o.plier(phrase.slice(m.index + m[0].length));
        for (var i = 0; i < PERIODE.length; i += 1) {
            if (PERIODE[i][0].test(apres)) {
                valeur += PERIODE[i][1];
                break;
            }
        }
        return majuscule(valeur);
    }

    var POSSESSIFS = { mon: "son", ma: "sa", mes: "ses", notre: "leur", nos: "leurs", le: "le", la: "la", les: "les",
                       my: "son", our: "leur", the: "le" };
    var VERBES_EN = { "signs off": "valide", "signs": "signe", "sign": "signe", "approves": "valide",
                      "decides": "décide", "makes the call": "décide", "has the final say": "a le dernier mot",
                      "validates": "valide" };

    function decideur(phrase, prenom) {
        var p = o.plier(phrase);
        if (/(c'est moi qui (signe|decide|valide|tranche)|je (signe|decide|valide|tranche)( seul| seule)?\b|je suis (le |la )?(seul |seule )?(decideur|decisionnaire)|la decision me revient|\bi (sign|decide|make the (call|decision)|approve)\b|it's my (call|decision)|i'm the decision maker)/.test(p)) {
            return (prenom ? prenom + ", décisionnaire" : "Décisionnaire") + " direct";
        }
        // "c'est mon associé qui valide", "c'est notre directeur financier, Olivier, qui signe"
        var m = /\bc'est (mon|ma|mes|notre|nos|le|la|les) ((?:[^\s,]+[ ,]+){0,5}?[^\s,]+),? qui (valide|valident|signe|signent|decide|decident|tranche|tranchent|a le dernier mot)/.exec(p);
        if (m) {
            var debut = p.indexOf(m[2], m.index);
            var role = phrase.substr(debut, m[2].length);
            var verbe = { valide: "valide", valident: "valident", signe: "signe", signent: "signent",
                          decide: "décide", decident: "décident", tranche: "tranche", tranchent: "tranchent",
                          "a le dernier mot": "a le dernier mot" }[m[3]];
            return majuscule(POSSESSIFS[m[1]] + " " + role + " " + verbe);
        }
        m = /\b(my|our|the) ((?:[a-z]+ ){0,3}?(?:cfo|ceo|coo|cto|boss|manager|director|vp|partner|board|owner|founder|head of [a-z]+|finance|procurement))\b (signs off|signs|approves|decides|makes the call|has the final say|validates)/.exec(p);
        if (m) {
            var r = phrase.substr(p.indexOf(m[2], m.index), m[2].length);
            if (/^[a-z]{2,3}$/i.test(r)) r = r.toUpperCase();
            return majuscule(POSSESSIFS[m[1]] + " " + r + " " + VERBES_EN[m[3]]);
        }
        m = /\b(je dois|il faut que je|il faudra) (voir|valider|en parler) (avec|a) (mon|ma|notre|le|la) ([a-z\u00e0-\u00ff' -]{2,30}?)(\.|,|$| avant| pour)/.exec(p);
        if (m) {
            return majuscule("validation par " + POSSESSIFS[m[4]] + " " + m[5].trim());
        }
        return null;
    }

    var MOIS = "(janvier|fevrier|mars|avril|mai|juin|juillet|aout|septembre|octobre|novembre|decembre)";
    var ECHEANCE_FR = new RegExp("\\b(avant|d'ici|pour|au plus tard|des|a partir de|courant|fin|debut) " +
        "(la fin (du|de l'|de la|d') ?[a-z']+|la fin de l'annee|le debut (du|de l'|de la|d') ?[a-z']+|" +
        "(le |la |l')?(prochain(e)? )?(trimestre|semestre|mois|rentree|ete|hiver|printemps|automne|annee)( prochain(e)?)?|" +
        "la prochaine [a-z]+( de [a-z]+)?|" + MOIS + "( \\d{4})?|(le )?\\d{1,2} " + MOIS + "|[qt][1-4]|\\d+ (semaines|mois|jours))");
    var ACTION_FR = [
        [/(demarr|commenc|lanc)/, "Démarrage "],
        [/(mettre en place|mise en place|etre en place|soit en place|operationnel|deploy)/, "Mise en place "],
        [/(sign)/, "Signature "],
        [/(decid|decision|trancher)/, "Décision "]
    ];
    var ECHEANCE_EN = /\b(by|before|within|until|no later than) ((the )?end of (the )?(q[1-4]|quarter|year|month)|q[1-4]|(january|february|march|april|may|june|july|august|september|october|november|december)|(the )?(summer|winter|spring|fall|autumn)|next (month|quarter|year)|\d+ (weeks|months|days))\b/;

    function echeance(phrase) {
        var p = o.plier(phrase);
        // The past is no deadline.
        if (/(l'an dernier|l'annee derniere|le mois dernier|last year|last month)/.test(p) &&
            !/(avant|d'ici|by|before)/.test(p)) return null;
        var m = ECHEANCE_FR.exec(p);
        if (m) {
            var expression = phrase.substr(m.index, m[0].length);
            var prefixe = "";
            for (var i = 0; i < ACTION_FR.length; i += 1) {
                if (ACTION_FR[i][0].test(p.slice(0, m.index))) {
                    prefixe = ACTION_FR[i][1];
                    break;
                }
            }
            return prefixe ? prefixe + expression.charAt(0).toLowerCase() + expression.slice(1) : majuscule(expression);
        }
        m = ECHEANCE_EN.exec(p);
        if (m) {
            var e = m[2];
            var fin = /^(the )?end of (the )?/.test(e);
            e = e.replace(/^(the )?end of (the )?/, "").replace(/^q([1-4])$/, "T$1")
                .replace(/^quarter$/, "trimestre").replace(/^year$/, "année").replace(/^month$/, "mois")
                .replace(/^next month$/, "le mois prochain").replace(/^next quarter$/, "le trimestre prochain")
                .replace(/^next year$/, "l'année prochaine");
            if (fin) e = (e === "année" ? "la fin de l'" : "la fin du ") + e;
            return majuscule((m[1] === "before" ? "avant " : "d'ici ") + e);
        }
        return null;
    }

    function detecterQualification(texte, texteOptions) {
        var options = o.objet(o.lireJSON(texteOptions, {}));
        var prenom = o.nettoyer(options.prenom);
        var items = { budget: null, decideur: null, echeance: null };
        var extraits = {};
        o.phrases(texte).forEach(function (phrase) {
            // An English sentence may hold the three, joined by "and".
            var parties = phrase.split(/\band\b|;/);
            [phrase].concat(parties.length > 1 ? parties : []).forEach(function (partie) {
                [["budget", budget(partie)], ["decideur", decideur(partie, prenom)], ["echeance", echeance(partie)]]
                    .forEach(function (r) {
                        if (r[1] && !items[r[0]]) {
                            items[r[0]] = r[1];
                            extraits[r[0]] = o.nettoyer(phrase).slice(0, 240);
                        }
                    });
            });
        });
        var liste = [];
        ["budget", "decideur", "echeance"].forEach(function (champ) {
            if (items[champ]) liste.push({ champ: champ, valeur: items[champ], extrait: extraits[champ] });
        });
        return JSON.stringify(liste);
    }

    // ---- Spoken due dates ----

    var JOURS = { dimanche: 0, lundi: 1, mardi: 2, mercredi: 3, jeudi: 4, vendredi: 5, samedi: 6,
                  sunday: 0, monday: 1, tuesday: 2, wednesday: 3, thursday: 4, friday: 5, saturday: 6 };
    var MOIS_NOMS = { janvier: 0, fevrier: 1, mars: 2, avril: 3, mai: 4, juin: 5, juillet: 6, aout: 7,
                      septembre: 8, octobre: 9, novembre: 10, decembre: 11,
                      january: 0, february: 1, march: 2, april: 3, may: 4, june: 5, july: 6, august: 7,
                      september: 8, october: 9, november: 10, december: 11 };
    var NOMBRES = { un: 1, une: 1, deux: 2, trois: 3, quatre: 4, cinq: 5, six: 6, sept: 7, huit: 8, neuf: 9,
                    dix: 10, quinze: 15, one: 1, two: 2, three: 3, four: 4, five: 5, ten: 10, a: 1, an: 1 };

    function jourDe(ms) {
        return new Date(ms).toISOString().slice(0, 10);
    }

    function resoudre(texte, ref) {
        var p = o.plier(texte);
        var minuit = o.minuitUTC(ref);
        var J = o.JOUR_MS;
        var aujourdhui = ref.getUTCDay();
        var m;
        if (/\b(apres-demain|apres demain|day after tomorrow)\b/.test(p)) return jourDe(minuit + 2 * J);
        if (/\b(demain|tomorrow)\b/.test(p)) return jourDe(minuit + J);
        if (/\b(aujourd'hui|ce soir|ce matin|cet apres-midi|today|tonight|this (morning|afternoon|evening))\b/.test(p)) {
            return jourDe(minuit);
        }
        // 2026-10-12, 12/10/2026, 12/10
        if ((m = /\b(\d{4})-(\d{2})-(\d{2})\b/.exec(p))) {
            return jourDe(Date.UTC(+m[1], +m[2] - 1, +m[3]));
        }
        if ((m = /\b(\d{1,2})\/(\d{1,2})(?:\/(\d{2,4}))?\b/.exec(p))) {
            return dateDuJour(+m[1], +m[2] - 1, m[3], minuit);
        }
        var reMois = new RegExp("\\b(\\d{1,2})(?:er)? (" + Object.keys(MOIS_NOMS).join("|") + ")(?: (\\d{4}))?\\b");
        if ((m = reMois.exec(p))) return dateDuJour(+m[1], MOIS_NOMS[m[2]], m[3], minuit);
        var reMoisEn = new RegExp("\\b(" + Object.keys(MOIS_NOMS).join("|") + ") (\\d{1,2})(?:st|nd|rd|th)?\\b");
        if ((m = reMoisEn.exec(p))) return dateDuJour(+m[2], MOIS_NOMS[m[1]], null, minuit);
        var reDans = /\b(?:dans|in) (\d+|un|une|deux|trois|quatre|cinq|six|sept|huit|neuf|dix|quinze|one|two|three|four|five|ten|a|an) (jours?|semaines?|mois|days?|weeks?|months?)\b/;
        if ((m = reDans.exec(p))) {
            var n = /^\d+$/.test(m[1]) ? +m[1] : NOMBRES[m[1]];
            if (/^(jour|day)/.test(m[2])) return jourDe(minuit + n * J);
            if (/^(semaine|week)/.test(m[2])) return jourDe(minuit + n * 7 * J);
            var d = new Date(minuit);
            return dateDuJour(d.getUTCDate(), d.getUTCMonth() + n, String(d.getUTCFullYear()), minuit);
        }
        if (/\b(quinze jours|fortnight)\b/.test(p)) return jourDe(minuit + 14 * J);
        var reJour = new RegExp("\\b(" + Object.keys(JOURS).join("|") + ")\\b");
        if ((m = reJour.exec(p))) {
            var lundiProchain = minuit + ((8 - aujourdhui) % 7 || 7) * J;
            if (/(semaine prochaine|prochaine semaine|next week)/.test(p)) {
                // "Tuesday next week" lies in the week after the current one.
                return jourDe(lundiProchain + ((JOURS[m[1]] + 6) % 7) * J);
            }
            var ecart = (JOURS[m[1]] - aujourdhui + 7) % 7;
            return jourDe(minuit + (ecart === 0 ? 7 : ecart) * J);
        }
        if (/(semaine prochaine|next week)/.test(p)) {
            return jourDe(minuit + ((8 - aujourdhui) % 7 || 7) * J);
        }
        if (/(fin de (la )?semaine|end of (the )?week)/.test(p)) {
            return jourDe(minuit + ((5 - aujourdhui + 7) % 7) * J);
        }
        if (/(fin du mois|fin de mois|end of (the )?month)/.test(p)) {
            var f = new Date(minuit);
            return jourDe(Date.UTC(f.getUTCFullYear(), f.getUTCMonth() + 1, 0));
        }
        if (/(mois prochain|debut du mois prochain|next month)/.test(p)) {
            var s = new Date(minuit);
            return jourDe(Date.UTC(s.getUTCFullYear(), s.getUTCMonth() + 1, 1));
        }
        return null;
    }

    // A day and month without year: the next such day from today.
    function dateDuJour(jour, mois, annee, minuit) {
        var aRef = new Date(minuit).getUTCFullYear();
        if (annee) {
            var a = +annee;
            if (a < 100) a += 2000;
            return valide(Date.UTC(a, mois, jour), jour) ? jourDe(Date.UTC(a, mois, jour)) : null;
        }
        var ms = Date.UTC(aRef, mois, jour);
        if (ms < minuit) ms = Date.UTC(aRef + 1, mois, jour);
        return valide(ms, jour) ? jourDe(ms) : null;
    }

    function valide(ms, jour) {
        return !isNaN(ms) && new Date(ms).getUTCDate() === jour;
    }

    function resoudreEcheance(texte, referenceISO) {
        var ref = o.lireDate(o.texte(referenceISO)) || new Date();
        return JSON.stringify(resoudre(o.texte(texte), ref));
    }

    // ---- Links and follow-up steps ----

    function normaliserLien(texte) {
        var t = o.texte(texte).trim().replace(/[.,;)]+$/, "");
        if (!t || /\s/.test(t)) return "";
        if (/^(mailto|tel):/i.test(t)) return t.replace(/^(mailto|tel):/i, function (s) { return s.toLowerCase(); });
        if (/^[^\s@\/]+@[^\s@\/]+\.[a-z]{2,}$/i.test(t)) return "mailto:" + t;
        if (!/^https?:\/\//i.test(t)) {
            if (/^[a-z][a-z0-9+.-]*:/i.test(t)) return "";
            t = "https://" + t.replace(/^\/+/, "");
        }
        var m = /^(https?):\/\/([^\/?#]+)(.*)$/i.exec(t);
        if (!m || !/\./.test(m[2])) return "";
        return m[1].toLowerCase() + "://" + m[2].toLowerCase() + m[3];
    }

    var CANAUX = { email: "E-mail", whatsapp: "WhatsApp", copier: "Message" };

    function texteRelance(texteEtape) {
        var e = o.objet(o.lireJSON(texteEtape));
        var message = o.texte(e.message).trim();
        if (message) return message;
        var canal = CANAUX[o.texte(e.canal)] || "Message";
        var raison = o.texte(e.raison).trim();
        var libelle = canal + " de relance" + (e.jour ? " (J+" + Math.max(1, Math.round(o.nombre(e.jour, 1))) + ")" : "");
        return raison ? libelle + " : " + raison : libelle + " à écrire";
    }

    return {
        metriques: metriques,
        scoreExpress: scoreExpress,
        detecterObjection: detecterObjection,
        detecterQualification: detecterQualification,
        compterQuestions: compterQuestions,
        resoudreEcheance: resoudreEcheance,
        normaliserLien: normaliserLien,
        texteRelance: texteRelance
    };
})();

PartiesMoteur.push(function () {
    return detecteursAppel;
});
