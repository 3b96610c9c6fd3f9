// Contact and company sheets, part of the rules script "moteur.js": the company sheet
// filled from the company's web site, the contact read from a pasted text,
// the merge of a new company scan into the stored sheet, and what a call of
// a cold-calling session brings back.
//
// One rule runs through all of it: nothing is invented. A figure, a name or
// a number that the source text (the site, the pasted text, the transcript)
// does not hold is left empty.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (noyau) {
    "use strict";

    var ISSUES = ["rendez_vous", "a_rappeler", "conversation", "refus", "repondeur"];

    function texte(v) {
        return typeof v === "string" ? v : "";
    }

    function lireObjet(t) {
        if (t === null || t === undefined) return null;
        var v = typeof t === "string" ? JSON.parse(t) : t;
        return v !== null && typeof v === "object" && !Array.isArray(v) ? v : null;
    }

    // Lower case, no accents, single spaces: how two texts are compared.
    function plat(t) {
        return texte(t).normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase()
            .replace(/[\u00a0\u202f]/g, " ").replace(/[’`]/g, "'").replace(/\s+/g, " ").trim();
    }

    function chiffres(t) {
        return texte(t).replace(/\D/g, "");
    }

    function contient(source, morceau) {
        var m = plat(morceau);
        return m.length > 0 && plat(source).indexOf(m) >= 0;
    }

    // A phone number occurs in a text when its national digits do.
    function telephoneDans(source, numero) {
        var n = chiffres(numero);
        if (n.length < 6) return false;
        var s = chiffres(source);
        if (s.indexOf(n) >= 0) return true;
        var national = n.replace(/^(33|32|41|44)/, "0");
        return national.length >= 6 && s.indexOf(national) >= 0;
    }

    // ---- Company enrichment ----

    // Fields stating facts the site must hold word for word.
    var FAITS = ["taille", "effectif", "chiffreAffaires", "fondee", "creation", "siege"];

    function normaliserEnrichissement(reponse, source) {
        var r = JSON.parse(JSON.stringify(reponse));
        var texteSource = texte(source.texte);
        Object.keys(r).forEach(function (cle) {
            if (typeof r[cle] === "string") r[cle] = r[cle].trim();
        });
        FAITS.forEach(function (cle) {
            if (typeof r[cle] === "string" && r[cle] && !contient(texteSource, r[cle])) r[cle] = "";
        });
        var pages = Array.isArray(source.pages) ? source.pages.filter(function (p) { return typeof p === "string"; }) : [];
        if (pages.length && (typeof r.source !== "string" || pages.indexOf(r.source) < 0)) r.source = pages[0];
        if (Array.isArray(r.actualites)) {
            r.actualites = r.actualites.filter(function (a) {
                return a && typeof a === "object" && texte(a.texte).trim() && (!texte(a.date) || contient(texteSource, a.date)
                    || /^\d{4}-\d{2}/.test(texte(a.date)));
            });
        }
        return r;
    }

    // The pages of a site reading: "PAGE : <address>" then its text.
    function pagesDe(t) {
        var pages = [];
        var courante = null;
        texte(t).split("\n").forEach(function (l) {
            var m = /^PAGE : (\S+)\s*$/.exec(l);
            if (m) {
                courante = { adresse: m[1], lignes: [] };
                pages.push(courante);
            } else if (courante && l.trim()) {
                courante.lignes.push(l.trim());
            }
        });
        return pages;
    }

    var MOIS = { janvier: 1, fevrier: 2, mars: 3, avril: 4, mai: 5, juin: 6, juillet: 7, aout: 8, septembre: 9,
                 octobre: 10, novembre: 11, decembre: 12 };

    // "12 septembre 2026" → "2026-09-12", "juin 2026" → "2026-06".
    function dateDe(ligne) {
        var p = plat(ligne);
        var m = /(\d{1,2})(?:er)? (janvier|fevrier|mars|avril|mai|juin|juillet|aout|septembre|octobre|novembre|decembre) (\d{4})/.exec(p);
        if (m) return m[3] + "-" + ("0" + MOIS[m[2]]).slice(-2) + "-" + ("0" + m[1]).slice(-2);
        m = /(janvier|fevrier|mars|avril|mai|juin|juillet|aout|septembre|octobre|novembre|decembre) (\d{4})/.exec(p);
        if (m) return m[2] + "-" + ("0" + MOIS[m[1]]).slice(-2);
        m = /(\d{4})-(\d{2})(?:-(\d{2}))?/.exec(ligne);
        return m ? m[0] : "";
    }

    // The demo answer of the enrichment: every value taken from the pages.
    function enrichissementDemo(payload) {
        var t = texte(payload.texte);
        var pages = Array.isArray(payload.pages) ? payload.pages.filter(function (p) { return typeof p === "string"; }) : [];
        var lues = pagesDe(t);
        var taille = "";
        var m = /(\d[\d\s\u00a0]*\s+(?:collaborateurs|salariés|employés|personnes))/i.exec(t);
        if (m) taille = m[1].trim();
        var accueil = lues[0] ? lues[0].lignes : [];
        var activite = accueil.length ? accueil[0] : "";
        var actualites = [];
        var signaux = [];
        lues.forEach(function (p) {
            if (/\/actualites\/?$/.test(p.adresse)) {
                p.lignes.forEach(function (l) {
                    var d = dateDe(l);
                    if (d) actualites.push({ texte: l, date: d, source: p.adresse });
                });
            } else if (/\/carrieres\/?$/.test(p.adresse)) {
                p.lignes.forEach(function (l) {
                    if (/recrut|embauch|poste/i.test(l)) {
                        signaux.push({ type: "recrutement", texte: l, date: "", source: p.adresse,
                                       pourquoi: "Une équipe qui grandit a de nouveaux besoins." });
                    }
                });
            }
        });
        return {
            societe: texte(payload.contact && payload.contact.societe),
            activite: activite,
            secteur: "",
            taille: taille,
            actualites: actualites,
            signaux: signaux,
            source: pages.length ? pages[0] : ""
        };
    }

    function tacheEnrichissement(payload) {
        var t = { type: "string" };
        return {
            systeme: "Vous remplissez la fiche entreprise d'un prospect à partir du texte de son site. " +
                "N'écrivez que ce que le texte dit ; laissez vide ce qu'il ne dit pas. Répondez uniquement en JSON.",
            prompt: "Société : " + texte(payload.contact && payload.contact.societe) + "\n\nTEXTE DU SITE\n"
                + texte(payload.texte).slice(0, 15000),
            schema: {
                type: "object",
                properties: {
                    societe: t, activite: t, secteur: t, taille: t, source: t,
                    actualites: { type: "array", items: { type: "object", properties: { texte: t, date: t, source: t },
                        required: ["texte", "date", "source"], additionalProperties: false } },
                    signaux: { type: "array", items: { type: "object",
                        properties: { type: t, texte: t, date: t, source: t, pourquoi: t },
                        required: ["type", "texte", "date", "source", "pourquoi"], additionalProperties: false } }
                },
                required: ["societe", "activite", "secteur", "taille", "actualites", "signaux", "source"],
                additionalProperties: false
            },
            maxTokens: 1500
        };
    }

    // ---- Contact capture ----

    var POSTES = /\b(directeur|directrice|responsable|gérant|gérante|fondateur|fondatrice|président|présidente|ceo|cto|cfo|coo|dg|daf|drh|head|manager|chef|chargé|chargée|associé|associée|commercial|commerciale|consultant|consultante|ingénieur|ingénieure|acheteur|acheteuse|assistant|assistante|vp)\b/i;
    var FORMES = /\b(sas|sarl|sa|eurl|sasu|sci|gmbh|ltd|inc|sprl|srl)\b/i;
    var GENERIQUES = ["gmail", "yahoo", "hotmail", "outlook", "orange", "free", "wanadoo", "laposte", "icloud", "live",
                      "sfr", "bbox", "protonmail", "proton", "gmx", "msn", "aol", "me"];

    function capitaliser(mot) {
        return mot.split(/([-\s])/).map(function (m) {
            return m.length > 1 ? m.charAt(0).toUpperCase() + m.slice(1).toLowerCase() : m.toUpperCase();
        }).join("");
    }

    function contactLocal(brut) {
        var t = texte(brut).replace(/\r/g, "");
        var r = { prenom: "", nom: "", poste: "", societe: "", email: "", telephone: "" };
        var email = /[A-Za-z0-9._%+'-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}/.exec(t);
        if (email) r.email = email[0];
        var tel = /(?:\+\d{1,3}[\s.]?(?:\(0\)[\s.]?)?|\b0)\d(?:[\s.-]?\d{2}){4}\b|\+44\s?\d{4}\s?\d{6}/.exec(t);
        if (tel) r.telephone = tel[0].trim();
        var lignes = t.split("\n").map(function (l) { return l.trim(); }).filter(function (l) { return l; });
        lignes.forEach(function (l) {
            var sansContacts = l.replace(r.email, "").replace(r.telephone, "").trim();
            if (!sansContacts) return;
            if (!r.poste && POSTES.test(sansContacts) && sansContacts.length <= 80) {
                var chez = /^(.*?)\s+(?:chez|@|at|-|–|,)\s+(.+)$/i.exec(sansContacts);
                if (chez && !POSTES.test(chez[2])) {
                    r.poste = chez[1].trim();
                    if (!r.societe) r.societe = chez[2].trim();
                } else {
                    r.poste = sansContacts;
                }
                return;
            }
            if (!r.societe && FORMES.test(sansContacts)) {
                r.societe = sansContacts;
                return;
            }
            if (!r.prenom) {
                var nom = /^([A-Za-zÀ-ÖØ-öø-ÿ'-]+)\s+([A-Za-zÀ-ÖØ-öø-ÿ' -]+)$/.exec(sansContacts);
                if (nom && sansContacts.split(/\s+/).length <= 4) {
                    r.prenom = capitaliser(nom[1]);
                    r.nom = nom[2] === nom[2].toUpperCase() ? capitaliser(nom[2]) : nom[2];
                }
            }
        });
        if (!r.prenom && r.email) {
            var local = r.email.split("@")[0];
            var parties = local.split(/[._-]/);
            if (parties.length === 2 && parties[0].length > 1 && parties[1].length > 1 && !/\d/.test(local)) {
                r.prenom = capitaliser(parties[0]);
                r.nom = capitaliser(parties[1]);
            }
        }
        if (!r.societe && r.email) {
            var domaine = r.email.split("@")[1].split(".");
            var marque = domaine.length >= 2 ? domaine[domaine.length - 2] : "";
            if (marque && GENERIQUES.indexOf(marque.toLowerCase()) < 0) r.societe = capitaliser(marque);
        }
        return r;
    }

    // The AI's reading of a pasted text, kept only where the text says it.
    function normaliserContact(reponse, source) {
        var r = { prenom: "", nom: "", poste: "", societe: "", email: "", telephone: "" };
        var domaine = "";
        ["prenom", "nom", "poste", "societe"].forEach(function (cle) {
            var v = texte(reponse[cle]).replace(/\s+/g, " ").trim();
            if (v && contient(source, v)) r[cle] = v;
        });
        var email = texte(reponse.email).trim();
        if (email && contient(source, email) && /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email)) {
            r.email = email;
            domaine = email.split("@")[1];
        }
        if (!r.societe && domaine) {
            var v = texte(reponse.societe).trim();
            if (v && plat(domaine).replace(/[^a-z0-9]/g, "").indexOf(plat(v).replace(/[^a-z0-9]/g, "")) >= 0) r.societe = v;
        }
        var tel = texte(reponse.telephone).trim();
        if (tel && telephoneDans(source, tel)) r.telephone = tel;
        return r;
    }

    // ---- Company sheet merge ----

    function cleElement(e) {
        if (e === null || typeof e !== "object") return JSON.stringify(e);
        return plat(texte(e.texte) || texte(e.nom) || texte(e.titre)) + "|" + texte(e.date);
    }

    // The new scan wins where it says something; lists keep every element of
    // both, the new ones first, once each.
    function fusionnerFiches(ancienne, nouvelle) {
        if (!ancienne) return nouvelle;
        if (!nouvelle) return ancienne;
        var r = JSON.parse(JSON.stringify(ancienne));
        Object.keys(nouvelle).forEach(function (cle) {
            var v = nouvelle[cle];
            var a = r[cle];
            if (Array.isArray(v)) {
                var vus = {};
                var liste = [];
                v.concat(Array.isArray(a) ? a : []).forEach(function (e) {
                    var k = cleElement(e);
                    if (vus[k]) return;
                    vus[k] = true;
                    liste.push(e);
                });
                r[cle] = liste;
            } else if (v && typeof v === "object") {
                r[cle] = a && typeof a === "object" && !Array.isArray(a) ? fusionnerFiches(a, v) : v;
            } else if (typeof v === "string") {
                if (v.trim() || a === undefined) r[cle] = v;
            } else if (v !== null && v !== undefined) {
                r[cle] = v;
            }
        });
        return r;
    }

    // ---- Cold-calling sessions ----

    function entrepriseDeLEtat() {
        var etat = noyau.etat();
        return etat && etat.entreprise ? texte(etat.entreprise.nom) : "";
    }

    // What the analysis payload says of a call made in a session.
    function pourPayload(appel) {
        var p = appel && appel.prospection;
        if (!p || typeof p !== "object") return null;
        return {
            prospection: { identite: !texte(appel.contactId), sessionId: texte(p.sessionId), niche: texte(p.niche) },
            sessionProspection: { sessionId: texte(p.sessionId), niche: texte(p.niche) }
        };
    }

    function consigneProspection(prospection, niche) {
        return [
            "SESSION DE PROSPECTION",
            "Cet appel a été passé dans une session de prospection" + (niche ? ", niche : " + niche : "") + ".",
            "Donnez dans \"prospection\" l'issue de l'appel (" + ISSUES.join(", ") + ")" +
                (prospection && prospection.identite
                    ? " et l'identité du prospect telle qu'il la donne : prénom, nom, poste, entreprise, téléphone, email."
                    : "."),
            "N'inventez rien : laissez vide ce que le prospect ne dit pas. L'entreprise du commercial n'est pas celle du prospect."
        ].join("\n");
    }

    function schemaProspection() {
        var t = { type: "string" };
        return {
            type: "object",
            properties: { issue: { type: "string", enum: ISSUES.slice() }, prenom: t, nom: t, poste: t, entreprise: t,
                          telephone: t, email: t },
            required: ["issue", "prenom", "nom", "poste", "entreprise", "telephone", "email"],
            additionalProperties: false
        };
    }

    function texteTranscript(appel) {
        return (appel && Array.isArray(appel.transcript) ? appel.transcript : []).map(function (s) {
            return texte(s && s.texte);
        }).join("\n");
    }

    // The AI's reading of a session call, kept only where the transcript
    // says it; the user's own company is never the prospect's.
    function normaliserProspection(brut, appel) {
        if (!brut || typeof brut !== "object") return null;
        var source = texteTranscript(appel);
        var r = { issue: ISSUES.indexOf(brut.issue) >= 0 ? brut.issue : "conversation",
                  prenom: "", nom: "", poste: "", entreprise: "", telephone: "", email: "" };
        ["prenom", "nom", "poste", "entreprise"].forEach(function (cle) {
            var v = texte(brut[cle]).trim();
            if (v && contient(source, v)) r[cle] = v;
        });
        var maison = entrepriseDeLEtat();
        if (r.entreprise && maison && plat(r.entreprise) === plat(maison)) r.entreprise = "";
        var tel = texte(brut.telephone).trim();
        if (tel && telephoneDans(source, tel)) r.telephone = tel;
        var email = texte(brut.email).trim();
        if (email && contient(source, email)) r.email = email;
        return r;
    }

    var MOTS_OUTILS = ["oui", "non", "bonjour", "bonsoir", "allo", "allô", "mon", "ma", "mes", "je", "c'est", "merci",
                       "alors", "bien", "d'accord", "ok", "madame", "monsieur", "ici", "et", "moi"];

    // The demo reading of a session call: what the prospect says of himself.
    function prospectionDemo(appel) {
        var tours = (appel && Array.isArray(appel.transcript) ? appel.transcript : []).filter(function (s) {
            return s && s.locuteur === "prospect";
        });
        var t = tours.map(function (s) { return texte(s.texte); }).join("\n");
        var r = { issue: /rendez-vous|rdv|on se voit|calons/i.test(texteTranscript(appel)) ? "rendez_vous" : "conversation",
                  prenom: "", nom: "", poste: "", entreprise: "", telephone: "", email: "" };
        var tel = /(?:\+\d{1,3}[\s.]?|\b0)\d(?:[\s.-]?\d{2}){4}/.exec(t);
        if (tel) r.telephone = tel[0].trim();
        var email = /[A-Za-z0-9._%+'-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}/.exec(t);
        if (email) r.email = email[0];
        var chez = /\bchez ([A-ZÀ-Ý][\wÀ-ÿ&'-]*(?: [A-ZÀ-Ý][\wÀ-ÿ&'-]*)*)/.exec(t);
        if (chez) r.entreprise = chez[1];
        var nom = null;
        var re = /([A-ZÀ-Ý][a-zà-ÿ'-]+) ([A-ZÀ-Ý][A-Za-zà-ÿ'-]+)/g;
        var m;
        while ((m = re.exec(t)) !== null) {
            if (MOTS_OUTILS.indexOf(m[1].toLowerCase()) >= 0 || (chez && m[0].indexOf(chez[1]) >= 0)) {
                re.lastIndex = m.index + m[1].length;
                continue;
            }
            nom = m;
            break;
        }
        if (nom) {
            r.prenom = nom[1];
            r.nom = nom[2];
        }
        var maison = entrepriseDeLEtat();
        if (r.entreprise && maison && plat(r.entreprise) === plat(maison)) r.entreprise = "";
        return r;
    }

    // ---- Where sessions and the enrichment join the AI tasks ----

    if (typeof CompletionsMoteur !== "undefined") {
        CompletionsMoteur.ajouter("payloadAnalyse", function (payload, infos) {
            var pp = pourPayload(infos.appel);
            if (!pp) return;
            payload.prospection = pp.prospection;
            if (!payload.contexte || typeof payload.contexte !== "object") payload.contexte = {};
            payload.contexte.sessionProspection = pp.sessionProspection;
        });
        CompletionsMoteur.ajouter("finaliserAnalyse", function (analyse, infos) {
            var brut = infos.brut || {};
            if (!brut.prospection || typeof brut.prospection !== "object") return;
            var p = normaliserProspection(brut.prospection, infos.appel || {});
            if (p) analyse.prospection = p;
        });
        CompletionsMoteur.ajouter("analyseDemo", function (base, infos) {
            if (infos.appel && infos.appel.prospection) base.prospection = prospectionDemo(infos.appel);
        });
    }
    if (typeof TachesIA !== "undefined") {
        var analyse = TachesIA.trouver("analyse");
        if (analyse) {
            var messageAnalyse = analyse.message;
            var schemaAnalyse = analyse.schema;
            analyse.message = function (payload, l) {
                var m = messageAnalyse(payload, l);
                if (!payload.prospection || typeof payload.prospection !== "object") return m;
                var session = (payload.contexte && payload.contexte.sessionProspection) || {};
                return consigneProspection(payload.prospection, texte(session.niche || payload.prospection.niche)) + "\n\n" + m;
            };
            analyse.schema = function (payload) {
                var base = typeof schemaAnalyse === "function" ? schemaAnalyse(payload) : schemaAnalyse;
                var sch = JSON.parse(JSON.stringify(base));
                if (payload.prospection && typeof payload.prospection === "object" && sch && sch.properties) {
                    sch.properties.prospection = schemaProspection();
                    if (Array.isArray(sch.required)) sch.required.push("prospection");
                }
                return sch;
            };
        }
        TachesIA.ajouter("enrichir_entreprise", {
            systeme: function (payload) { return tacheEnrichissement(payload).systeme; },
            message: function (payload) { return tacheEnrichissement(payload).prompt; },
            schema: tacheEnrichissement({}).schema, maxTokens: 1500, effort: "low",
            demo: function (payload) { return enrichissementDemo(payload); }
        });
        TachesIA.ajouter("contact_depuis_texte", {
            systeme: function () {
                return "Vous lisez un texte collé par un commercial (un nom, une signature d'email, un numéro) et " +
                    "en tirez les champs d'un contact. N'inventez rien : un champ absent du texte reste vide. " +
                    "Répondez uniquement en JSON.";
            },
            message: function (payload) { return "TEXTE\n" + texte(payload.texte) + "\n\nTirez-en le contact."; },
            schema: { type: "object", properties: { prenom: { type: "string" }, nom: { type: "string" },
                      poste: { type: "string" }, societe: { type: "string" }, email: { type: "string" },
                      telephone: { type: "string" } },
                      required: ["prenom", "nom", "poste", "societe", "email", "telephone"], additionalProperties: false },
            maxTokens: 600, effort: "low",
            demo: function (payload) { return contactLocal(payload.texte); }
        });
    }

    var aides = {
        enrichissementDemo: enrichissementDemo, tacheEnrichissement: tacheEnrichissement, pourPayload: pourPayload,
        consigneProspection: consigneProspection, schemaProspection: schemaProspection,
        normaliserProspection: normaliserProspection, prospectionDemo: prospectionDemo, contactLocal: contactLocal
    };

    var api = {
        normaliserEnrichissement: function (reponse, source) {
            var r = lireObjet(reponse);
            if (!r) return null;
            return JSON.stringify(normaliserEnrichissement(r, lireObjet(source) || {}));
        },
        contactDepuisTexteLocal: function (t) { return JSON.stringify(contactLocal(t)); },
        normaliserContactTexte: function (reponse, source) {
            var r = lireObjet(reponse);
            return r === null ? null : JSON.stringify(normaliserContact(r, texte(source)));
        },
        fusionnerRecherche: function (ancienne, nouvelle) {
            var r = fusionnerFiches(lireObjet(ancienne), lireObjet(nouvelle));
            return r === null ? null : JSON.stringify(r);
        }
    };

    // Helpers lent to the other parts, read when their functions run.
    noyau.aides = noyau.aides || {};
    noyau.aides.prospects = aides;

    return api;
});
