// Post-call analysis of the rules script: the payload of the task "analyse"
// for a call of the pushed state ("payloadAnalyse") and its prompt, the
// finalisation of the model's answer into the stored analysis
// ("finaliserAnalyse": six scored dimensions, ceilings, objections signalled
// live kept), its effects on the contact ("effetsAnalyse"), the canned
// analysis of demo mode ("analyseDemo"), and the meeting report and method
// follow-up normalisations ("payloadCompteRendu", "normaliserCompteRendu",
// "normaliserSuivi").

var PartiesMoteur = typeof PartiesMoteur === "undefined" ? [] : PartiesMoteur;

PartiesMoteur.push(function (noyau) {
    "use strict";

    var o = outilsAppel;
    var d = detecteursAppel;

    var CATEGORIES = ["prix", "timing", "concurrence", "besoin", "confiance", "decideur", "autre"];
    var TRAITEMENTS = ["oui", "partiel", "non"];
    // Within this distance of a signalled objection, a model objection of the
    // same category is that objection.
    var TOLERANCE_OBJECTION_MS = 30000;

    function etatCourant() {
        return o.objet(noyau.etat());
    }

    function dimensionsCatalogue() {
        return o.liste(noyau.donnees.DIMENSIONS).map(function (x) { return noyau.localiser(x); });
    }

    function entier(v, defaut) {
        return Math.round(o.nombre(v, defaut === undefined ? 0 : defaut));
    }

    function nomVoix(s, intervenants) {
        if (o.texte(s.locuteur) === "vous") return "Vous";
        var n = s.interlocuteur !== undefined && s.interlocuteur !== null ? entier(s.interlocuteur, 1) : 1;
        var nom = o.texte(o.objet(intervenants)[String(n)]);
        if (nom) return nom;
        return n >= 2 ? "Prospect " + n : "Prospect";
    }

    function transcriptTexte(transcript, intervenants) {
        return o.liste(transcript).map(function (s) {
            return o.horodatage(s.debutMs) + " " + nomVoix(s, intervenants) + ": " + o.nettoyer(s.texte);
        }).join("\n");
    }

    // ---- Payload ----

    function payloadAnalyse(appelId, texteFramework) {
        var etat = etatCourant();
        var appel = o.trouver(etat.appels, appelId);
        if (!appel) throw new Error("Appel introuvable dans l'état chargé : " + o.texte(appelId) + ".");
        var transcript = o.liste(appel.transcript).filter(o.estObjet);
        var mesures = JSON.parse(d.metriques(JSON.stringify(transcript), o.nombre(appel.duree, 0)));
        var contact = appel.contactId ? o.trouver(etat.contacts, appel.contactId) : null;
        var type = noyau.localiser(o.liste(noyau.donnees.TYPES_APPEL).filter(function (t) {
            return t.id === appel.type;
        })[0] || { id: o.texte(appel.type), label: o.texte(appel.type) });
        var coches = o.liste(appel.questionsCochees);
        var favorites = o.liste(etat.questionsFavorites).filter(o.estObjet);
        var framework = o.lireJSON(texteFramework, null);
        var historique = contact ? o.liste(etat.appels).filter(function (a) {
            return a && a.contactId === contact.id && a.id !== appel.id && o.texte(a.debut) < o.texte(appel.debut);
        }).map(function (a) {
            return { date: o.texte(a.debut), type: o.texte(a.type), resume: o.texte(o.objet(a.analyse).resume) };
        }) : [];
        var payload = {
            appel: { id: appel.id, type: o.texte(appel.type), typeLabel: o.texte(type.label),
                     objectif: o.texte(appel.objectif), methode: o.texte(appel.methode), langue: o.texte(appel.langue),
                     debut: o.texte(appel.debut), dureeSec: o.nombre(appel.duree, 0), titre: o.texte(appel.titre) },
            contact: contact ? { id: contact.id, nom: o.nomContact(contact), poste: o.texte(contact.poste),
                                 societe: o.texte(contact.societe), etape: o.texte(contact.etape),
                                 champs: o.objet(contact.champs) } : null,
            entreprise: { nom: o.texte(o.objet(etat.entreprise).nom),
                          offre: o.objet(o.objet(etat.reglages).offre || o.objet(etat.entreprise).offre) },
            transcript: transcript.map(function (s) {
                var l = { locuteur: o.texte(s.locuteur), texte: o.nettoyer(s.texte), debutMs: o.nombre(s.debutMs, 0) };
                if (s.interlocuteur !== undefined && s.interlocuteur !== null) l.interlocuteur = s.interlocuteur;
                return l;
            }),
            transcriptTexte: transcriptTexte(transcript, appel.intervenants),
            detections: o.liste(appel.detections).filter(o.estObjet),
            aides: o.liste(appel.aides).filter(o.estObjet).map(function (a) {
                var r = o.objet(a.resultat);
                return { tache: o.texte(a.tache), tMs: o.nombre(a.tMs, 0), aDire: o.texte(r.aDire),
                         objection: o.texte(r.objection) };
            }),
            metriques: mesures,
            historique: historique,
            premierContact: historique.length === 0,
            framework: o.estObjet(framework) ? framework : null,
            dimensions: dimensionsCatalogue().map(function (x) {
                return { id: x.id, label: x.label, description: x.description };
            }),
            momentsMarques: o.liste(appel.momentsMarques).filter(o.estObjet).map(function (m) {
                return { tMs: o.nombre(m.tMs, 0), note: o.texte(m.note) };
            }),
            notes: o.liste(appel.notes).filter(o.estObjet).map(function (n) {
                return { tMs: o.nombre(n.tMs, 0), texte: o.texte(n.texte) };
            }),
            questionsFavorites: {
                posees: favorites.filter(function (q) { return coches.indexOf(q.id) >= 0; })
                    .map(function (q) { return o.texte(q.texte); }),
                nonPosees: favorites.filter(function (q) { return coches.indexOf(q.id) < 0; })
                    .map(function (q) { return o.texte(q.texte); })
            },
            relances: o.estObjet(o.objet(etat.entreprise).relances) ? o.objet(etat.entreprise).relances : null
        };
        if (o.estObjet(appel.prochaineEtape) && o.nettoyer(appel.prochaineEtape.texte)) {
            payload.prochaineEtape = { texte: o.nettoyer(appel.prochaineEtape.texte),
                                       echeance: o.texte(appel.prochaineEtape.echeance) };
        }
        if (noyau.langue() === "en") payload.langueInterface = "en";
        CompletionsMoteur.appliquer("payloadAnalyse", payload, { appel: appel, contact: contact, etat: etat });
        return JSON.stringify({ payload: payload, metriques: mesures });
    }

    // ---- The analysis prompt ----

    function promptAnalyse() {
        var p = promptsIA;
        TachesIA.ajouter("analyse", {
            systeme: function (payload, langue) {
                return "Vous êtes Zivel, coach commercial exigeant et bienveillant. Vous analysez un appel de vente " +
                    "à partir de son transcript horodaté. Notez chacune des six dimensions sur 100 avec un " +
                    "commentaire et une preuve tirée du transcript (citation exacte), relevez les objections avec " +
                    "leur moment (tMs en millisecondes) et leur traitement (oui, partiel, non), les moments clés, " +
                    "les questions oubliées et celles qui ont marché, les prochaines étapes, un e-mail de suivi, " +
                    "un conseil de coaching et la mise à jour du CRM. Ne jugez que ce que montre le transcript ; " +
                    "n'inventez ni chiffre ni engagement.\n" + p.consigneLangue(langue) +
                    "\nRépondez uniquement par l'objet JSON demandé.";
            },
            message: function (payload) {
                var m = "";
                var a = o.objet(payload.appel);
                m += p.section("APPEL", [o.texte(a.typeLabel || a.type), o.texte(a.debut).slice(0, 10),
                                         a.dureeSec ? Math.round(a.dureeSec / 60) + " min" : ""].filter(Boolean)
                                        .join(" — ") + (a.objectif ? "\nObjectif : " + a.objectif : ""));
                if (o.estObjet(payload.contact)) {
                    m += p.section("PROSPECT", [payload.contact.nom, payload.contact.poste, payload.contact.societe]
                        .filter(Boolean).join(", "));
                }
                m += p.section("DIMENSIONS À NOTER", o.liste(payload.dimensions).map(function (x) {
                    return "- " + x.id + " (" + o.texte(x.label) + ") : " + o.texte(x.description);
                }).join("\n"));
                if (o.estObjet(payload.framework)) {
                    m += p.section("MÉTHODE DE L'ENTREPRISE", o.liste(payload.framework.etapes).map(function (e) {
                        return "- " + o.texte(e.nom) + (o.liste(e.criteres).length ? " (critères : " +
                            o.liste(e.criteres).join(" ; ") + ")" : "");
                    }).join("\n"));
                }
                if (o.liste(payload.historique).length) {
                    m += p.section("APPELS PRÉCÉDENTS", o.liste(payload.historique).map(function (h) {
                        return "- " + o.texte(h.date).slice(0, 10) + " : " + o.texte(h.resume);
                    }).join("\n"));
                }
                var detections = o.liste(payload.detections);
                if (detections.length) {
                    m += p.section("OBJECTIONS SIGNALÉES AU COMMERCIAL PENDANT L'APPEL",
                        detections.map(function (x) {
                            return "- " + o.horodatage(x.tMs) + " " + o.texte(x.categorie) + " : « " +
                                o.texte(x.extrait) + " »";
                        }).join("\n") + "\nReprenez chacune dans objections, au moment indiqué, avec son " +
                        "traitement et ce que le commercial a répondu.");
                }
                var marques = o.liste(payload.momentsMarques);
                if (marques.length) {
                    m += p.section("MOMENTS MARQUÉS PAR LE COMMERCIAL", marques.map(function (x) {
                        return "- " + o.horodatage(x.tMs) + (x.note ? " " + x.note : "");
                    }).join("\n") + "\nFaites de chacun un moment de l'analyse au même instant.");
                }
                var fav = o.objet(payload.questionsFavorites);
                if (o.liste(fav.posees).length || o.liste(fav.nonPosees).length) {
                    m += p.section("QUESTIONS FAVORITES DU COMMERCIAL",
                        "Posées : " + (o.liste(fav.posees).join(" ; ") || "aucune") + "\nNon posées : " +
                        (o.liste(fav.nonPosees).join(" ; ") || "aucune") +
                        "\nUne question favorite utile non posée peut aller dans questionsOubliees.");
                }
                if (o.estObjet(payload.prochaineEtape)) {
                    m += p.section("PROCHAINE ÉTAPE NOTÉE", o.texte(payload.prochaineEtape.texte) +
                        (payload.prochaineEtape.echeance ? " (échéance " + payload.prochaineEtape.echeance + ")" : "") +
                        "\nElle a été convenue pendant l'appel : reprenez-la dans prochainesEtapes et crm.prochaineAction.");
                }
                if (o.liste(payload.notes).length) {
                    m += p.section("NOTES PRISES PENDANT L'APPEL", o.liste(payload.notes).map(function (n) {
                        return "- " + o.horodatage(n.tMs) + " " + o.texte(n.texte);
                    }).join("\n"));
                }
                var mes = o.objet(payload.metriques);
                if (mes.dureeSec) {
                    m += p.section("MESURES", "Parole du commercial : " + entier(mes.partVous) + " % ; questions : " +
                        entier(mes.questionsVous) + " ; plus long monologue : " + entier(mes.plusLongMonologueSec) + " s");
                }
                var lignes = o.texte(payload.transcriptTexte) || o.liste(payload.transcript).map(function (s) {
                    return o.horodatage(s.debutMs) + " " + nomVoix(s) + ": " + o.nettoyer(s.texte);
                }).join("\n");
                m += p.section("TRANSCRIPT", lignes);
                return m + "Analysez cet appel.";
            },
            schema: schemaAnalyse(), maxTokens: 12000, effort: "high",
            demo: function (payload) { return analyseSimulee(payload); }
        });
    }

    function schemaAnalyse() {
        function ch() { return { type: "string" }; }
        function ent() { return { type: "integer" }; }
        function obj(props) {
            return { type: "object", properties: props, required: Object.keys(props), additionalProperties: false };
        }
        function lst(x) { return { type: "array", items: x }; }
        var dim = obj({ score: ent(), commentaire: ch(), preuve: ch() });
        var dims = {};
        dimensionsCatalogue().forEach(function (x) { dims[x.id] = dim; });
        return obj({
            score: ent(), verdict: ch(), sentiment: { type: "number" }, resume: ch(), dimensions: obj(dims),
            objections: lst(obj({ libelle: ch(), categorie: { type: "string", enum: CATEGORIES }, tMs: ent(),
                                  traitement: { type: "string", enum: TRAITEMENTS }, reponseDonnee: ch(),
                                  meilleureReponse: ch() })),
            moments: lst(obj({ tMs: ent(), type: ch(), texte: ch() })),
            questionsOubliees: lst(ch()),
            questionsQuiMarchent: lst(obj({ question: ch(), categorie: ch(), info: ch() })),
            prochainesEtapes: lst(obj({ action: ch(), responsable: ch(), echeance: ch() })),
            email: obj({ objet: ch(), corps: ch() }),
            coaching: obj({ pointFort: ch(), aTravailler: ch(), conseil: ch() }),
            crm: obj({ etapeSuggeree: ch(), probabilite: ent(), resumeInteraction: ch(), prochaineAction: ch(),
                       champs: obj({ budget: ch(), decideur: ch(), echeance: ch(), douleur: ch() }) })
        });
    }

    // ---- Demo analysis ----

    // An analysis written from the call itself, for demo mode when the call
    // carries none: measures, detections and marked moments, nothing invented.
    function analyseSimulee(payload) {
        var mes = o.objet(payload.metriques);
        var dims = {};
        dimensionsCatalogue().forEach(function (x) {
            dims[x.id] = { score: 60, commentaire: "Analyse de démonstration.", preuve: "" };
        });
        var partVous = o.nombre(mes.partVous, 50);
        dims.ecoute.score = partVous <= 50 ? 75 : 50;
        dims.decouverte.score = Math.min(90, 40 + 10 * entier(mes.questionsVous));
        return {
            score: Math.round((dims.ecoute.score + dims.decouverte.score + 240) / 6),
            verdict: "Appel de démonstration", sentiment: 0.5,
            resume: "Analyse de démonstration de l'appel.",
            dimensions: dims,
            objections: o.liste(payload.detections).map(function (x) {
                return { libelle: o.texte(x.extrait), categorie: o.texte(x.categorie), tMs: o.nombre(x.tMs, 0),
                         traitement: "partiel", reponseDonnee: "", meilleureReponse: "" };
            }),
            moments: [], questionsOubliees: [], questionsQuiMarchent: [], prochainesEtapes: [],
            email: { objet: "", corps: "" }, coaching: { pointFort: "", aTravailler: "", conseil: "" },
            crm: { etapeSuggeree: "", probabilite: 0, resumeInteraction: "", prochaineAction: "",
                   champs: { budget: "", decideur: "", echeance: "", douleur: "" } }
        };
    }

    function analyseDemo(texteAppel) {
        var appel = o.objet(o.lireJSON(texteAppel));
        var base;
        if (o.estObjet(appel.analyse)) {
            // The demo calls carry their analysis written in advance.
            base = JSON.parse(JSON.stringify(appel.analyse));
        } else {
            var transcript = o.liste(appel.transcript);
            base = analyseSimulee({
                metriques: JSON.parse(d.metriques(JSON.stringify(transcript), o.nombre(appel.duree, 0))),
                detections: appel.detections
            });
        }
        var moments = o.liste(base.moments).filter(function (m) { return m && m.type !== "marque"; });
        o.liste(appel.momentsMarques).filter(o.estObjet).forEach(function (m) {
            var note = o.nettoyer(m.note);
            moments.push({ tMs: o.nombre(m.tMs, 0), type: "marque",
                           texte: "Moment marqué" + (note ? " : " + note : "") });
        });
        moments.sort(function (a, b) { return o.nombre(a.tMs, 0) - o.nombre(b.tMs, 0); });
        base.moments = moments;
        base.meta = { source: "demo" };
        CompletionsMoteur.appliquer("analyseDemo", base, { appel: appel });
        return JSON.stringify(base);
    }

    // ---- Finalisation ----

    function objectionNormalisee(x) {
        var r = {
            libelle: o.nettoyer(x.libelle || x.objection),
            categorie: CATEGORIES.indexOf(o.texte(x.categorie)) >= 0 ? x.categorie : "autre",
            traitement: TRAITEMENTS.indexOf(o.texte(x.traitement)) >= 0 ? x.traitement : "non",
            reponseDonnee: o.nettoyer(x.reponseDonnee),
            meilleureReponse: o.nettoyer(x.meilleureReponse)
        };
        var t = o.nombre(x.tMs, NaN);
        if (isFinite(t)) r.tMs = Math.max(0, Math.round(t));
        if (typeof x.etapeId === "string" && x.etapeId) r.etapeId = x.etapeId;
        return r;
    }

    // The objections signalled live that the model left out, rebuilt from
    // the call: the prospect's words, what the user answered next and the
    // answer the help suggested.
    function objectionsSignalees(objections, appel) {
        var transcript = o.liste(appel.transcript).filter(o.estObjet).slice().sort(function (a, b) {
            return o.nombre(a.debutMs, 0) - o.nombre(b.debutMs, 0);
        });
        var aides = o.liste(appel.aides).filter(function (a) { return o.estObjet(a) && a.tache === "objection"; });
        o.liste(appel.detections).filter(o.estObjet).forEach(function (det) {
            var t = Math.round(o.nombre(det.tMs, 0));
            var categorie = CATEGORIES.indexOf(o.texte(det.categorie)) >= 0 ? det.categorie : "autre";
            var deja = objections.some(function (x) {
                return x.categorie === categorie && x.tMs !== undefined && Math.abs(x.tMs - t) <= TOLERANCE_OBJECTION_MS;
            });
            if (deja) return;
            var reponse = transcript.filter(function (s) {
                return o.texte(s.locuteur) === "vous" && o.nombre(s.debutMs, 0) >= t &&
                    o.nombre(s.debutMs, 0) <= t + TOLERANCE_OBJECTION_MS;
            })[0];
            var aide = aides.filter(function (a) {
                var ta = o.nombre(a.tMs, 0);
                return ta >= t - 5000 && ta <= t + TOLERANCE_OBJECTION_MS && o.texte(o.objet(a.resultat).aDire);
            })[0];
            objections.push({
                libelle: o.nettoyer(det.extrait),
                categorie: categorie,
                tMs: t,
                traitement: reponse ? "partiel" : "non",
                reponseDonnee: reponse ? o.nettoyer(reponse.texte) : "",
                meilleureReponse: aide ? o.nettoyer(aide.resultat.aDire) : ""
            });
        });
        objections.sort(function (a, b) { return (a.tMs || 0) - (b.tMs || 0); });
        return objections;
    }

    // Ceilings on dimensions that the measures make certain, whatever the model said.
    function plafonds(mes, analyse) {
        var liste = [];
        var duree = o.nombre(mes.dureeSec, 0);
        if (duree >= 120 && o.nombre(mes.partVous, 0) > 65) {
            liste.push({ dimension: "ecoute", max: 60,
                         raison: "Vous avez parlé " + entier(mes.partVous) + " % du temps." });
        }
        if (duree >= 300 && o.nombre(mes.questionsVous, 0) < 3) {
            liste.push({ dimension: "decouverte", max: 50,
                         raison: entier(mes.questionsVous) + " question(s) posée(s) en " + Math.round(duree / 60) + " min." });
        }
        if (duree >= 120 && o.nombre(mes.plusLongMonologueSec, 0) > 150) {
            liste.push({ dimension: "engagement", max: 60,
                         raison: "Un monologue de " + entier(mes.plusLongMonologueSec) + " s." });
        }
        if (duree >= 120 && !o.liste(analyse.prochainesEtapes).length && !o.nettoyer(o.objet(analyse.crm).prochaineAction)) {
            liste.push({ dimension: "closing", max: 40, raison: "Aucune prochaine étape convenue." });
        }
        return liste;
    }

    function finaliserAnalyse(texteReponse, texteMetriques, texteFramework, typeAppel, texteRelances, texteAppel) {
        var brut = o.objet(o.lireJSON(texteReponse, {}));
        var mes = o.objet(o.lireJSON(texteMetriques, {}));
        var appel = o.lireJSON(texteAppel, null);
        var a = {};
        a.verdict = o.nettoyer(brut.verdict);
        a.sentiment = o.borner(o.nombre(brut.sentiment, 0), -1, 1);
        a.resume = o.texte(brut.resume).trim();

        var dimsBrutes = o.objet(brut.dimensions);
        var catalogue = dimensionsCatalogue();
        var scoreBrut = o.nombre(brut.score, NaN);
        a.dimensions = {};
        catalogue.forEach(function (x) {
            var v = dimsBrutes[x.id];
            var score = o.estObjet(v) ? o.nombre(v.score, NaN) : o.nombre(v, NaN);
            if (!isFinite(score)) score = isFinite(scoreBrut) ? scoreBrut : 50;
            a.dimensions[x.id] = {
                score: Math.round(o.borner(score, 0, 100)),
                commentaire: o.estObjet(v) ? o.texte(v.commentaire).trim() : "",
                preuve: o.estObjet(v) ? o.texte(v.preuve).trim() : ""
            };
        });
        a.objections = o.liste(brut.objections).filter(o.estObjet).map(objectionNormalisee)
            .filter(function (x) { return x.libelle.length > 0; });
        if (o.estObjet(appel)) a.objections = objectionsSignalees(a.objections, appel);
        a.moments = o.liste(brut.moments).filter(o.estObjet).map(function (m) {
            return { tMs: Math.max(0, Math.round(o.nombre(m.tMs, 0))), type: o.texte(m.type) || "cle",
                     texte: o.nettoyer(m.texte) };
        }).filter(function (m) { return m.texte.length > 0; })
            .sort(function (x, y) { return x.tMs - y.tMs; });
        a.questionsOubliees = o.liste(brut.questionsOubliees).map(o.nettoyer).filter(Boolean);
        a.questionsQuiMarchent = o.liste(brut.questionsQuiMarchent).filter(o.estObjet).map(function (q) {
            var r = { question: o.nettoyer(q.question), etapeId: o.texte(q.etapeId), categorie: o.texte(q.categorie) || "autre",
                      info: o.nettoyer(q.info) };
            if (isFinite(o.nombre(q.tMs, NaN))) r.tMs = Math.round(o.nombre(q.tMs, 0));
            return r;
        }).filter(function (q) { return q.question.length > 0; });
        a.prochainesEtapes = o.liste(brut.prochainesEtapes).filter(o.estObjet).map(function (e) {
            return { action: o.nettoyer(e.action), responsable: o.texte(e.responsable) || "vous",
                     echeance: o.texte(e.echeance) };
        }).filter(function (e) { return e.action.length > 0; });
        var email = o.objet(brut.email);
        a.email = { objet: o.texte(email.objet).trim(), corps: o.texte(email.corps).trim() };
        var coaching = o.objet(brut.coaching);
        a.coaching = { pointFort: o.nettoyer(coaching.pointFort), aTravailler: o.nettoyer(coaching.aTravailler),
                       conseil: o.nettoyer(coaching.conseil) };
        var crm = o.objet(brut.crm);
        var etapes = o.liste(noyau.donnees.ETAPES).map(function (e) { return e.id; });
        var champs = o.objet(crm.champs);
        a.crm = {
            etapeSuggeree: etapes.indexOf(o.texte(crm.etapeSuggeree)) >= 0 ? crm.etapeSuggeree : "",
            probabilite: Math.round(o.borner(o.nombre(crm.probabilite, 0), 0, 100)),
            resumeInteraction: o.nettoyer(crm.resumeInteraction),
            prochaineAction: o.nettoyer(crm.prochaineAction),
            champs: { budget: o.nettoyer(champs.budget), decideur: o.nettoyer(champs.decideur),
                      echeance: o.nettoyer(champs.echeance), douleur: o.nettoyer(champs.douleur) }
        };
        if (typeof crm.etapeAppliquee === "boolean") a.crm.etapeAppliquee = crm.etapeAppliquee;
        if (o.texte(typeAppel)) a.crm.typesCouverts = [o.texte(typeAppel)];
        else if (Array.isArray(crm.typesCouverts)) a.crm.typesCouverts = crm.typesCouverts.map(o.texte).filter(Boolean);
        if (o.estObjet(brut.methode)) a.methode = brut.methode;
        // The grid items the model filled, one entry per item with a value; a
        // free call follows no grid and keeps none.
        if (Array.isArray(brut.qualification) && o.texte(typeAppel) !== "libre") {
            var vus = {};
            a.qualification = brut.qualification.filter(o.estObjet).map(function (q) {
                var item = o.texte(q.itemId) || o.texte(q.item);
                return { item: item, nom: o.nettoyer(q.nom) || item, valeur: o.nettoyer(q.valeur),
                         preuve: o.nettoyer(q.preuve) };
            }).filter(function (q) {
                if (!q.item || !q.valeur || vus[q.item]) return false;
                vus[q.item] = true;
                return true;
            });
        }
        if (o.estObjet(brut.issue)) a.issue = brut.issue;
        CompletionsMoteur.appliquer("finaliserAnalyse", a, { brut: brut, relances: o.lireJSON(texteRelances, null),
                                                         appel: appel, typeAppel: o.texte(typeAppel),
                                                         framework: o.lireJSON(texteFramework, null) });
        if (o.estObjet(brut.profilAcheteur) && o.texte(brut.profilAcheteur.levier)) a.profilAcheteur = brut.profilAcheteur;
        if (o.estObjet(brut.meta)) a.meta = brut.meta;

        // Ceilings, then the overall score: the model's own, held under the
        // weighted score of the capped dimensions plus ten.
        a.plafonds = plafonds(mes, a);
        a.plafonds.forEach(function (pl) {
            var dim = a.dimensions[pl.dimension];
            if (dim && dim.score > pl.max) dim.score = pl.max;
        });
        var somme = 0;
        var poids = 0;
        catalogue.forEach(function (x) {
            somme += a.dimensions[x.id].score * o.nombre(x.poids, 1);
            poids += o.nombre(x.poids, 1);
        });
        var pondere = poids > 0 ? somme / poids : 0;
        var score = isFinite(scoreBrut) ? o.borner(scoreBrut, 0, 100) : pondere;
        if (a.plafonds.length) score = Math.min(score, pondere + 10);
        a.score = Math.round(score);
        if (!a.verdict) {
            a.verdict = a.score >= 75 ? "Très bon appel" : (a.score >= 55 ? "Appel correct" : "Appel à retravailler");
        }
        return JSON.stringify(a);
    }

    // ---- Effects on the contact ----

    function identifiant(prefixe) {
        var alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
        var t = "";
        for (var i = 0; i < 12; i += 1) t += alphabet.charAt(Math.floor(Math.random() * alphabet.length));
        return prefixe + t;
    }

    function effetsAnalyse(appelId, texteAnalyse, texteOptions) {
        var etat = etatCourant();
        var appel = o.trouver(etat.appels, appelId);
        if (!appel) throw new Error("Appel introuvable dans l'état chargé : " + o.texte(appelId) + ".");
        var contactBrut = appel.contactId ? o.trouver(etat.contacts, appel.contactId) : null;
        if (!contactBrut) return JSON.stringify({ contact: null, interactions: [] });
        var analyse = o.objet(o.lireJSON(texteAnalyse, {}));
        var options = o.objet(o.lireJSON(texteOptions, {}));
        var proposer = options.proposer === true;
        var maintenant = new Date().toISOString();
        var contact = JSON.parse(JSON.stringify(contactBrut));
        var crm = o.objet(analyse.crm);

        var etapes = o.liste(noyau.donnees.ETAPES).map(function (e) { return e.id; });
        var suggeree = o.texte(crm.etapeSuggeree);
        var rangActuel = etapes.indexOf(o.texte(contact.etape));
        var rangSuggere = etapes.indexOf(suggeree);
        // The analysis moves a contact forward in the pipeline, never back,
        // and leaves won, lost and dormant contacts to the user.
        var avance = rangSuggere > rangActuel && ["gagne", "perdu", "sommeil"].indexOf(suggeree) < 0 &&
            ["gagne", "perdu", "sommeil"].indexOf(o.texte(contact.etape)) < 0;
        if (!proposer && avance) {
            contact.etape = suggeree;
            contact.etapeDepuis = maintenant;
        }
        if (!proposer && o.nombre(crm.probabilite, 0) > 0) contact.probabilite = o.borner(o.nombre(crm.probabilite, 0), 0, 100);

        var champs = o.objet(contact.champs);
        var nouveaux = o.objet(crm.champs);
        ["budget", "decideur", "echeance", "douleur"].forEach(function (c) {
            var v = o.nettoyer(nouveaux[c]);
            if (v) champs[c] = v;
        });
        contact.champs = champs;

        // The next step the user noted during the call comes before the one the analysis proposes.
        var notee = o.estObjet(appel.prochaineEtape) ? o.nettoyer(appel.prochaineEtape.texte) : "";
        if (notee) {
            contact.prochaineAction = { texte: notee, echeance: o.texte(appel.prochaineEtape.echeance) };
        } else if (!proposer && o.nettoyer(crm.prochaineAction)) {
            var premiere = o.liste(analyse.prochainesEtapes)[0];
            var echeance = premiere ? o.texte(premiere.echeance) : "";
            if (echeance && !/^\d{4}-\d{2}-\d{2}/.test(echeance)) {
                echeance = JSON.parse(d.resoudreEcheance(echeance, o.texte(appel.debut) || maintenant)) || "";
            }
            contact.prochaineAction = { texte: o.nettoyer(crm.prochaineAction), echeance: echeance };
        }

        if (Array.isArray(analyse.qualification) && analyse.qualification.length) {
            var qualif = o.liste(contact.qualification).filter(o.estObjet);
            var dateAppel = o.texte(appel.debut) || maintenant;
            analyse.qualification.filter(o.estObjet).forEach(function (q) {
                var item = o.texte(q.item);
                var valeur = o.nettoyer(q.valeur);
                if (!item || !valeur) return;
                // A correction by hand made after the call keeps its value.
                var plusRecente = qualif.some(function (x) {
                    return x.item === item && x.source === "main" && o.texte(x.date) > dateAppel;
                });
                if (plusRecente) return;
                qualif = qualif.filter(function (x) { return x.item !== item; });
                qualif.push({ item: item, nom: o.texte(q.nom), valeur: valeur, preuve: o.nettoyer(q.preuve),
                              date: maintenant, appelId: appel.id, source: "analyse" });
            });
            if (qualif.length) contact.qualification = qualif;
        }
        contact.majLe = maintenant;

        var type = noyau.localiser(o.liste(noyau.donnees.TYPES_APPEL).filter(function (t) {
            return t.id === appel.type;
        })[0] || { label: "Appel" });
        var interactions = [];
        var existe = o.liste(etat.interactions).some(function (i) { return i && i.appelId === appel.id; });
        if (!existe) {
            interactions.push({
                id: identifiant("in_"), contactId: contact.id, type: "appel",
                date: o.texte(appel.debut) || maintenant,
                titre: o.texte(type.label) + (analyse.score !== undefined ? " · " + entier(analyse.score) + "/100" : ""),
                resume: o.nettoyer(crm.resumeInteraction) || o.nettoyer(analyse.resume),
                appelId: appel.id, creeLe: maintenant, majLe: maintenant
            });
        }
        CompletionsMoteur.appliquer("effetsAnalyse", contact, { appel: appel, analyse: analyse });
        var r = { contact: contact, interactions: interactions };
        if (proposer) {
            r.propositions = {};
            if (avance) r.propositions.etape = suggeree;
            if (o.nettoyer(crm.prochaineAction) && !notee) r.propositions.prochaineAction = o.nettoyer(crm.prochaineAction);
        }
        return JSON.stringify(r);
    }

    // ---- Meeting report and method follow-up ----

    function payloadCompteRendu(appelId) {
        var etat = etatCourant();
        var appel = o.trouver(etat.appels, appelId);
        if (!appel) throw new Error("Appel introuvable dans l'état chargé : " + o.texte(appelId) + ".");
        var participants = o.liste(appel.participants).filter(o.estObjet).map(function (p) {
            return o.texte(p.nom) || o.texte(p.email);
        }).filter(Boolean);
        var p = {
            titre: o.texte(appel.titre), date: o.texte(appel.debut), objectif: o.texte(appel.objectif),
            participants: participants,
            transcriptTexte: transcriptTexte(o.liste(appel.transcript).filter(o.estObjet), appel.intervenants)
        };
        if (noyau.langue() === "en") p.langueInterface = "en";
        return JSON.stringify(p);
    }

    function normaliserCompteRendu(texte) {
        var b = o.objet(o.lireJSON(texte, {}));
        var n = 0;
        var actions = o.liste(b.actions).filter(o.estObjet).map(function (x) {
            return { action: o.nettoyer(x.action), responsable: o.nettoyer(x.responsable),
                     echeance: o.nettoyer(x.echeance), moi: x.moi === true };
        }).filter(function (x) { return x.action.length > 0; }).map(function (x) {
            n += 1;
            x.id = "ac" + n;
            return x;
        });
        return JSON.stringify({
            titre: o.nettoyer(b.titre).slice(0, 120) || "Réunion",
            resume: o.texte(b.resume).trim(),
            decisions: o.liste(b.decisions).map(o.nettoyer).filter(Boolean),
            pointsOuverts: o.liste(b.pointsOuverts).map(o.nettoyer).filter(Boolean),
            actions: actions,
            le: new Date().toISOString(),
            modele: o.texte(b.modele)
        });
    }

    function normaliserSuivi(texte) {
        var b = o.objet(o.lireJSON(texte, {}));
        var vus = {};
        var r = {
            tempsAuto: o.liste(b.tempsAuto).map(o.nettoyer).filter(function (t) {
                if (!t || vus[t]) return false;
                vus[t] = true;
                return true;
            }),
            rappel: o.nettoyer(b.rappel)
        };
        if (o.estObjet(b.levier) && o.nettoyer(b.levier.levier)) {
            r.levier = { levier: o.nettoyer(b.levier.levier), second: o.nettoyer(b.levier.second),
                         preuve: o.nettoyer(b.levier.preuve) };
        }
        return JSON.stringify(r);
    }

    promptAnalyse();

    return {
        payloadAnalyse: payloadAnalyse,
        analyseDemo: analyseDemo,
        finaliserAnalyse: finaliserAnalyse,
        effetsAnalyse: effetsAnalyse,
        payloadCompteRendu: payloadCompteRendu,
        normaliserCompteRendu: normaliserCompteRendu,
        normaliserSuivi: normaliserSuivi
    };
});
