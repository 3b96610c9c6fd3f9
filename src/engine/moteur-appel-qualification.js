// The qualification grid of a contact through a call, part of the rules
// script "moteur.js": the grid in force (the method's own grid completed with
// the items of the contact's customer profile) goes into the call context;
// the brief says for each item what is already known and what is missing; the
// live helps ask only for the items not yet obtained, report the items they
// heard and say which item each suggested question is for; the analysis fills
// the grid, starting from what was noted during the call. A free call, or a
// context whose method has no grid, keeps prompts without any of it.
//
// Everything here joins the other parts through `CompletionsMoteur`.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (noyau) {
    "use strict";

    var o = outilsAppel;
    var d = detecteursAppel;

    var LIVE = ["objection", "questions", "question", "recap"];
    // A profile brings at most this many items into a grid.
    var MAX_ITEMS_PROFIL = 6;

    function ch() { return { type: "string" }; }
    function lst(x) { return { type: "array", items: x }; }
    function obj(props) {
        return { type: "object", properties: props, required: Object.keys(props), additionalProperties: false };
    }

    // The slug of a name, as the program makes item identifiers: folded,
    // lower case, runs of other characters as one "_", 40 characters at most.
    function slug(t) {
        var s = o.texte(t);
        if (typeof s.normalize === "function") s = s.normalize("NFD").replace(/[\u0300-\u036f]/g, "");
        return s.toLowerCase().replace(/[^a-z0-9]+/g, "_").replace(/^_+|_+$/g, "").slice(0, 40);
    }

    function sansSoulignes(t) {
        return o.texte(t).replace(/^_+|_+$/g, "");
    }

    // The items a customer profile brings: its own items, then one per plain
    // criterion, named and identified as the program stores them.
    function itemsDuProfil(profil) {
        var vus = {};
        var r = [];
        var offerts = o.liste(profil.qualification).filter(o.estObjet).concat(o.liste(profil.criteres).map(function (t) {
            return { nom: o.texte(t) };
        }));
        offerts.forEach(function (i) {
            var nom = o.nettoyer(i.nom).slice(0, 80);
            var s = slug(nom);
            if (!nom || !s || vus[s]) return;
            vus[s] = true;
            var id = sansSoulignes(slug(sansSoulignes(o.texte(i.id))));
            if (!id) id = sansSoulignes(("profil_" + s).slice(0, 40));
            var item = { id: id, nom: nom, sigle: "", pourquoi: o.texte(i.pourquoi),
                         questions: o.liste(i.questions).filter(function (q) { return typeof q === "string"; }),
                         profil: o.texte(profil.id) || "profil" };
            ["champ", "appel", "format"].forEach(function (c) { if (o.texte(i[c])) item[c] = o.texte(i[c]); });
            r.push(item);
        });
        return r;
    }

    // A grid completed with a profile's items: the grid's own items first,
    // then the profile's that it does not already hold (by name or id).
    function completerParProfil(grille, profil) {
        var propres = o.liste(grille.items).filter(function (i) { return o.estObjet(i) && !o.texte(i.profil); });
        var r = { methode: o.texte(grille.methode), nom: o.texte(grille.nom), genre: o.texte(grille.genre) || "faits",
                  items: propres.slice() };
        if (!o.estObjet(profil)) return r;
        var noms = propres.map(function (i) { return slug(i.nom); });
        var ids = propres.map(function (i) { return o.texte(i.id); });
        itemsDuProfil(profil).slice(0, MAX_ITEMS_PROFIL).forEach(function (i) {
            if (noms.indexOf(slug(i.nom)) < 0 && ids.indexOf(i.id) < 0) r.items.push(i);
        });
        return r;
    }

    function grilleContact(fw, profil) {
        var g = o.lireJSON(Moteur.grilleFramework(JSON.stringify(fw)), null);
        if (!o.estObjet(g)) return null;
        var complete = completerParProfil(g, profil);
        return complete.items.length ? complete : null;
    }

    function itemsDe(grille) {
        return o.liste(o.objet(grille).items).filter(function (i) { return o.estObjet(i) && o.texte(i.id); });
    }

    function idsDe(grille) {
        return itemsDe(grille).map(function (i) { return o.texte(i.id); });
    }

    function contexteDe(payload) {
        return o.estObjet(payload.contexte) ? payload.contexte : payload;
    }

    // The grid a request follows: none for a free call.
    function grilleDuContexte(contexte) {
        if (o.texte(o.objet(contexte.typeAppel).id) === "libre") return null;
        var g = o.objet(contexte.framework).qualification;
        return itemsDe(g).length ? g : null;
    }

    // ---- Call context ----

    // The grid of a contact is the one of the method in force for the offer:
    // the process the call names, else the team's default process, else the
    // built-in grid of the call's method. A free call has none.
    CompletionsMoteur.ajouter("contexteAppel", function (r, infos) {
        if (infos.type === "libre") return;
        var source = o.estObjet(infos.framework) ? infos.framework
            : o.liste(o.objet(infos.etat).frameworks).filter(function (f) { return o.estObjet(f) && f.parDefaut === true; })[0];
        if (!o.estObjet(source)) source = { methode: o.texte(o.objet(r.methode).id) };
        var g = grilleContact(source, infos.profil);
        if (!g) return;
        if (!o.estObjet(r.framework)) r.framework = {};
        r.framework.qualification = g;
    });

    // ---- Brief: what is known, what is missing ----

    // What the contact sheet already holds for an item: its entry, else the
    // standard field the item fills.
    function dejaConnu(contact, item) {
        var c = o.objet(contact);
        var entree = o.liste(c.qualification).filter(function (q) {
            return o.estObjet(q) && o.texte(q.item) === o.texte(item.id) && o.nettoyer(q.valeur);
        })[0];
        if (entree) return o.nettoyer(entree.valeur);
        var champ = o.texte(item.champ);
        return champ ? o.nettoyer(o.objet(c.champs)[champ]) : "";
    }

    CompletionsMoteur.ajouter("requete", function (ajouts, infos) {
        if (infos.tache !== "brief") return;
        var c = contexteDe(infos.payload);
        var g = grilleDuContexte(c);
        if (!g) return;
        var lignes = itemsDe(g).map(function (i) {
            var connu = dejaConnu(c.contact, i);
            return "- [" + o.texte(i.id) + "] " + o.nettoyer(i.nom) + " — Déjà connu : " + (connu || "rien");
        });
        var section = promptsIA.section("GRILLE DE QUALIFICATION « " + o.nettoyer(g.nom) + " »", lignes.join("\n") +
            "\nDans qualification, une ligne par item : ce qui est connu, ce qui manque et la question pour l'obtenir.");
        var i = ajouts.message.lastIndexOf("\n\n");
        ajouts.message = i >= 0 ? ajouts.message.slice(0, i + 2) + section + ajouts.message.slice(i + 2)
            : ajouts.message + "\n\n" + section;
        if (!o.estObjet(ajouts.schema)) return;
        ajouts.schema.properties.qualification = lst(obj({
            itemId: { type: "string", "enum": idsDe(g) }, nom: ch(), connu: ch(), manque: ch(), question: ch()
        }));
        ajouts.schema.required = Object.keys(ajouts.schema.properties);
    });

    CompletionsMoteur.ajouter("reponseDemo", function (r, infos) {
        if (infos.tache !== "brief") return;
        var c = contexteDe(infos.payload);
        var g = grilleDuContexte(c);
        if (!g) return;
        r.qualification = itemsDe(g).map(function (i) {
            var connu = dejaConnu(c.contact, i);
            var questions = o.liste(i.questions).filter(function (q) { return typeof q === "string" && q; });
            return { itemId: o.texte(i.id), nom: o.nettoyer(i.nom), connu: connu,
                     manque: connu ? "" : o.nettoyer(i.nom), question: connu ? "" : (questions[0] || "") };
        });
    });

    // ---- Live helps ----

    CompletionsMoteur.ajouter("payloadLive", function (p, infos) {
        var demande = o.objet(infos.demande);
        if (Array.isArray(demande.qualificationObtenue)) p.qualificationObtenue = demande.qualificationObtenue;
    });

    function obtenus(payload) {
        return o.liste(payload.qualificationObtenue).map(o.texte);
    }

    function sansQualification(schema) {
        if (!o.estObjet(schema) || !o.estObjet(schema.properties)) return;
        delete schema.properties.qualification;
        schema.required = Object.keys(schema.properties);
        var q = o.objet(o.objet(schema.properties.questions).items);
        if (o.estObjet(q.properties)) {
            delete q.properties.pour;
            q.required = Object.keys(q.properties);
        }
    }

    CompletionsMoteur.ajouter("requete", function (ajouts, infos) {
        if (LIVE.indexOf(infos.tache) < 0) return;
        var g = grilleDuContexte(o.objet(infos.payload.contexte));
        if (!g) {
            sansQualification(ajouts.schema);
            return;
        }
        var ids = idsDe(g);
        var deja = obtenus(infos.payload);
        var items = itemsDe(g);
        var acquis = items.filter(function (i) { return deja.indexOf(o.texte(i.id)) >= 0; });
        var manquants = items.filter(function (i) { return deja.indexOf(o.texte(i.id)) < 0; });
        var section = "Qualification (" + o.nettoyer(g.nom) + ") — obtenu pendant cet appel : " +
            (acquis.map(function (i) { return o.nettoyer(i.nom); }).join(", ") || "rien") +
            ".\nEncore à obtenir : " + (manquants.map(function (i) {
                return o.nettoyer(i.nom) + " [" + o.texte(i.id) + "]";
            }).join(", ") || "rien") +
            ".\nDans qualification, notez les items encore à obtenir que le prospect vient de révéler (item entre crochets)" +
            (infos.tache === "questions" || infos.tache === "question"
                ? " ; dans pour, l'item que chaque question vise (vide si aucun)." : ".") + "\n\n";
        var i = ajouts.message.lastIndexOf("\n\n");
        ajouts.message = i >= 0 ? ajouts.message.slice(0, i + 2) + section + ajouts.message.slice(i + 2)
            : ajouts.message + "\n\n" + section;
        if (!o.estObjet(ajouts.schema)) return;
        var props = ajouts.schema.properties;
        props.qualification = lst(obj({ item: { type: "string", "enum": ids }, nom: ch(), valeur: ch(), preuve: ch() }));
        ajouts.schema.required = Object.keys(props);
        var q = o.objet(o.objet(props.questions).items);
        if (o.estObjet(q.properties)) {
            q.properties.pour = { type: "string", "enum": ids.concat([""]) };
            q.required = Object.keys(q.properties);
        }
    });

    // ---- What a transcript reveals, for the demo answers ----

    var DOULEUR = /(urgence|perd|perte|à la main|a la main|problème|probleme|souci|galère|galere|retard|trop long)/i;

    // Items of the grid heard in the prospect's words: the standard facts the
    // detectors recognise, and the pain in the prospect's own sentence.
    function entendus(lignes, items) {
        var texte = lignes.join(" ");
        var r = [];
        function ajouter(item, valeur, preuve) {
            if (!item || !o.nettoyer(valeur)) return;
            if (r.some(function (x) { return x.item === o.texte(item.id); })) return;
            r.push({ item: o.texte(item.id), nom: o.nettoyer(item.nom), valeur: o.nettoyer(valeur),
                     preuve: o.nettoyer(preuve) });
        }
        function parChamp(champ) {
            return items.filter(function (i) { return o.texte(i.champ) === champ || o.texte(i.id) === champ; })[0] || null;
        }
        o.liste(o.lireJSON(d.detecterQualification(texte, "{}"), [])).forEach(function (q) {
            if (o.estObjet(q)) ajouter(parChamp(o.texte(q.champ)), q.valeur, q.extrait);
        });
        var douleur = lignes.filter(function (l) { return DOULEUR.test(l); })[0];
        if (douleur) ajouter(parChamp("douleur") || parChamp("besoin"), douleur.slice(0, 160), douleur);
        return r;
    }

    function phrasesProspect(payload) {
        var lignes = o.liste(payload.transcript).filter(function (l) {
            return o.estObjet(l) && o.texte(l.locuteur) !== "vous";
        }).map(function (l) { return o.nettoyer(l.texte); }).filter(Boolean);
        if (o.nettoyer(payload.derniereProspect) && lignes.indexOf(o.nettoyer(payload.derniereProspect)) < 0) {
            lignes.push(o.nettoyer(payload.derniereProspect));
        }
        return lignes;
    }

    CompletionsMoteur.ajouter("reponseDemo", function (r, infos) {
        if (LIVE.indexOf(infos.tache) < 0) return;
        var g = grilleDuContexte(o.objet(infos.payload.contexte));
        if (!g) return;
        var deja = obtenus(infos.payload);
        var items = itemsDe(g);
        r.qualification = entendus(phrasesProspect(infos.payload), items).filter(function (x) {
            return deja.indexOf(x.item) < 0;
        });
        if (!Array.isArray(r.questions)) return;
        // Each question aims at an item still open: the one whose own question
        // it repeats, else the first one neither obtained nor just heard.
        var entendu = r.qualification.map(function (x) { return x.item; });
        var ouverts = items.filter(function (i) {
            return deja.indexOf(o.texte(i.id)) < 0 && entendu.indexOf(o.texte(i.id)) < 0;
        });
        if (!ouverts.length) ouverts = items.filter(function (i) { return deja.indexOf(o.texte(i.id)) < 0; });
        r.questions.forEach(function (q) {
            if (!o.estObjet(q)) return;
            var vise = ouverts.filter(function (i) {
                return o.liste(i.questions).some(function (x) { return methodeAnalyse.ditLaQuestion(q.question, x); });
            })[0] || ouverts[0];
            q.pour = vise ? o.texte(vise.id) : "";
        });
    });

    // ---- Analysis ----

    CompletionsMoteur.ajouter("payloadAnalyse", function (payload, infos) {
        var appel = o.objet(infos.appel);
        var notes = o.liste(appel.qualification).filter(function (q) { return o.estObjet(q) && o.texte(q.item); });
        if (notes.length) {
            payload.qualificationNotee = notes.map(function (q) {
                return { item: o.texte(q.item), valeur: o.nettoyer(q.valeur), preuve: o.nettoyer(q.preuve),
                         source: o.texte(q.source), tMs: Math.max(0, Math.round(o.nombre(q.tMs, 0))) };
            });
        }
        if (o.texte(appel.type) === "libre" || !o.estObjet(payload.framework)) return;
        var contact = o.objet(infos.contact);
        var profil = o.trouver(o.objet(infos.etat).profilsClients, o.texte(contact.profilClientId));
        var g = grilleContact(payload.framework, profil);
        if (g) payload.qualification = g;
    });

    function grilleDuPayload(payload) {
        if (o.texte(o.objet(payload.appel).type) === "libre") return null;
        return itemsDe(payload.qualification).length ? payload.qualification : null;
    }

    CompletionsMoteur.ajouter("requete", function (ajouts, infos) {
        if (infos.tache !== "analyse") return;
        var g = grilleDuPayload(infos.payload);
        if (!g) return;
        var items = itemsDe(g);
        var notes = o.liste(infos.payload.qualificationNotee).filter(o.estObjet).map(function (q) {
            var item = items.filter(function (i) { return o.texte(i.id) === o.texte(q.item); })[0];
            return "- " + (item ? o.nettoyer(item.nom) : o.texte(q.item)) + " [" + o.texte(q.item) + "] : " +
                o.nettoyer(q.valeur) + " (" + o.horodatage(q.tMs) + ")";
        });
        var corps = items.map(function (i) {
            return "- [" + o.texte(i.id) + "] " + o.nettoyer(i.nom) + (o.nettoyer(i.pourquoi) ? " : " + o.nettoyer(i.pourquoi) : "");
        }).join("\n") + "\nNoté pendant l'appel :\n" + (notes.join("\n") || "- rien") +
            "\nDans qualification, une entrée par item que le transcript renseigne (itemId entre crochets), avec sa " +
            "valeur et la citation qui la prouve ; partez de ce qui a été noté, corrigez-le si le transcript dit autre chose.";
        var section = promptsIA.section("GRILLE DE QUALIFICATION À REMPLIR", corps);
        var fin = ajouts.message.lastIndexOf("TRANSCRIPT\n");
        ajouts.message = fin >= 0 ? ajouts.message.slice(0, fin) + section + ajouts.message.slice(fin)
            : ajouts.message + "\n\n" + section;
        if (!o.estObjet(ajouts.schema)) return;
        ajouts.schema.properties.qualification = lst(obj({
            itemId: { type: "string", "enum": idsDe(g) }, nom: ch(), valeur: ch(), preuve: ch()
        }));
        ajouts.schema.required = Object.keys(ajouts.schema.properties);
    });

    CompletionsMoteur.ajouter("reponseDemo", function (r, infos) {
        if (infos.tache !== "analyse") return;
        var g = grilleDuPayload(infos.payload);
        if (!g) return;
        var items = itemsDe(g);
        var extraits = [];
        // What was noted during the call first, then what the transcript says.
        o.liste(infos.payload.qualificationNotee).filter(o.estObjet).forEach(function (q) {
            var item = items.filter(function (i) { return o.texte(i.id) === o.texte(q.item); })[0];
            if (item && o.nettoyer(q.valeur) && !extraits.some(function (x) { return x.itemId === o.texte(item.id); })) {
                extraits.push({ itemId: o.texte(item.id), nom: o.nettoyer(item.nom), valeur: o.nettoyer(q.valeur),
                                preuve: o.nettoyer(q.preuve) });
            }
        });
        entendus(phrasesProspect(infos.payload), items).forEach(function (x) {
            if (!extraits.some(function (e) { return e.itemId === x.item; })) {
                extraits.push({ itemId: x.item, nom: x.nom, valeur: x.valeur, preuve: x.preuve });
            }
        });
        r.qualification = extraits;
    });

    return {};
});
