// Formal and informal address ("vous" or "tu"), part of the rules script
// "moteur.js".
//
// The register is heard in the salesperson's own words during a call,
// remembered on the contact after the call, and may be forced by the user on
// the contact's sheet or for one call. The register in force follows this
// order: the sheet's choice, the choice made for the call, a detection in the
// current call, the contact's memory, and "vous" by default. Every AI text
// about the contact states it in one line of its prompt.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (noyau) {
    "use strict";

    var T = noyau.T;
    var SEUIL = 0.6;
    var SALES = ["vous", "moi", "commercial"];

    var INFORMEL = { tu: 1, toi: 1, te: 1, "t'": 1, ton: 0.7, ta: 0.7, tes: 0.7, tien: 1, tienne: 1 };
    var FORMEL = { vous: 1, votre: 0.8, vos: 0.8, vôtre: 0.8 };

    function texte(v) {
        return typeof v === "string" ? v : "";
    }

    function lireObjet(t) {
        if (t === null || t === undefined) return null;
        var v = typeof t === "string" ? JSON.parse(t) : t;
        return v !== null && typeof v === "object" && !Array.isArray(v) ? v : null;
    }

    function valide(v) {
        return v === "tu" || v === "vous" ? v : null;
    }

    // Words of a sentence, with the elided "t'" kept as a word of its own.
    function mots(phrase) {
        // "rendez-vous" says nothing of how the prospect is addressed.
        var t = texte(phrase).toLowerCase().replace(/[’`]/g, "'").replace(/rendez-vous/g, "rendez_vous");
        var liste = [];
        t.split(/[^a-zà-öø-ÿœæ'_]+/).forEach(function (m) {
            if (!m) return;
            var i = m.indexOf("'");
            if (i >= 0) {
                liste.push(m.slice(0, i + 1));
                if (m.slice(i + 1)) liste.push(m.slice(i + 1));
            } else {
                liste.push(m);
            }
        });
        return liste;
    }

    // The register spoken by the salesperson: informal pronouns against
    // formal ones, the confidence growing with the evidence. Other languages
    // than French have no such distinction.
    function detecter(segments, langue) {
        if ((texte(langue) || "fr").slice(0, 2).toLowerCase() !== "fr") {
            return { registre: "inconnu", confiance: 0, raison: "La distinction tu / vous ne s'applique pas à cette langue.",
                     sansObjet: true };
        }
        var liste = Array.isArray(segments) ? segments : [];
        var vendeur = liste.filter(function (s) { return s && SALES.indexOf(s.locuteur) >= 0; });
        if (!vendeur.length) vendeur = liste.filter(function (s) { return s && s.locuteur !== "prospect"; });
        var scores = { tu: 0, vous: 0 };
        var nombres = { tu: 0, vous: 0 };
        var depuis = { tu: null, vous: null };
        vendeur.forEach(function (s) {
            mots(s.texte).forEach(function (m) {
                var cle = INFORMEL[m] ? "tu" : FORMEL[m] ? "vous" : null;
                if (!cle) return;
                scores[cle] += cle === "tu" ? INFORMEL[m] : FORMEL[m];
                nombres[cle] += 1;
                if (depuis[cle] === null && typeof s.debutMs === "number") depuis[cle] = s.debutMs;
            });
        });
        var total = scores.tu + scores.vous;
        if (total === 0) {
            return { registre: "inconnu", confiance: 0, raison: "Aucun tutoiement ni vouvoiement entendu." };
        }
        // "vous" may also address several people: an informal word weighs more.
        var registre = scores.tu * 1.5 >= scores.vous ? "tu" : "vous";
        var pour = registre === "tu" ? scores.tu * 1.5 : scores.vous;
        var contre = registre === "tu" ? scores.vous : scores.tu * 1.5;
        var dominance = pour / (pour + contre);
        var surete = Math.min(0.95, 0.4 + 0.15 * nombres[registre]);
        var r = {
            registre: registre,
            confiance: Math.round(dominance * surete * 100) / 100,
            raison: (registre === "tu" ? "Tutoiement" : "Vouvoiement") + " entendu " + nombres[registre]
                + " fois dans vos phrases."
        };
        if (depuis[registre] !== null) r.depuisMs = depuis[registre];
        return r;
    }

    function detectionUtile(d) {
        return d && !d.sansObjet && valide(d.registre) && Number(d.confiance) >= SEUIL ? d : null;
    }

    // The memory of a contact after a call; nothing when nothing changes.
    function fusionner(actuel, detection, infos) {
        var d = detectionUtile(detection);
        if (!d) return null;
        if (actuel && actuel.valeur === d.registre) return null;
        var r = { valeur: d.registre, confiance: Number(d.confiance) };
        if (texte(infos.date)) r.le = infos.date;
        if (texte(infos.appelId)) r.appelId = infos.appelId;
        if (actuel && valide(actuel.force)) r.force = actuel.force;
        return r;
    }

    // The sheet's choice: "tu" or "vous" forces it, "auto" follows the calls.
    function choisir(actuel, choix) {
        var r = {};
        if (actuel) {
            ["valeur", "confiance", "le", "appelId"].forEach(function (cle) {
                if (actuel[cle] !== undefined && actuel[cle] !== null) r[cle] = actuel[cle];
            });
            if (!valide(r.valeur)) {
                delete r.valeur;
                delete r.confiance;
                delete r.le;
                delete r.appelId;
            }
        }
        if (valide(choix)) r.force = choix;
        else if (choix !== "auto" && actuel && valide(actuel.force)) r.force = actuel.force;
        return r.valeur || r.force ? r : null;
    }

    function effectif(enregistre, detection, force, langue) {
        var fr = (texte(langue) || "fr").slice(0, 2).toLowerCase() === "fr";
        var choix = enregistre && valide(enregistre.force) ? enregistre.force : "auto";
        if (!fr) return { source: "sans_objet", confiance: 0, choix: choix, langue: langue };
        var d = detectionUtile(detection);
        if (choix !== "auto") return { valeur: choix, source: "fiche", confiance: 1, choix: choix };
        if (valide(force)) return { valeur: force, source: "force", confiance: 1, choix: choix };
        if (d) return { valeur: d.registre, source: "appel", confiance: Number(d.confiance), choix: choix };
        if (enregistre && valide(enregistre.valeur)) {
            var r = { valeur: enregistre.valeur, source: "memoire", confiance: Number(enregistre.confiance) || 0, choix: choix };
            if (texte(enregistre.le)) r.le = enregistre.le;
            return r;
        }
        return { valeur: "vous", source: "defaut", confiance: 0, choix: choix };
    }

    function libelle(eff) {
        var L = noyau.langue();
        var tu = eff.valeur === "tu";
        var textes;
        if (!eff.valeur || eff.source === "sans_objet") {
            textes = { libelle: "", detail: "" };
        } else if (eff.source === "defaut") {
            textes = { libelle: T("Vouvoiement", "Formal (vous)"),
                       detail: T("Par défaut, tant qu'aucun tutoiement n'est repéré.",
                                 "By default, until informal address is heard.") };
        } else if (eff.source === "appel") {
            textes = { libelle: tu ? T("Tutoiement détecté", "Informal detected") : T("Vouvoiement détecté", "Formal detected"),
                       detail: T("Repéré dans cet appel.", "Heard in this call.") };
        } else if (eff.source === "memoire") {
            textes = { libelle: tu ? T("Tutoiement", "Informal (tu)") : T("Vouvoiement", "Formal (vous)"),
                       detail: T("Repéré lors des échanges précédents.", "Heard in earlier conversations.") };
        } else if (eff.source === "fiche") {
            textes = { libelle: tu ? T("Tutoiement", "Informal (tu)") : T("Vouvoiement", "Formal (vous)"),
                       detail: T("Choisi sur la fiche du contact.", "Chosen on the contact's sheet.") };
        } else {
            textes = { libelle: tu ? T("Tutoiement", "Informal (tu)") : T("Vouvoiement", "Formal (vous)"),
                       detail: T("Choisi pour cet appel.", "Chosen for this call.") };
        }
        var r = noyau.localiser(textes);
        r.choix = eff.choix || "auto";
        return r;
    }

    // "8 octobre 2026" from a date text; empty when it does not read.
    function dateLisible(t) {
        var m = /^(\d{4})-(\d{2})-(\d{2})/.exec(texte(t));
        if (!m) return "";
        var mois = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
                    "novembre", "décembre"][+m[2] - 1];
        return mois ? (+m[3]) + " " + mois + " " + m[1] : "";
    }

    // The prompt line of the register in force.
    function ligne(eff) {
        if (!eff || !valide(eff.valeur)) return "";
        var mot = eff.valeur === "tu" ? "tutoiement" : "vouvoiement";
        var origine;
        if (eff.source === "appel") origine = "repéré dans cet appel";
        else if (eff.source === "memoire") {
            var le = dateLisible(eff.le);
            origine = "repéré lors des échanges précédents" + (le ? ", dernier appel le " + le : "");
        } else if (eff.source === "fiche") origine = "choisi sur la fiche du contact";
        else if (eff.source === "force") origine = "choisi pour cet appel";
        else origine = "par défaut";
        return "REGISTRE AVEC LE PROSPECT : " + mot + " (" + origine + "). "
            + (eff.valeur === "tu" ? "Tutoyez le prospect dans tout texte qui lui est destiné."
                                   : "Vouvoyez le prospect dans tout texte qui lui est destiné.");
    }

    function effectifPourContact(contact, detection, force, langue) {
        return effectif(contact && contact.registre ? contact.registre : null, detection, force, langue);
    }

    function segmentsDe(transcript) {
        return (Array.isArray(transcript) ? transcript : []).map(function (s) {
            return { locuteur: s.locuteur, texte: s.texte, debutMs: s.debutMs };
        });
    }

    // The contact's memory after an analysed call, or nothing.
    function apresAppel(contact, appel) {
        if (!contact || !appel) return null;
        var d = detecter(segmentsDe(appel.transcript), appel.langue || "fr");
        return fusionner(contact.registre || null, d, { date: appel.debut, appelId: appel.id });
    }

    function trouver(liste, id) {
        return (Array.isArray(liste) ? liste : []).filter(function (x) { return x && x.id === id; })[0] || null;
    }

    // ---- Where the register joins the prompts, the analysis and its effects ----

    function langueDe(c) {
        return texte(c && c.langue) || "fr";
    }

    // The register in force for a payload whose context names the contact.
    function effectifDuContexte(contexte, detection) {
        var c = contexte && typeof contexte === "object" ? contexte : {};
        var contact = c.contact && typeof c.contact === "object" ? c.contact : null;
        return effectif(contact && contact.registre ? contact.registre : null, detection, null, langueDe(c));
    }

    function avecLigne(message, eff) {
        var l = ligne(eff);
        return l ? message + "\n\n" + l : message;
    }

    if (typeof CompletionsMoteur !== "undefined") {
        CompletionsMoteur.ajouter("payloadAnalyse", function (payload, infos) {
            var appel = infos.appel || {};
            var d = detecter(segmentsDe(appel.transcript), appel.langue || "fr");
            if (detectionUtile(d)) payload.registre = d;
            payload.registreEffectif = effectifPourContact(infos.contact, detectionUtile(d), null, appel.langue || "fr");
        });
        CompletionsMoteur.ajouter("effetsAnalyse", function (contact, infos) {
            var m = apresAppel(contact, infos.appel);
            if (m) contact.registre = m;
        });
        // The assistant asked during a call knows the register of that call:
        // heard in its transcript (the one given, else the stored one), else
        // the contact's.
        CompletionsMoteur.ajouter("zivelContexteAppel", function (contexte, infos) {
            var etat = noyau.etat() || {};
            var appel = infos.appel || null;
            var contact = appel && appel.contactId ? trouver(etat.contacts, appel.contactId) : null;
            var segments = Array.isArray(infos.transcript) ? infos.transcript : appel ? appel.transcript : [];
            var langue = (appel && appel.langue) || "fr";
            var eff = effectifPourContact(contact, detecter(segmentsDe(segments), langue), null, langue);
            contexte.registre = eff;
            var l = ligne(eff);
            if (l) contexte.consigneRegistre = l;
        });
        CompletionsMoteur.ajouter("payloadLive", function (payload, infos) {
            var demande = infos.demande || {};
            if (demande.registre && typeof demande.registre === "object") payload.registre = demande.registre;
            payload.registreEffectif = effectifDuContexte(payload.contexte, detectionUtile(payload.registre));
        });
    }
    if (typeof TachesIA !== "undefined") {
        ["objection", "questions", "recap", "libre"].forEach(function (nom) {
            var t = TachesIA.trouver(nom);
            if (!t) return;
            var message = t.message;
            t.message = function (payload, l) {
                var eff = payload.registreEffectif || effectifDuContexte(payload.contexte, detectionUtile(payload.registre));
                return avecLigne(message(payload, l), eff);
            };
        });
        var brief = TachesIA.trouver("brief");
        if (brief) {
            var messageBrief = brief.message;
            brief.message = function (payload, l) {
                var c = payload.contexte && typeof payload.contexte === "object" ? payload.contexte : payload;
                return avecLigne(messageBrief(payload, l), effectifDuContexte(c, null));
            };
        }
        var analyse = TachesIA.trouver("analyse");
        if (analyse) {
            var messageAnalyse = analyse.message;
            analyse.message = function (payload, l) {
                var m = messageAnalyse(payload, l);
                var eff = payload.registreEffectif;
                if (!eff || !valide(eff.valeur)) return m;
                return ligne(eff) + " Écrivez l'email de suivi et les relances dans ce registre.\n\n" + m;
            };
        }
    }

    var aides = {
        detecter: detecter, fusionner: fusionner, effectif: effectif, effectifPourContact: effectifPourContact,
        libelle: libelle, ligne: ligne, apresAppel: apresAppel, segmentsDe: segmentsDe, detectionUtile: detectionUtile
    };

    var api = {
        detecterRegistre: function (segments, langue) {
            var s = JSON.parse(segments);
            return JSON.stringify(detecter(Array.isArray(s) ? s : [], langue));
        },
        fusionnerRegistre: function (actuel, detection, infos) {
            var r = fusionner(lireObjet(actuel), lireObjet(detection), lireObjet(infos) || {});
            return r === null ? null : JSON.stringify(r);
        },
        choisirRegistre: function (actuel, choix) {
            var r = choisir(lireObjet(actuel), choix);
            return r === null ? null : JSON.stringify(r);
        },
        // One object: "langue", and "memoire", "detection", "force" when known.
        registreEffectif: function (argument) {
            var a = lireObjet(argument) || {};
            return JSON.stringify(effectif(lireObjet(a.memoire || null), lireObjet(a.detection || null), a.force,
                                           a.langue));
        },
        libelleRegistre: function (eff) {
            return JSON.stringify(libelle(lireObjet(eff) || {}));
        }
    };

    // Helpers lent to the other parts, read when their functions run.
    noyau.aides = noyau.aides || {};
    noyau.aides.registre = aides;

    return api;
});
