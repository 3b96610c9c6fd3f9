// Contexts of a call of the rules script: what the AI helps know of the
// company, the salesperson, the contact and the call being prepared or run
// ("contexteAppel", "contexteContact", "estPremierContact"), and the payload
// of an in-call help ("payloadLive"): the recent transcript, each remote
// voice under its own name, the prospect's last sentence, the detection and
// the request of the moment, and the helps already given.

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (noyau) {
    "use strict";

    var o = outilsAppel;

    function etatCourant() {
        return o.objet(noyau.etat());
    }

    // A row of a reference table in the language in force.
    function ligneDonnees(table, id) {
        var lignes = o.liste(noyau.donnees[table]);
        for (var i = 0; i < lignes.length; i += 1) {
            if (lignes[i].id === id) return noyau.localiser(lignes[i]);
        }
        return null;
    }

    // The sales method of a call: a method of the catalogue, or a Framework
    // of the state named by its id.
    function methodeAppel(etat, id) {
        var m = ligneDonnees("METHODES", id);
        if (m) return { id: m.id, nom: m.label, etapes: m.etapes };
        var fw = o.trouver(etat.frameworks, id);
        if (fw) {
            return { id: fw.id, nom: o.texte(fw.nom), etapes: o.liste(fw.etapes).map(function (e) {
                return o.texte(e.nom);
            }) };
        }
        return { id: o.texte(id) || "aucune", nom: "", etapes: [] };
    }

    function resumeContact(c) {
        if (!o.estObjet(c)) return null;
        var r = {
            id: c.id, nom: o.nomContact(c), prenom: o.texte(c.prenom), poste: o.texte(c.poste),
            societe: o.texte(c.societe), etape: o.texte(c.etape), notes: o.texte(c.notes),
            champs: o.objet(c.champs)
        };
        if (o.estObjet(c.prochaineAction)) r.prochaineAction = c.prochaineAction;
        if (Array.isArray(c.qualification)) {
            r.qualification = c.qualification.map(function (q) {
                return { item: o.texte(q.item), nom: o.texte(q.nom), valeur: o.texte(q.valeur) };
            });
        }
        if (o.estObjet(c.registre)) r.registre = c.registre;
        return r;
    }

    // The calls of a contact, newest first, one call left out.
    function historiqueAppels(etat, contactId, exclure) {
        return o.liste(etat.appels).filter(function (a) {
            return a && a.contactId === contactId && a.id !== exclure;
        }).sort(function (a, b) {
            return o.texte(b.debut) < o.texte(a.debut) ? -1 : (o.texte(b.debut) > o.texte(a.debut) ? 1 : 0);
        }).map(function (a) {
            var an = o.objet(a.analyse);
            var r = { id: a.id, date: o.texte(a.debut), type: o.texte(a.type), objectif: o.texte(a.objectif),
                      resume: o.texte(an.resume), score: o.nombre(an.score, 0) };
            if (o.estObjet(a.prochaineEtape)) r.prochaineEtape = o.texte(a.prochaineEtape.texte);
            var objections = o.liste(an.objections).map(function (x) { return o.texte(x.libelle); })
                .filter(function (t) { return t.length > 0; });
            if (objections.length) r.objections = objections;
            return r;
        });
    }

    function interactionsContact(etat, contactId, exclureAppel) {
        return o.liste(etat.interactions).filter(function (i) {
            return i && i.contactId === contactId && (!exclureAppel || i.appelId !== exclureAppel);
        }).sort(function (a, b) {
            return o.texte(b.date) < o.texte(a.date) ? -1 : (o.texte(b.date) > o.texte(a.date) ? 1 : 0);
        }).map(function (i) {
            return { date: o.texte(i.date), type: o.texte(i.type), titre: o.texte(i.titre), resume: o.texte(i.resume) };
        });
    }

    function entrepriseContexte(etat) {
        var e = o.objet(etat.entreprise);
        var reglages = o.objet(etat.reglages);
        // The offer pushed with the state wins over the company's own.
        var offre = o.estObjet(reglages.offre) ? reglages.offre : o.objet(e.offre);
        return {
            nom: o.texte(e.nom), secteur: o.texte(e.secteur), description: o.texte(e.description),
            offre: offre, benefices: o.liste(e.benefices), differenciant: o.texte(e.differenciant),
            preuves: o.liste(e.preuves), concurrents: o.liste(e.concurrents)
        };
    }

    function commercialContexte(etat) {
        var c = o.objet(o.objet(etat.reglages).commercial);
        return { prenom: o.texte(c.prenom), nom: o.texte(c.nom), role: o.texte(c.role), style: o.texte(c.style) };
    }

    // The company's process as a live help needs it: the steps of the call's
    // type, each with its goal, its expected criteria and its key questions.
    function processDuType(fw, type) {
        return {
            id: o.texte(fw.id), nom: o.texte(fw.nom), methode: o.texte(fw.methode),
            etapes: methodeAnalyse.etapesDuType(fw, type).map(function (e) {
                var r = { id: o.texte(e.id), nom: o.nettoyer(e.nom), objectif: o.nettoyer(e.objectif),
                          criteres: methodeAnalyse.textesDe(e.criteres), questions: methodeAnalyse.textesDe(e.questions),
                          objections: o.liste(e.objections).filter(o.estObjet) };
                if (typeof e.poids === "number") r.poids = e.poids;
                if (o.texte(e.phase)) r.phase = o.texte(e.phase);
                if (o.texte(e.transition)) r.transition = o.nettoyer(e.transition);
                return r;
            })
        };
    }

    function contexteAppel(texteDemande) {
        var d = o.objet(o.lireJSON(texteDemande));
        var etat = etatCourant();
        var contactId = typeof d.contactId === "string" && d.contactId.length ? d.contactId : null;
        var contact = contactId ? o.trouver(etat.contacts, contactId) : null;
        var exclure = typeof d.exclureAppelId === "string" ? d.exclureAppelId : null;
        var type = ligneDonnees("TYPES_APPEL", o.texte(d.type)) || ligneDonnees("TYPES_APPEL", "decouverte");
        var historique = contact ? historiqueAppels(etat, contact.id, exclure) : [];
        var interactions = contact ? interactionsContact(etat, contact.id, exclure) : [];
        var profil = contact ? o.trouver(etat.profilsClients, contact.profilClientId) : null;
        var r = {
            entreprise: entrepriseContexte(etat),
            commercial: commercialContexte(etat),
            contact: resumeContact(contact),
            typeAppel: { id: type.id, label: type.label, objectif: type.objectif, focus: type.focus,
                         famille: type.famille },
            objectif: o.texte(d.objectif),
            methode: methodeAppel(etat, o.texte(d.methode)),
            langue: o.texte(d.langue) || "fr",
            brief: o.estObjet(d.brief) ? d.brief : null,
            historique: historique.slice(0, 5),
            interactions: interactions.slice(0, 8),
            profilClient: profil ? { id: profil.id, nom: o.texte(profil.nom), douleurs: o.liste(profil.douleurs),
                                     objectifs: o.liste(profil.objectifs) } : null,
            objections: o.liste(etat.objections).slice(0, 12).map(function (x) {
                return { categorie: o.texte(x.categorie), libelle: o.texte(x.libelle), reponse: o.texte(x.reponse) };
            }),
            questionsFavorites: o.liste(etat.questionsFavorites).map(function (q) { return o.texte(q.texte); }),
            premierContact: historique.length === 0 && interactions.filter(function (i) {
                return i.type === "appel" || i.type === "rdv";
            }).length === 0
        };
        var fw = o.trouver(etat.frameworks, o.texte(d.methode));
        if (type.id === "libre") {
            // A free call follows no method, whatever the request names.
            r.methode = "aucune";
        } else if (fw) {
            r.framework = processDuType(fw, type.id);
        }
        if (Array.isArray(d.objectifsAjoutes) && d.objectifsAjoutes.length) r.objectifsAjoutes = d.objectifsAjoutes;
        if (Array.isArray(d.questionsAjoutees) && d.questionsAjoutees.length) r.questionsAjoutees = d.questionsAjoutees;
        if (typeof d.titre === "string" && d.titre.length) r.titre = d.titre;
        if (o.estObjet(d.prospection)) r.prospection = d.prospection;
        CompletionsMoteur.appliquer("contexteAppel", r, { etat: etat, contact: contact, profil: profil, type: type.id,
                                                          framework: type.id === "libre" ? null : fw });
        return JSON.stringify(r);
    }

    function contexteContact(contactId, appelId) {
        var etat = etatCourant();
        var contact = o.trouver(etat.contacts, contactId);
        if (!contact) {
            return JSON.stringify({ contact: null, historique: [], interactions: [] });
        }
        var exclure = typeof appelId === "string" ? appelId : null;
        var profil = o.trouver(etat.profilsClients, contact.profilClientId);
        return JSON.stringify({
            contact: contact,
            profilClient: profil,
            historique: historiqueAppels(etat, contact.id, exclure),
            interactions: interactionsContact(etat, contact.id, exclure),
            entreprise: { nom: o.texte(o.objet(etat.entreprise).nom) }
        });
    }

    function estPremierContact(texteContexte) {
        var c = o.objet(o.lireJSON(texteContexte));
        if (typeof c.premierContact === "boolean") return c.premierContact;
        return o.liste(c.historique).length === 0;
    }

    // ---- In-call payload ----

    // The name a line of transcript goes under in the prompts: the user,
    // then each remote voice ("Prospect", "Prospect 2"...).
    function nomVoix(ligne) {
        if (o.texte(ligne.locuteur) === "vous") return "Vous";
        var n = Math.round(o.nombre(ligne.interlocuteur, 1));
        return n >= 2 ? "Prospect " + n : "Prospect";
    }

    // Where the call stands: the phase of the first step not yet ticked (of
    // the last one once all are), else the phase the application gives. A
    // free call has none.
    function phaseDuMoment(p, d) {
        var contexte = o.objet(d.contexte);
        var type = o.texte(o.objet(contexte.typeAppel).id);
        if (type === "libre") return;
        var etapes = o.liste(o.objet(contexte.framework).etapes).filter(o.estObjet);
        var cochees = o.liste(d.etapesCochees).map(o.texte);
        if (cochees.length && etapes.length) {
            // Only the process's own steps, in the order ticked: an unknown id is dropped.
            var connues = o.liste(o.objet(contexte.framework).toutesEtapes).filter(o.estObjet);
            if (!connues.length) connues = etapes;
            var ids = connues.map(function (e) { return o.texte(e.id); });
            p.etapesCochees = cochees.filter(function (id, i) {
                return ids.indexOf(id) >= 0 && cochees.indexOf(id) === i;
            });
            var enCours = etapes.filter(function (e) { return cochees.indexOf(o.texte(e.id)) < 0; })[0] ||
                etapes[etapes.length - 1];
            p.etapeEnCours = { id: o.texte(enCours.id), nom: o.texte(enCours.nom) };
            var phase = Moteur.phaseEtape(JSON.stringify(enCours), type);
            if (typeof phase === "string" && phase) {
                p.phase = phase;
                return;
            }
        }
        if (typeof d.phase === "string" && d.phase.length) p.phase = d.phase;
    }

    // The process's questions still to spot in the transcript: those of the
    // steps in force only, at most the cap. A free call follows no process.
    function questionsAReperer(p, d) {
        var contexte = o.objet(d.contexte);
        if (o.texte(o.objet(contexte.typeAppel).id) === "libre" || !Array.isArray(d.questionsAReperer)) return;
        var ids = o.liste(o.objet(contexte.framework).etapes).filter(o.estObjet).map(function (e) { return o.texte(e.id); });
        var max = Moteur.maxQuestionsAReperer();
        p.questionsAReperer = d.questionsAReperer.filter(function (q) {
            return o.estObjet(q) && ids.indexOf(o.texte(q.etapeId)) >= 0 && o.nettoyer(q.question).length > 0;
        }).slice(0, max).map(function (q) {
            return { etapeId: o.texte(q.etapeId), rang: Math.round(o.nombre(q.rang, 0)), question: o.nettoyer(q.question) };
        });
    }

    function payloadLive(texteDemande) {
        var d = o.objet(o.lireJSON(texteDemande));
        var lignes = o.liste(d.transcript).filter(o.estObjet).map(function (l) {
            var r = { locuteur: o.texte(l.locuteur) === "vous" ? "vous" : "prospect", texte: o.nettoyer(l.texte),
                      debutMs: o.nombre(l.debutMs, 0) };
            if (l.interlocuteur !== undefined && l.interlocuteur !== null) r.interlocuteur = o.nombre(l.interlocuteur, 1);
            r.nom = nomVoix(r);
            return r;
        }).filter(function (l) { return l.texte.length > 0; });
        var fenetreMs = o.nombre(d.fenetreSec, 180) * 1000;
        if (lignes.length && fenetreMs > 0) {
            var fin = lignes[lignes.length - 1].debutMs;
            lignes = lignes.filter(function (l) { return l.debutMs >= fin - fenetreMs; });
        }
        var aides = o.liste(d.aides).filter(o.estObjet).slice(-6).map(function (a) {
            var r = o.objet(a.resultat);
            return { tache: o.texte(a.tache), tMs: o.nombre(a.tMs, 0),
                     aDire: o.texte(r.aDire) || o.texte(r.reponse), objection: o.texte(r.objection) };
        });
        var p = {
            contexte: o.objet(d.contexte),
            transcript: lignes,
            transcriptTexte: lignes.map(function (l) { return l.nom + ": " + l.texte; }).join("\n"),
            derniereProspect: o.nettoyer(d.derniereProspect),
            detection: o.estObjet(d.detection) ? d.detection : null,
            demande: o.nettoyer(d.demande),
            aidesDonnees: aides
        };
        if (d.langueInterface === "en" || d.langueInterface === "fr") p.langueInterface = d.langueInterface;
        phaseDuMoment(p, d);
        questionsAReperer(p, d);
        CompletionsMoteur.appliquer("payloadLive", p, { demande: d });
        return JSON.stringify(p);
    }

    return {
        contexteAppel: contexteAppel,
        contexteContact: contexteContact,
        estPremierContact: estPremierContact,
        payloadLive: payloadLive
    };
});
