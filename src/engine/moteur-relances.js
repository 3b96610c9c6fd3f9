// Follow-ups, part of the rules script "moteur.js".
//
// Everything a follow-up sequence goes through is decided here: the channels
// a contact offers (phone numbers, WhatsApp and mailto links), the rhythm of
// the steps around a call, the normalisation of the steps the AI proposes,
// the life of a running sequence (activation, sending, corrections, the stop
// rules), the steps due or to write on a day, the follow-up settings, the
// dormant contacts, the prospect's replies and the steering figures.
//
// Days are "yyyy-MM-dd" texts counted in UTC: a day is its UTC midnight, so
// neither the machine's time zone nor a daylight-saving change moves a date.
// Working days skip Saturdays and Sundays.
//
// The part registers itself in `PartiesMoteur`; "moteur.js" adds its
// functions to the global `Moteur`; its helpers go to `noyau.aides`.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (noyau) {
    "use strict";

    var JOUR_MS = 86400000;
    var RYTHME_DEFAUT = [1, 3, 7, 14, 30, 60, 90];
    var PUIS_TOUS_LES = 90;
    var CANAUX = ["whatsapp", "email", "copier"];
    var HOTE_WHATSAPP = "wa.me";
    var SEUIL_LOINTAINE = 14;
    var T = noyau.T;

    // ---- Days ----

    // The UTC midnight of a "yyyy-MM-dd" day (or of the day part of an
    // ISO-8601 instant); NaN when the text is no day.
    function msJour(texte) {
        if (typeof texte !== "string") return NaN;
        var m = /^(\d{4})-(\d{2})-(\d{2})/.exec(texte);
        if (!m) return NaN;
        var an = +m[1], mois = +m[2], j = +m[3];
        var ms = Date.UTC(an, mois - 1, j);
        var d = new Date(ms);
        if (d.getUTCFullYear() !== an || d.getUTCMonth() !== mois - 1 || d.getUTCDate() !== j) return NaN;
        return ms;
    }

    function jourMs(ms) {
        return new Date(ms).toISOString().slice(0, 10);
    }

    // The day of a date text: "2026-10-09T14:00:00.000Z" gives "2026-10-09";
    // an instant with an offset is read as the instant it names.
    function jourDe(texte) {
        if (typeof texte !== "string") return "";
        if (/^\d{4}-\d{2}-\d{2}$/.test(texte)) return isNaN(msJour(texte)) ? "" : texte;
        if (/^\d{4}-\d{2}-\d{2}T/.test(texte)) {
            if (/(Z|[+-]\d{2}:?\d{2})$/.test(texte)) {
                var t = Date.parse(texte);
                if (!isNaN(t)) return jourMs(t);
            }
            return isNaN(msJour(texte)) ? "" : texte.slice(0, 10);
        }
        return "";
    }

    function instantMs(texte) {
        if (typeof texte !== "string" || !texte) return NaN;
        if (/^\d{4}-\d{2}-\d{2}$/.test(texte)) return msJour(texte);
        return Date.parse(texte);
    }

    function ajouterJours(jour, n) {
        return jourMs(msJour(jour) + n * JOUR_MS);
    }

    function ecartJours(de, a) {
        return Math.round((msJour(a) - msJour(de)) / JOUR_MS);
    }

    function estOuvre(jour) {
        var j = new Date(msJour(jour)).getUTCDay();
        return j !== 0 && j !== 6;
    }

    // The day itself when it is a working day, else the next one (the
    // previous one when `sens` is negative).
    function jourOuvre(jour, sens) {
        var pas = sens < 0 ? -1 : 1;
        var j = jour;
        while (!estOuvre(j)) j = ajouterJours(j, pas);
        return j;
    }

    function aujourdhui(maintenant) {
        var j = jourDe(maintenant);
        return j || jourMs(Date.now());
    }

    function instantMaintenant(maintenant) {
        return typeof maintenant === "string" && !isNaN(instantMs(maintenant))
            ? maintenant : new Date().toISOString();
    }

    // ---- Values ----

    function lireObjet(texte) {
        if (texte === null || texte === undefined) return null;
        var v = typeof texte === "string" ? JSON.parse(texte) : texte;
        return v !== null && typeof v === "object" && !Array.isArray(v) ? v : null;
    }

    function lireObjetSouple(texte) {
        try {
            return lireObjet(texte);
        } catch (e) {
            return null;
        }
    }

    function copie(v) {
        return JSON.parse(JSON.stringify(v));
    }

    function texte(v) {
        return typeof v === "string" ? v : "";
    }

    // A flag as the program writes it: a boolean, a number or "true"/"false".
    function booleen(v, defaut) {
        if (typeof v === "boolean") return v;
        if (typeof v === "number") return v !== 0;
        if (v === "true") return true;
        if (v === "false") return false;
        return defaut;
    }

    // The AI's long dash reads as machine-written in a message to a prospect:
    // a spaced one becomes a comma, a bare one a hyphen.
    function sansTiretLong(t) {
        return texte(t).replace(/\s+—\s+/g, ", ").replace(/—/g, "-");
    }

    function erreur(message) {
        return new Error(message);
    }

    // ---- Phone numbers and links ----

    // The digits of a number in international form, without "+" or "00":
    // a French national number takes "33", a trunk "0" after a country code
    // goes, and national numbers of the neighbours are read by their length
    // (eleven digits after "0": United Kingdom; nine: Belgium). Too few digits
    // or none give the empty text.
    function normaliserTelephone(brut) {
        var t = texte(brut).trim();
        if (!t) return "";
        t = t.replace(/\(0\)/g, "");
        var international = /^\+/.test(t);
        var chiffres = t.replace(/\D/g, "");
        if (!chiffres) return "";
        if (!international && chiffres.slice(0, 2) === "00") {
            international = true;
            chiffres = chiffres.slice(2);
        }
        if (!international) {
            if (chiffres.length === 10 && chiffres[0] === "0") chiffres = "33" + chiffres.slice(1);
            else if (chiffres.length === 9 && chiffres[0] !== "0") chiffres = "33" + chiffres;
            else if (chiffres.length === 11 && chiffres[0] === "0") chiffres = "44" + chiffres.slice(1);
            else if (chiffres.length === 9 && chiffres[0] === "0") chiffres = "32" + chiffres.slice(1);
            else if (chiffres[0] === "0") return "";
        }
        // "+33 06 …": the trunk zero written after the country code.
        var pays = /^(33|32|41|44|49|34|39|352|377)0/.exec(chiffres);
        if (pays) chiffres = pays[1] + chiffres.slice(pays[1].length + 1);
        if (chiffres.length < 8 || chiffres.length > 15) return "";
        if (chiffres.slice(0, 2) === "33" && chiffres.length !== 11) return "";
        return chiffres;
    }

    // A plain address: no space, no character that would open another
    // field of a mailto link.
    function emailValide(adresse) {
        return typeof adresse === "string"
            && /^[A-Za-z0-9._%+'-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}$/.test(adresse);
    }

    function lienWhatsApp(numero, message) {
        var n = normaliserTelephone(numero);
        if (!n) return "";
        return "https://" + HOTE_WHATSAPP + "/" + n + "?text=" + encodeURIComponent(texte(message));
    }

    function lienEmail(adresse, sujet, corps) {
        if (!emailValide(adresse)) return "";
        return "mailto:" + adresse + "?subject=" + encodeURIComponent(texte(sujet))
            + "&body=" + encodeURIComponent(texte(corps));
    }

    function canauxDe(contact) {
        return {
            whatsapp: !!(contact && normaliserTelephone(contact.tel)),
            email: !!(contact && emailValide(texte(contact.email).trim()))
        };
    }

    // ---- Rhythms ----

    function rythmeValide(liste) {
        if (!Array.isArray(liste)) return null;
        var jours = [];
        for (var i = 0; i < liste.length; i++) {
            var n = liste[i];
            if (typeof n === "string") n = Number(n.replace(",", ".").trim());
            if (typeof n !== "number" || !isFinite(n)) return null;
            n = Math.trunc(n);
            if (n < 1 || n > 365) return null;
            if (jours.indexOf(n) < 0) jours.push(n);
        }
        if (!jours.length) return null;
        return jours.sort(function (a, b) { return a - b; });
    }

    function memesJours(a, b) {
        return a.length === b.length && a.every(function (n, i) { return n === b[i]; });
    }

    function etape(date, motif, dateAppel) {
        return { date: date, jour: ecartJours(dateAppel, date), motif: motif };
    }

    // First-generation rhythm, in calendar days: J+1, J+7, J+30; a meeting
    // replaces them with a confirmation the day before; a requested date
    // gives that day and a week after; a won deal a thank-you, a lost one a
    // last message a month later.
    function rythmeRelances(entree) {
        var d = jourDe(entree.dateAppel);
        if (!d) throw erreur("Date d'appel illisible.");
        if (entree.issue === "gagne") return [etape(ajouterJours(d, 1), "remerciement", d)];
        if (entree.issue === "perdu") return [etape(ajouterJours(d, 30), "derniere", d)];
        var rdv = jourDe(entree.rdv);
        if (rdv && rdv > d) {
            return rdv > ajouterJours(d, 1) ? [etape(ajouterJours(rdv, -1), "confirmation", d)] : [];
        }
        var demandee = jourDe(entree.dateDemandee);
        if (demandee && demandee > d) {
            return [etape(demandee, "date_demandee", d), etape(ajouterJours(demandee, 7), "j7", d)];
        }
        return [etape(ajouterJours(d, 1), "j1", d), etape(ajouterJours(d, 7), "j7", d),
                etape(ajouterJours(d, 30), "j30", d)];
    }

    // Second-generation plan: each offset n falls n calendar days after the
    // call, moved to the next working day, and on to the next free working
    // day when an earlier step already holds it.
    function planifier(dateAppel, jours) {
        var pris = {};
        return jours.map(function (n) {
            var j = jourOuvre(ajouterJours(dateAppel, n), 1);
            while (pris[j]) j = jourOuvre(ajouterJours(j, 1), 1);
            pris[j] = true;
            return etape(j, "j" + n, dateAppel);
        });
    }

    // The follow-on dates after `depuis`, every `pas` days, on working days.
    function suite(depuis, pas, nombre) {
        var dates = [];
        var j = depuis;
        for (var i = 0; i < nombre; i++) {
            j = jourOuvre(ajouterJours(j, pas), 1);
            dates.push(j);
        }
        return dates;
    }

    function texteRythme(jours, anglais) {
        var t = jours.map(function (n) { return "J+" + n; }).join(", ");
        return t + (anglais ? ", then every 3 months until a reply" : ", puis tous les 3 mois jusqu'à une réponse");
    }

    // "J+1, J+5", "1, 5" or "j1 j5" read into day offsets.
    function lireRythme(brut) {
        var t = texte(brut).replace(/\s*\+\s*/g, "+").trim();
        var morceaux = t.split(/[\s,;]+/).filter(function (m) { return m.length > 0; });
        var jours = [];
        var lisible = morceaux.length > 0 && morceaux.every(function (m) {
            var r = /^(?:[jJdD]\+?)?(\d{1,3})$/.exec(m);
            if (!r) return false;
            var n = +r[1];
            if (n < 1 || n > 365) return false;
            if (jours.indexOf(n) < 0) jours.push(n);
            return true;
        });
        if (!lisible || jours.length > 12) {
            return { erreur: noyau.localiser(T("Rythme illisible : écrivez par exemple J+1, J+3, J+7.",
                "Unreadable rhythm: write for instance J+1, J+3, J+7.")) };
        }
        return { jours: jours.sort(function (a, b) { return a - b; }) };
    }

    // ---- Proposals ----

    function canalPermis(canal, contexte) {
        var c = CANAUX.indexOf(canal) >= 0 ? canal : "email";
        if (c === "whatsapp" && booleen(contexte.telephone, true) === false) c = "email";
        return c;
    }

    function etapeBrute(brute, dateAppel, contexte) {
        if (brute === null || typeof brute !== "object") return null;
        var date = jourDe(brute.date);
        var jour;
        if (date) {
            jour = ecartJours(dateAppel, date);
        } else {
            jour = Math.round(Number(brute.jour));
            if (!isFinite(jour)) return null;
            date = ajouterJours(dateAppel, jour);
        }
        return {
            date: date, jour: jour, canal: canalPermis(brute.canal, contexte),
            objet: sansTiretLong(brute.objet).trim(), message: sansTiretLong(brute.message).trim(),
            raison: sansTiretLong(brute.raison).trim()
        };
    }

    function numeroter(etapes) {
        etapes.sort(function (a, b) { return a.date < b.date ? -1 : a.date > b.date ? 1 : 0; });
        etapes.forEach(function (e, i) { e.id = "r" + (i + 1); e.statut = "a_venir"; });
        return etapes;
    }

    function momentsDe(brut, dateAppel) {
        if (!Array.isArray(brut)) return null;
        var moments = [];
        brut.forEach(function (m) {
            if (m === null || typeof m !== "object") return;
            var date = jourDe(m.date);
            var libelle = sansTiretLong(m.libelle).trim();
            if (date && libelle && date > dateAppel) moments.push({ libelle: libelle, date: date });
        });
        return moments.length ? moments : null;
    }

    // The AI's steps of a first-format proposal: dated from the call day,
    // kept after the call, before the meeting, one a day, with a message.
    function etapesV1(proposition, dateAppel, contexte) {
        var rdv = jourDe(contexte.rdv);
        var parJour = {};
        var gardees = [];
        (Array.isArray(proposition.etapes) ? proposition.etapes : []).forEach(function (brute) {
            var e = etapeBrute(brute, dateAppel, contexte);
            if (!e || e.jour <= 0 || !e.message) return;
            if (rdv && e.date > rdv) return;
            if (parJour[e.date]) return;
            parJour[e.date] = true;
            e.motif = "j" + e.jour;
            gardees.push(e);
        });
        return gardees;
    }

    // A second-format proposal: one step per offset of the rhythm, on working
    // days; the AI's message for an offset is kept, the others are written
    // later (far ones the day before they are due).
    function etapesV2(proposition, dateAppel, contexte, rythme) {
        var proposees = {};
        (Array.isArray(proposition.etapes) ? proposition.etapes : []).forEach(function (brute) {
            var e = etapeBrute(brute, dateAppel, contexte);
            if (!e || e.jour <= 0) return;
            var cle = brute && isFinite(Number(brute.jour)) && !jourDe(brute.date) ? Math.round(Number(brute.jour)) : e.jour;
            if (!proposees[cle]) proposees[cle] = e;
        });
        var rdv = jourDe(contexte.rdv || proposition.rdv);
        var demandee = jourDe(contexte.dateDemandee || proposition.dateDemandee);
        var plan;
        if (demandee && demandee > dateAppel) {
            plan = [etape(jourOuvre(demandee, 1), "date_demandee", dateAppel)];
            rythme.filter(function (n) { return n >= 7; }).forEach(function (n) {
                plan.push(etape(jourOuvre(ajouterJours(plan[0].date, n), 1), "j" + n, dateAppel));
            });
        } else {
            plan = planifier(dateAppel, rythme);
        }
        if (rdv && rdv > dateAppel) {
            plan = plan.filter(function (p) { return p.date < rdv; });
            var veille = ajouterJours(rdv, -1);
            if (veille > dateAppel) {
                plan = plan.filter(function (p) { return p.date !== veille; });
                plan.push(etape(veille, "confirmation", dateAppel));
            }
        }
        return plan.map(function (p) {
            var n = /^j(\d+)$/.exec(p.motif);
            var ia = (n && proposees[+n[1]]) || (p.motif === "confirmation" && proposees[p.jour]) || null;
            return {
                date: p.date, jour: p.jour, motif: p.motif,
                canal: ia ? ia.canal : canalPermis(contexte.canal, contexte),
                objet: ia ? ia.objet : "", message: ia ? ia.message : "", raison: ia ? ia.raison : ""
            };
        });
    }

    function normaliserRelances(proposition, contexte) {
        if (proposition === null || typeof proposition !== "object" || Array.isArray(proposition)) return null;
        contexte = contexte || {};
        var dateAppel = jourDe(contexte.dateAppel) || aujourdhui(null);
        var rythme = rythmeValide(contexte.rythme);
        var issue = contexte.issue === "gagne" || contexte.issue === "perdu" ? contexte.issue : null;
        var etapes = rythme && issue !== "gagne" && issue !== "perdu"
            ? etapesV2(proposition, dateAppel, contexte, rythme)
            : etapesV1(proposition, dateAppel, contexte);
        numeroter(etapes);
        if (issue === "gagne" && etapes.length > 1) etapes = numeroter(etapes.slice(0, 1));
        var sequence = {
            etapes: etapes,
            note: sansTiretLong(proposition.note).trim(),
            source: texte(contexte.source) || "analyse",
            preparee: "",
            dateAppel: dateAppel
        };
        if (issue) sequence.issue = issue;
        if (texte(contexte.appelId)) sequence.appelId = contexte.appelId;
        if (rythme && !issue) {
            sequence.version = 2;
            sequence.puisTousLes = PUIS_TOUS_LES;
        }
        var moments = momentsDe(proposition.moments, dateAppel);
        if (moments) sequence.moments = moments;
        if (texte(contexte.type)) sequence.type = contexte.type;
        return sequence;
    }

    // ---- A running sequence ----

    function lireSequence(t) {
        var s = lireObjet(t);
        if (!s) throw erreur("Séquence de relances illisible.");
        if (!Array.isArray(s.etapes)) s.etapes = [];
        return s;
    }

    function trouverEtape(sequence, id) {
        for (var i = 0; i < sequence.etapes.length; i++) {
            if (sequence.etapes[i] && sequence.etapes[i].id === id) return sequence.etapes[i];
        }
        throw erreur(noyau.localiser(T("Cette relance n'existe plus.", "This follow-up no longer exists.")));
    }

    function envoyee(e) {
        return e && e.statut === "envoyee";
    }

    function nonEnvoyees(sequence) {
        return sequence.etapes.filter(function (e) { return !envoyee(e); });
    }

    function trier(sequence) {
        sequence.etapes.sort(function (a, b) { return a.date < b.date ? -1 : a.date > b.date ? 1 : 0; });
    }

    function arreter(sequence, raison, maintenant) {
        if (sequence.statut !== "active") return sequence;
        sequence.statut = "arretee";
        sequence.raisonArret = raison;
        sequence.arreteeLe = instantMaintenant(maintenant);
        return sequence;
    }

    function activer(sequence, appelId, maintenant, compteId) {
        if (!sequence.etapes.length) {
            throw erreur(noyau.localiser(T("Gardez au moins une relance pour activer la séquence.",
                "Keep at least one follow-up to start the sequence.")));
        }
        sequence.statut = "active";
        sequence.appelId = texte(appelId) || sequence.appelId;
        sequence.activeLe = instantMaintenant(maintenant);
        if (texte(compteId)) sequence.compteId = compteId;
        else delete sequence.compteId;
        delete sequence.arreteeLe;
        delete sequence.raisonArret;
        delete sequence.termineeLe;
        return sequence;
    }

    // Follow-on steps every `puisTousLes` days keep two unsent steps ahead
    // once the planned rhythm is sent, until the prospect answers.
    function completerSuite(sequence) {
        var pas = Number(sequence.puisTousLes);
        if (!(pas >= 1)) return;
        var reste = nonEnvoyees(sequence);
        if (reste.length >= 2 || reste.some(function (e) { return e.motif !== "trimestre"; })) return;
        var derniere = sequence.etapes.reduce(function (m, e) { return e.date > m ? e.date : m; },
                                              sequence.dateAppel);
        var canal = sequence.etapes.length ? sequence.etapes[sequence.etapes.length - 1].canal : "email";
        var max = 0;
        sequence.etapes.forEach(function (e) {
            var n = /^r(\d+)$/.exec(e.id || "");
            if (n && +n[1] > max) max = +n[1];
        });
        suite(derniere, pas, 2 - reste.length).forEach(function (date) {
            max += 1;
            sequence.etapes.push({ id: "r" + max, date: date, jour: ecartJours(sequence.dateAppel, date),
                                   canal: canal, objet: "", message: "", raison: "", statut: "a_venir",
                                   motif: "trimestre" });
        });
    }

    function marquerEnvoyee(sequence, etapeId, details) {
        if (sequence.statut === "arretee") {
            throw erreur(noyau.localiser(T("Cette séquence est arrêtée.", "This sequence is stopped.")));
        }
        var e = trouverEtape(sequence, etapeId);
        var maintenant = instantMaintenant(details.maintenant);
        e.statut = "envoyee";
        e.envoyeeLe = maintenant;
        e.canalEnvoi = CANAUX.indexOf(details.canal) >= 0 ? details.canal : e.canal;
        if (texte(details.interactionId)) e.interactionId = details.interactionId;
        else delete e.interactionId;
        if (sequence.statut === "active") completerSuite(sequence);
        if (sequence.statut === "active" && !nonEnvoyees(sequence).length) {
            sequence.statut = "terminee";
            sequence.termineeLe = maintenant;
        }
        return sequence;
    }

    function annulerEnvoi(sequence, etapeId) {
        var e = trouverEtape(sequence, etapeId);
        if (!envoyee(e)) return sequence;
        e.statut = "a_venir";
        delete e.envoyeeLe;
        delete e.canalEnvoi;
        delete e.interactionId;
        if (e.motif !== "trimestre") {
            // The follow-on only starts once the rhythm is all sent.
            sequence.etapes = sequence.etapes.filter(function (x) { return envoyee(x) || x.motif !== "trimestre"; });
        }
        if (sequence.statut === "terminee") {
            sequence.statut = "active";
            delete sequence.termineeLe;
        }
        return sequence;
    }

    function modifierEtape(sequence, etapeId, modifs) {
        var L = noyau.langue();
        var e = trouverEtape(sequence, etapeId);
        if (envoyee(e)) {
            throw erreur(noyau.localiser(T("Cette relance est déjà envoyée : elle ne change plus.",
                "This follow-up was already sent: it can no longer change.")));
        }
        if (sequence.statut === "arretee" || sequence.statut === "terminee") {
            throw erreur(noyau.localiser(T("Cette séquence est terminée.", "This sequence is over.")));
        }
        var nouvelle = copie(e);
        if (modifs.date !== undefined) {
            var date = jourDe(modifs.date);
            if (!date) throw erreur(noyau.localiser(T("Date illisible.", "Unreadable date.")));
            if (date <= sequence.dateAppel) {
                throw erreur(noyau.localiser(T("Choisissez une date après l'appel.",
                    "Pick a date after the call.")));
            }
            var prise = sequence.etapes.some(function (x) { return x.id !== etapeId && x.date === date; });
            if (prise) {
                throw erreur(noyau.localiser(T("Une autre relance est déjà prévue ce jour-là.",
                    "Another follow-up is already planned that day.")));
            }
            nouvelle.date = date;
            nouvelle.jour = ecartJours(sequence.dateAppel, date);
        }
        if (modifs.message !== undefined) {
            var message = sansTiretLong(texte(modifs.message).trim()).trim();
            if (!message) {
                throw erreur(noyau.localiser(T("Le message ne peut pas être vide.",
                    "The message cannot be empty.")));
            }
            nouvelle.message = message;
        }
        if (modifs.objet !== undefined) nouvelle.objet = sansTiretLong(texte(modifs.objet).trim()).trim();
        if (modifs.canal !== undefined) {
            if (CANAUX.indexOf(modifs.canal) < 0) {
                throw erreur(noyau.localiser(T("Canal inconnu.", "Unknown channel.")));
            }
            nouvelle.canal = modifs.canal;
        }
        sequence.etapes = sequence.etapes.map(function (x) { return x.id === etapeId ? nouvelle : x; });
        trier(sequence);
        return sequence;
    }

    function supprimerEtape(sequence, etapeId, maintenant) {
        var e = trouverEtape(sequence, etapeId);
        if (envoyee(e)) {
            throw erreur(noyau.localiser(T("Cette relance est déjà envoyée.", "This follow-up was already sent.")));
        }
        sequence.etapes = sequence.etapes.filter(function (x) { return x.id !== etapeId; });
        if (sequence.statut === "active" && !nonEnvoyees(sequence).length) arreter(sequence, "manuel", maintenant);
        return sequence;
    }

    // The stop rules. A stopped sequence keeps its first reason.
    function evenement(sequence, ev, maintenant) {
        if (sequence.statut !== "active" || !ev) return sequence;
        if (ev.type === "etape") {
            if (ev.etape === "gagne" && sequence.issue !== "gagne") return arreter(sequence, "gagne", maintenant);
            if (ev.etape === "perdu") return arreter(sequence, "perdu", maintenant);
            return sequence;
        }
        if (ev.type === "appel") {
            if (texte(ev.appelId) && ev.appelId === sequence.appelId) return sequence;
            var debut = instantMs(ev.debut);
            var origine = instantMs(sequence.activeLe);
            if (isNaN(origine)) origine = msJour(sequence.dateAppel);
            if (isNaN(debut) || debut <= origine) return sequence;
            return arreter(sequence, "nouvel_appel", maintenant);
        }
        if (ev.type === "reponse") return arreter(sequence, "reponse", maintenant);
        if (ev.type === "manuel") return arreter(sequence, "manuel", maintenant);
        return sequence;
    }

    function statuts(sequence, jour) {
        var r = {};
        sequence.etapes.forEach(function (e) {
            var s;
            if (sequence.statut === "arretee") s = "arretee";
            else if (sequence.statut !== "active" && sequence.statut !== "terminee") s = "proposee";
            else if (envoyee(e)) s = "envoyee";
            else if (e.date === jour) s = "aujourdhui";
            else if (e.date < jour) s = "en_retard";
            else s = "a_venir";
            r[e.id] = s;
        });
        return r;
    }

    function nomTri(c) {
        return (texte(c.prenom) + " " + texte(c.nom)).trim().toLowerCase();
    }

    // Follow-ups due on a day: the next unsent step of each running sequence
    // when it is dated on or before the day; oldest first, then by name.
    function duJour(contacts, jour) {
        var liste = [];
        contacts.forEach(function (c) {
            var s = c && c.relance;
            if (!s || s.statut !== "active" || !Array.isArray(s.etapes)) return;
            var e = nonEnvoyees(s)[0];
            if (!e || !e.date || e.date > jour) return;
            liste.push({ contactId: c.id, etapeId: e.id, enRetard: e.date < jour, date: e.date, nom: nomTri(c) });
        });
        liste.sort(function (a, b) {
            if (a.date !== b.date) return a.date < b.date ? -1 : 1;
            if (a.nom !== b.nom) return a.nom < b.nom ? -1 : 1;
            return a.contactId < b.contactId ? -1 : a.contactId > b.contactId ? 1 : 0;
        });
        return liste.map(function (x) { return { contactId: x.contactId, etapeId: x.etapeId, enRetard: x.enRetard }; });
    }

    function estLointaine(e) {
        if (e.motif === "moment" || e.motif === "trimestre") return true;
        var n = /^j(\d+)$/.exec(e.motif || "");
        return n ? +n[1] > SEUIL_LOINTAINE : Number(e.jour) > SEUIL_LOINTAINE;
    }

    // Messages to write now: near steps at once, far ones from the day
    // before they are due.
    function aEcrire(contacts, maintenant) {
        var jour = aujourdhui(maintenant);
        var demain = ajouterJours(jour, 1);
        var liste = [];
        contacts.forEach(function (c) {
            var s = c && c.relance;
            if (!s || s.statut !== "active" || !Array.isArray(s.etapes)) return;
            s.etapes.forEach(function (e) {
                if (envoyee(e) || texte(e.message).trim()) return;
                if (estLointaine(e) && e.date > demain) return;
                liste.push({ contactId: c.id, etapeId: e.id, date: e.date });
            });
        });
        liste.sort(function (a, b) { return a.date < b.date ? -1 : a.date > b.date ? 1 : 0; });
        return liste;
    }

    function libellesArret() {
        return noyau.localiser({
            gagne: T("Affaire gagnée", "Deal won"),
            perdu: T("Affaire perdue", "Deal lost"),
            nouvel_appel: T("Un nouvel appel a eu lieu", "A new call took place"),
            reponse: T("Le prospect a répondu", "The prospect replied"),
            manuel: T("Arrêtée à la main", "Stopped by hand")
        });
    }

    // ---- Settings ----

    function reglagesParDefaut() {
        return { rythme: RYTHME_DEFAUT.slice(), parType: {}, nouveautes: [], ressources: [], commerciaux: {} };
    }

    // A booking link: "https://" in front when it has no scheme; any other
    // scheme than the web's is refused.
    function lienRdv(brut) {
        var t = texte(brut).trim();
        if (!t || /\s/.test(t)) return "";
        if (/^https?:\/\//i.test(t)) return t;
        if (/^[a-z][a-z0-9+.-]*:/i.test(t)) return "";
        return "https://" + t;
    }

    function normaliserReglages(brut) {
        var r = brut ? copie(brut) : reglagesParDefaut();
        var rythme = rythmeValide(r.rythme) || RYTHME_DEFAUT.slice();
        r.rythme = rythme;
        var parType = {};
        if (r.parType && typeof r.parType === "object") {
            Object.keys(r.parType).forEach(function (type) {
                var j = rythmeValide(r.parType[type]);
                if (j && !memesJours(j, rythme)) parType[type] = j;
            });
        }
        r.parType = parType;
        if (!Array.isArray(r.nouveautes)) r.nouveautes = [];
        if (!Array.isArray(r.ressources)) r.ressources = [];
        var commerciaux = {};
        if (r.commerciaux && typeof r.commerciaux === "object") {
            Object.keys(r.commerciaux).forEach(function (id) {
                var c = r.commerciaux[id];
                if (!c || typeof c !== "object") return;
                var n = { lienRdv: lienRdv(c.lienRdv), activationAuto: booleen(c.activationAuto, false) };
                var signature = texte(c.signature).replace(/\s+/g, " ").trim().slice(0, 120);
                if (signature) n.signature = signature;
                commerciaux[id] = n;
            });
        }
        r.commerciaux = commerciaux;
        return r;
    }

    function reglagesDeLEtat() {
        var etat = noyau.etat();
        var r = etat && etat.entreprise && etat.entreprise.relances;
        return normaliserReglages(r && typeof r === "object" ? r : null);
    }

    function rythmePourType(reglages, type) {
        return (reglages.parType && reglages.parType[type]) || reglages.rythme;
    }

    // ---- Replies, dormancy, waking up ----

    function jourReprise(details, maintenant) {
        var L = noyau.langue();
        var jour = aujourdhui(maintenant);
        var date = jourDe(details.date);
        if (date) {
            if (date <= jour) return { erreur: noyau.localiser(T("Choisissez une date à venir.", "Pick a future date.")) };
            return { date: date };
        }
        var m = /^\s*(\d{1,2})\s*([jsm])\s*$/i.exec(texte(details.duree));
        if (!m) return { erreur: noyau.localiser(T("Date illisible.", "Unreadable date.")) };
        var n = +m[1];
        var unite = m[2].toLowerCase();
        var cible;
        if (unite === "j") cible = ajouterJours(jour, n);
        else if (unite === "s") cible = ajouterJours(jour, 7 * n);
        else {
            var d = new Date(msJour(jour));
            var mois = d.getUTCMonth() + n;
            var an = d.getUTCFullYear() + Math.floor(mois / 12);
            mois = mois % 12;
            var dernier = new Date(Date.UTC(an, mois + 1, 0)).getUTCDate();
            cible = jourMs(Date.UTC(an, mois, Math.min(d.getUTCDate(), dernier)));
        }
        if (n < 1) return { erreur: noyau.localiser(T("Date illisible.", "Unreadable date.")) };
        return { date: jourOuvre(cible, 1) };
    }

    function apresReponse(contact, type, details) {
        var L = noyau.langue();
        var maintenant = instantMaintenant(details.maintenant);
        if (["interesse", "pas_maintenant", "pas_interesse"].indexOf(type) < 0) {
            throw erreur(noyau.localiser(T("Réponse inconnue.", "Unknown reply.")));
        }
        var sequence = contact.relance ? copie(contact.relance) : null;
        var reponse = { type: type, le: maintenant };
        var titre, resume, perdu = false;
        if (type === "pas_maintenant") {
            var reprise = jourDe(details.date) ? { date: jourDe(details.date) } : jourReprise(details, maintenant);
            if (!reprise.date) throw erreur(reprise.erreur);
            reponse.reprise = reprise.date;
            titre = T("Réponse : pas maintenant", "Reply: not now");
            resume = noyau.localiser(T("À reprendre le ", "To pick up on ")) + reprise.date + ".";
        } else if (type === "pas_interesse") {
            var raison = texte(details.raison).trim();
            if (raison) reponse.raison = raison;
            perdu = true;
            titre = T("Réponse : pas intéressé", "Reply: not interested");
            resume = raison || noyau.localiser(T("Le prospect ne donne pas suite.", "The prospect is not going further."));
        } else {
            titre = T("Réponse : intéressé", "Reply: interested");
            resume = noyau.localiser(T("Le prospect veut avancer : proposez-lui un rendez-vous.",
                "The prospect wants to move on: offer a meeting."));
        }
        var patch = {};
        if (sequence) {
            if (sequence.statut === "active") arreter(sequence, "reponse", maintenant);
            else if (sequence.statut !== "arretee") {
                sequence.statut = "arretee";
                sequence.raisonArret = "reponse";
                sequence.arreteeLe = maintenant;
            }
            sequence.reponse = reponse;
            patch.relance = sequence;
        }
        if (type === "pas_maintenant") patch.prochaineAction = { date: reponse.reprise,
            texte: noyau.localiser(T("Reprendre contact", "Get back in touch")) };
        return { patch: patch, perdu: perdu,
                 interaction: { titre: noyau.localiser(titre), resume: resume } };
    }

    var SOMMEIL = "sommeil";
    var ISSUES = ["gagne", "perdu"];

    // Dormant from the third day after the last short step sent, when no
    // short step is left to send and the prospect never answered.
    function doitDormir(contact, jour) {
        if (!contact || contact.etape === SOMMEIL || ISSUES.indexOf(contact.etape) >= 0) return false;
        var s = contact.relance;
        if (!s || !Array.isArray(s.etapes) || s.reponse) return false;
        if (s.statut !== "active" && s.statut !== "terminee") return false;
        var courtes = s.etapes.filter(function (e) { return !estLointaine(e); });
        if (!courtes.length || courtes.some(function (e) { return !envoyee(e); })) return false;
        var derniere = courtes.reduce(function (m, e) {
            var d = jourDe(e.envoyeeLe) || e.date;
            return d > m ? d : m;
        }, "");
        return !!derniere && !!jourDe(jour) && jourDe(jour) >= ajouterJours(derniere, 3);
    }

    function reveil(contact, appel) {
        if (!contact || contact.etape !== SOMMEIL) return null;
        var debut = instantMs(appel.debut);
        var depuis = instantMs(contact.sommeilLe);
        if (!isNaN(depuis) && !isNaN(debut) && debut < depuis) return null;
        return { etape: texte(contact.etapeAvantSommeil) || "contacte" };
    }

    // ---- Steering figures ----

    function dansPeriode(instant, debut, fin) {
        var t = instantMs(instant);
        return !isNaN(t) && (isNaN(debut) || t >= debut) && (isNaN(fin) || t < fin);
    }

    function stats(contacts, options) {
        var debut = instantMs(options.debut), fin = instantMs(options.fin);
        var jour = jourDe(options.jour) || aujourdhui(null);
        var proprietaires = options.proprietaires && typeof options.proprietaires === "object" ? options.proprietaires : {};
        var moi = texte(options.moi) || "local";
        var r = {};
        function compte(id) {
            if (!r[id]) r[id] = { envoyees: 0, enRetard: 0, sequences: 0, reponses: 0 };
            return r[id];
        }
        contacts.forEach(function (c) {
            var s = c && c.relance;
            if (!s || !Array.isArray(s.etapes) || !s.statut) return;
            var f = compte(texte(s.compteId) || texte(proprietaires[c.id]) || moi);
            s.etapes.forEach(function (e) { if (envoyee(e) && dansPeriode(e.envoyeeLe, debut, fin)) f.envoyees += 1; });
            if (dansPeriode(s.activeLe, debut, fin)) f.sequences += 1;
            if (s.reponse && dansPeriode(s.reponse.le, debut, fin)) f.reponses += 1;
            if (s.statut === "active") {
                var e = nonEnvoyees(s)[0];
                if (e && e.date && e.date < jour) f.enRetard += 1;
            }
        });
        Object.keys(r).forEach(function (id) {
            if (r[id].sequences > 0) r[id].tauxReponse = Math.round(100 * r[id].reponses / r[id].sequences);
        });
        return r;
    }

    // ---- AI tasks around follow-ups ----

    function trouver(liste, id) {
        return (Array.isArray(liste) ? liste : []).filter(function (x) { return x && x.id === id; })[0] || null;
    }

    // The follow-up context of a call, for the analysis and the task
    // "relances": the call day, the channels, the rhythm of the call type.
    function contexteAnalyse(appel, contact) {
        var reglages = reglagesDeLEtat();
        var canaux = canauxDe(contact);
        return {
            dateAppel: jourDe(appel.debut) || aujourdhui(null),
            telephone: canaux.whatsapp,
            email: canaux.email,
            rythme: rythmePourType(reglages, appel.type),
            puisTousLes: PUIS_TOUS_LES,
            type: texte(appel.type)
        };
    }

    // The analysis's own instruction on follow-ups.
    function consigneAnalyse(contexte) {
        var jours = Array.isArray(contexte.rythme) ? contexte.rythme : RYTHME_DEFAUT;
        return [
            "RELANCES À PRÉPARER",
            "Appel du " + contexte.dateAppel + ". Rythme : " + texteRythme(jours, false) + ".",
            "Proposez dans \"relances\" une étape par jour du rythme (\"jour\" = le nombre de jours après l'appel).",
            "Écrivez le message des étapes des 14 premiers jours ; laissez vide celui des étapes plus lointaines, " +
                "il sera écrit la veille.",
            "Canal : \"whatsapp\" seulement si le prospect a un mobile (" + (contexte.telephone ? "oui" : "non") +
                "), sinon \"email\" (" + (contexte.email ? "adresse connue" : "adresse inconnue") + ") ou \"copier\".",
            "Si un rendez-vous est fixé, donnez sa date dans \"rdv\" ; si le prospect a demandé d'être rappelé " +
                "à une date, donnez-la dans \"dateDemandee\" ; notez les moments de l'année cités dans \"moments\".",
            "Pas de tiret long, un ton humain, le même registre que l'email de suivi."
        ].join("\n");
    }

    function schemaRelances() {
        var t = { type: "string" };
        return {
            type: "object",
            properties: {
                note: t,
                rdv: t,
                dateDemandee: t,
                moments: { type: "array", items: { type: "object",
                    properties: { libelle: t, date: t }, required: ["libelle", "date"], additionalProperties: false } },
                etapes: { type: "array", items: { type: "object",
                    properties: { jour: { type: "integer" }, date: t, canal: { type: "string", enum: CANAUX.slice() },
                                  objet: t, message: t, raison: t },
                    required: ["jour", "date", "canal", "objet", "message", "raison"], additionalProperties: false } }
            },
            required: ["note", "rdv", "dateDemandee", "moments", "etapes"],
            additionalProperties: false
        };
    }

    // The analysis's proposal turned into its sequence; nothing without the
    // follow-up context.
    function finaliserAnalyse(brut, contexte, issue) {
        if (!contexte || typeof contexte !== "object" || !brut || typeof brut !== "object") return null;
        var ctx = copie(contexte);
        if (jourDe(brut.rdv)) ctx.rdv = brut.rdv;
        if (jourDe(brut.dateDemandee)) ctx.dateDemandee = brut.dateDemandee;
        if (issue && !ctx.issue) ctx.issue = issue;
        return normaliserRelances(brut, ctx);
    }

    // The payload of the separate task "relances": the stored analysis of
    // the call, a context without the sales process, never the transcript.
    function payloadRelances(appelId) {
        var etat = noyau.etat() || {};
        var appel = trouver(etat.appels, appelId);
        if (!appel) throw erreur(noyau.localiser(T("Appel introuvable.", "Call not found.")));
        var contact = appel.contactId ? trouver(etat.contacts, appel.contactId) : null;
        var analyse = appel.analyse && typeof appel.analyse === "object" ? appel.analyse : null;
        var p = {
            appel: { id: appel.id, type: appel.type, dateIso: jourDe(appel.debut), langue: appel.langue || "fr" },
            relances: contexteAnalyse(appel, contact),
            contexte: {
                contact: contact ? { prenom: texte(contact.prenom), nom: texte(contact.nom), poste: texte(contact.poste),
                                     societe: texte(contact.societe), etape: texte(contact.etape) } : null,
                entreprise: etat.entreprise ? { nom: texte(etat.entreprise.nom) } : null
            }
        };
        if (analyse) {
            p.analyse = {
                resume: texte(analyse.resume),
                prochaineEtape: analyse.prochaineEtape || null,
                objections: Array.isArray(analyse.objections) ? analyse.objections.map(function (o) {
                    return { libelle: texte(o.libelle), categorie: texte(o.categorie) };
                }) : [],
                emailSuivi: analyse.emailSuivi || null
            };
        }
        var registre = noyau.aides.registre;
        if (registre) p.registre = registre.effectifPourContact(contact, null, null, appel.langue || "fr");
        return p;
    }

    function requeteRelances(payload) {
        if (!payload || !payload.analyse || !texte(payload.analyse.resume)) {
            throw erreur(noyau.localiser(T("Analysez d'abord l'appel : les relances partent de son analyse.",
                "Analyse the call first: follow-ups start from its analysis.")));
        }
        var ctx = payload.relances || {};
        var lignes = ["Préparez les relances de cet appel.", "",
                      "Résumé de l'appel : " + payload.analyse.resume];
        var registre = noyau.aides.registre;
        if (registre && payload.registre) lignes.push("", registre.ligne(payload.registre));
        lignes.push("", consigneAnalyse({ dateAppel: ctx.dateAppel || payload.appel.dateIso,
            rythme: ctx.rythme, telephone: booleen(ctx.telephone, false), email: booleen(ctx.email, false) }));
        return {
            systeme: "Vous préparez les relances d'un commercial après un appel. Répondez uniquement en JSON.",
            prompt: lignes.join("\n"),
            schema: schemaRelances(),
            effort: "low",
            maxTokens: 2000
        };
    }

    // A canned proposal for the demo, written from the payload.
    function reponseDemo(payload) {
        var ctx = (payload && payload.relances) || {};
        var contact = (payload && payload.contexte && payload.contexte.contact) || {};
        var prenom = texte(contact.prenom) || "Bonjour";
        var jours = rythmeValide(ctx.rythme) || RYTHME_DEFAUT;
        var canal = booleen(ctx.email, true) ? "email" : booleen(ctx.telephone, false) ? "whatsapp" : "copier";
        var messages = {
            1: "Bonjour " + prenom + ", merci pour notre échange. Je vous envoie comme promis le récapitulatif.",
            3: "Bonjour " + prenom + ", avez-vous pu regarder le récapitulatif ? Je reste disponible pour en parler.",
            7: "Bonjour " + prenom + ", un cas client proche du vôtre pourrait vous intéresser : voulez-vous que je vous le montre ?",
            14: "Bonjour " + prenom + ", je reviens vers vous : où en est votre réflexion ?"
        };
        return {
            note: "Relances au rythme habituel, sans insister.",
            rdv: "", dateDemandee: "", moments: [],
            etapes: jours.map(function (n) {
                var proche = n <= SEUIL_LOINTAINE;
                return { jour: n, date: "", canal: canal,
                         objet: proche ? "Suite de notre échange" : "",
                         message: proche ? (messages[n] || messages[14]) : "",
                         raison: proche ? "Garder le fil après l'appel" : "Écrit la veille de l'envoi" };
            })
        };
    }

    // The guided first sequence: the demo prospect's whole rhythm, written.
    function relancesDemo(entree) {
        var jours = rythmeValide(entree.rythme) || RYTHME_DEFAUT;
        var prenom = texte(entree.prenom) || "Camille";
        var societe = texte(entree.societe);
        var anglais = entree.langue === "en";
        var canaux = entree.canaux || {};
        var canal = booleen(canaux.email, true) ? "email" : booleen(canaux.whatsapp, false) ? "whatsapp" : "copier";
        var signature = texte(entree.signature);
        var etapes = jours.map(function (n, i) {
            var message = anglais
                ? "Hello " + prenom + ", " + (i === 0 ? "thank you for our call." : "following up on our conversation"
                    + (societe ? " about " + societe : "") + ": shall we talk again?")
                : "Bonjour " + prenom + ", " + (i === 0 ? "merci pour notre échange." : "je reviens vers vous suite à notre échange"
                    + (societe ? " au sujet de " + societe : "") + " : on en reparle ?");
            if (signature) message += "\n\n" + signature;
            return { jour: n, date: "", canal: canal, objet: anglais ? "Our conversation" : "Notre échange",
                     message: message, raison: "" };
        });
        var s = normaliserRelances({ note: anglais ? "Demo sequence" : "Séquence de démonstration", etapes: etapes },
            { dateAppel: jourDe(entree.dateAppel) || aujourdhui(null), rythme: jours, telephone: booleen(canaux.whatsapp, false),
              email: booleen(canaux.email, true), source: "demo" });
        s.etapes.forEach(function (e, i) { if (!e.message) e.message = etapes[Math.min(i, etapes.length - 1)].message; });
        return s;
    }

    // The payload of a message to write for a step, or of the reply to a
    // prospect who wants a meeting.
    function payloadRedaction(contactId, etapeId, options) {
        var L = noyau.langue();
        var etat = noyau.etat() || {};
        var contact = trouver(etat.contacts, contactId);
        if (!contact) throw erreur(noyau.localiser(T("Contact introuvable.", "Contact not found.")));
        var s = contact.relance;
        var mode = options.mode === "rdv" ? "rdv" : "etape";
        var e = null;
        if (mode === "etape") {
            if (!s || !Array.isArray(s.etapes)) throw erreur(noyau.localiser(T("Ce contact n'a pas de relances.", "This contact has no follow-ups.")));
            e = trouverEtape(s, etapeId);
        }
        var appel = s && s.appelId ? trouver(etat.appels, s.appelId) : null;
        var reglages = reglagesDeLEtat();
        var commercial = reglages.commerciaux[texte(options.compteId) || "local"] || reglages.commerciaux.local || {};
        var registre = noyau.aides.registre;
        var p = {
            mode: mode,
            maintenant: instantMaintenant(options.maintenant),
            contact: { prenom: texte(contact.prenom), nom: texte(contact.nom), poste: texte(contact.poste),
                       societe: texte(contact.societe) },
            canaux: canauxDe(contact),
            note: s ? texte(s.note) : "",
            deja: s && Array.isArray(s.etapes) ? s.etapes.filter(envoyee).map(function (x) {
                return { date: x.date, objet: texte(x.objet), message: texte(x.message) };
            }) : [],
            analyse: appel && appel.analyse ? { resume: texte(appel.analyse.resume) } : null,
            signature: texte(commercial.signature),
            lienRdv: texte(commercial.lienRdv)
        };
        if (e) p.etape = { id: e.id, date: e.date, jour: e.jour, canal: e.canal, motif: e.motif || "", raison: texte(e.raison) };
        if (s && s.reponse) p.reponse = s.reponse;
        if (registre) p.registre = registre.effectifPourContact(contact, null, null, (appel && appel.langue) || "fr");
        return p;
    }

    // The AI's written message put into its step.
    function appliquerRedaction(sequence, etapeId, reponse, maintenant) {
        var e = trouverEtape(sequence, etapeId);
        if (envoyee(e)) return sequence;
        var message = sansTiretLong(texte(reponse.message).trim()).trim();
        if (!message) throw erreur(noyau.localiser(T("Message vide reçu.", "Empty message received.")));
        e.message = message;
        var objet = sansTiretLong(texte(reponse.objet).trim()).trim();
        if (objet) e.objet = objet;
        e.ecriteLe = instantMaintenant(maintenant);
        return sequence;
    }

    function canalParDefaut(canaux, tutoie) {
        canaux = canaux || {};
        var wa = booleen(canaux.whatsapp, false), mail = booleen(canaux.email, false);
        if (wa && (tutoie || !mail)) return "whatsapp";
        return "email";
    }

    var aides = {
        jourDe: jourDe, ajouterJours: ajouterJours, jourOuvre: jourOuvre, normaliserTelephone: normaliserTelephone,
        contexteAnalyse: contexteAnalyse, consigneAnalyse: consigneAnalyse, schemaRelances: schemaRelances,
        finaliserAnalyse: finaliserAnalyse, reponseDemo: reponseDemo, requeteRelances: requeteRelances,
        estLointaine: estLointaine
    };

    var api = {
        normaliserTelephone: function (t) { return normaliserTelephone(t); },
        lienWhatsApp: function (numero, message) { return lienWhatsApp(numero, message); },
        lienEmail: function (adresse, sujet, corps) { return lienEmail(adresse, sujet, corps); },
        canauxContact: function (contact) { return JSON.stringify(canauxDe(lireObjet(contact))); },
        rythmeRelances: function (entree) { return JSON.stringify(rythmeRelances(lireObjet(entree) || {})); },
        planRelances: function (entree) {
            var e = lireObjet(entree) || {};
            var d = jourDe(e.dateAppel);
            if (!d) throw erreur("Date d'appel illisible.");
            var jours = rythmeValide(e.rythme) || RYTHME_DEFAUT;
            return JSON.stringify({ etapes: planifier(d, jours), puisTousLes: PUIS_TOUS_LES });
        },
        normaliserRelances: function (proposition, contexte) {
            var p;
            try {
                p = JSON.parse(proposition);
            } catch (e) {
                return null;
            }
            var s = normaliserRelances(p, lireObjetSouple(contexte) || {});
            return s === null ? null : JSON.stringify(s);
        },
        activerRelance: function (seq, appelId, maintenant, compteId) {
            return JSON.stringify(activer(lireSequence(seq), appelId, maintenant, compteId));
        },
        relanceEvenement: function (seq, ev, maintenant) {
            return JSON.stringify(evenement(lireSequence(seq), lireObjet(ev), maintenant));
        },
        marquerRelanceEnvoyee: function (seq, etapeId, details) {
            return JSON.stringify(marquerEnvoyee(lireSequence(seq), etapeId, lireObjet(details) || {}));
        },
        annulerEnvoiRelance: function (seq, etapeId) {
            return JSON.stringify(annulerEnvoi(lireSequence(seq), etapeId));
        },
        modifierEtapeRelance: function (seq, etapeId, modifs) {
            return JSON.stringify(modifierEtape(lireSequence(seq), etapeId, lireObjet(modifs) || {}));
        },
        supprimerEtapeRelance: function (seq, etapeId, maintenant) {
            return JSON.stringify(supprimerEtape(lireSequence(seq), etapeId, maintenant));
        },
        changerCanalRelance: function (seq, canal) {
            if (CANAUX.indexOf(canal) < 0) throw erreur(noyau.localiser(T("Canal inconnu.", "Unknown channel.")));
            var s = lireSequence(seq);
            s.etapes.forEach(function (e) { if (!envoyee(e)) e.canal = canal; });
            return JSON.stringify(s);
        },
        statutsRelance: function (seq, jour) { return JSON.stringify(statuts(lireSequence(seq), jourDe(jour))); },
        apercuSuiteRelance: function (seq, nombre) {
            var s = lireSequence(seq);
            var pas = Number(s.puisTousLes);
            var n = Math.max(0, Math.min(12, Math.trunc(Number(nombre)) || 0));
            if (!(pas >= 1) || !n) return "[]";
            var derniere = s.etapes.reduce(function (m, e) { return e.date > m ? e.date : m; }, s.dateAppel);
            return JSON.stringify(suite(derniere, pas, n));
        },
        relancesDuJour: function (contacts, jour) {
            var liste = JSON.parse(contacts);
            return JSON.stringify(duJour(Array.isArray(liste) ? liste : [], jourDe(jour)));
        },
        etapesAEcrire: function (contacts, maintenant) {
            var liste = JSON.parse(contacts);
            return JSON.stringify(aEcrire(Array.isArray(liste) ? liste : [], maintenant));
        },
        relancesInfos: function () {
            return JSON.stringify({ libellesArret: libellesArret(), hoteWhatsApp: HOTE_WHATSAPP,
                                    rythmeDefaut: RYTHME_DEFAUT, puisTousLes: PUIS_TOUS_LES, canaux: CANAUX });
        },
        payloadRedaction: function (contactId, etapeId, options) {
            return JSON.stringify(payloadRedaction(contactId, etapeId, lireObjet(options) || {}));
        },
        appliquerRedaction: function (seq, etapeId, reponse, maintenant) {
            return JSON.stringify(appliquerRedaction(lireSequence(seq), etapeId, lireObjet(reponse) || {}, maintenant));
        },
        relancesDemo: function (entree) { return JSON.stringify(relancesDemo(lireObjet(entree) || {})); },
        payloadRelances: function (appelId) { return JSON.stringify(payloadRelances(appelId)); },
        normaliserReglagesRelances: function (reglages) { return JSON.stringify(normaliserReglages(lireObjet(reglages))); },
        lireRythme: function (t) { return JSON.stringify(lireRythme(t)); },
        texteRythme: function (jours) {
            var j = rythmeValide(JSON.parse(jours)) || [];
            return j.length ? texteRythme(j, noyau.langue() === "en") : "";
        },
        jourOuvre: function (jour, sens) {
            var j = jourDe(jour);
            if (!j) throw erreur("Date illisible.");
            return jourOuvre(j, Number(sens) < 0 ? -1 : 1);
        },
        jourReprise: function (details, maintenant) {
            return JSON.stringify(jourReprise(lireObjet(details) || {}, maintenant));
        },
        canalParDefaut: function (canaux, tutoie) { return canalParDefaut(lireObjet(canaux), tutoie === true); },
        contactApresReponse: function (contact, type, details) {
            var c = lireObjet(contact);
            if (!c) throw erreur("Contact illisible.");
            return JSON.stringify(apresReponse(c, type, lireObjet(details) || {}));
        },
        doitPasserEnSommeil: function (contact, jour) { return doitDormir(lireObjet(contact), jour); },
        passerEnSommeil: function (contact, maintenant) {
            var c = lireObjet(contact);
            if (!doitDormir(c, aujourdhui(maintenant))) return null;
            return JSON.stringify({ etape: SOMMEIL });
        },
        reveilApresAppel: function (contact, appel) {
            var p = reveil(lireObjet(contact), lireObjet(appel) || {});
            return p === null ? null : JSON.stringify(p);
        },
        statsRelances: function (contacts, options) {
            var liste = JSON.parse(contacts);
            return JSON.stringify(stats(Array.isArray(liste) ? liste : [], lireObjet(options) || {}));
        }
    };

    // ---- Where follow-ups join the call analysis ----

    // The analysis payload carries the follow-up context of its call, the
    // request asks for the proposal, the finalisation keeps it normalised,
    // and the demo analysis proposes one; the task "relances" asks again
    // from the stored analysis.
    if (typeof CompletionsMoteur !== "undefined") {
        CompletionsMoteur.ajouter("payloadAnalyse", function (payload, infos) {
            payload.relances = contexteAnalyse(infos.appel, infos.contact);
        });
        CompletionsMoteur.ajouter("finaliserAnalyse", function (analyse, infos) {
            delete analyse.relances;
            var brut = infos.brut || {};
            if (!infos.relances || typeof infos.relances !== "object") return;
            var s = finaliserAnalyse(brut.relances, infos.relances, null);
            if (s) analyse.relances = s;
        });
        CompletionsMoteur.ajouter("analyseDemo", function (base, infos) {
            var etat = noyau.etat() || {};
            var appel = infos.appel || {};
            var contact = appel.contactId ? trouver(etat.contacts, appel.contactId) : null;
            base.relances = reponseDemo({ relances: contexteAnalyse(appel, contact), contexte: { contact: contact } });
        });
    }
    if (typeof TachesIA !== "undefined") {
        var tacheAnalyse = TachesIA.trouver("analyse");
        if (tacheAnalyse) {
            var messageAnalyse = tacheAnalyse.message;
            var schemaAnalyse = tacheAnalyse.schema;
            tacheAnalyse.message = function (payload, l) {
                var m = messageAnalyse(payload, l);
                if (!payload.relances || typeof payload.relances !== "object") return m;
                return consigneAnalyse(payload.relances) + "\n\n" + m;
            };
            tacheAnalyse.schema = function (payload) {
                var sch = copie(typeof schemaAnalyse === "function" ? schemaAnalyse(payload) : schemaAnalyse);
                if (payload.relances && typeof payload.relances === "object" && sch && sch.properties) {
                    sch.properties.relances = schemaRelances();
                    if (Array.isArray(sch.required) && sch.required.indexOf("relances") < 0) sch.required.push("relances");
                }
                return sch;
            };
        }
        TachesIA.ajouter("relances", {
            systeme: function (payload) { return requeteRelances(payload).systeme; },
            message: function (payload) { return requeteRelances(payload).prompt; },
            schema: schemaRelances(), maxTokens: 2000, effort: "low", effortToujours: true,
            demo: function (payload) { return reponseDemo(payload); }
        });
    }

    // Helpers lent to the other parts, read when their functions run.
    noyau.aides = noyau.aides || {};
    noyau.aides.relances = aides;

    return api;
});
