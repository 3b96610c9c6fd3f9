#pragma once

// A small rules script standing in for the real one's AI functions in these
// tests: it builds a request that names its task, completes in-call
// payloads, answers demo tasks and tells two provider errors apart. Each
// function also records its calls so tests can see what the client asked.

inline const char *scriptReglesIA = R"JS(
var Moteur = {
  appels: [],
  definirLangue: function (l) { this.langue = l; },
  chargerEtat: function (t) { this.appels.push("chargerEtat"); this.etat = JSON.parse(t); },
  requete: function (tache, payload, modele, format) {
    this.appels.push("requete:" + tache + ":" + modele + ":" + format + ":" + payload);
    if (tache === "introuvable") throw new Error("Tâche inconnue : introuvable");
    var corps = { model: modele, max_tokens: 2000,
                  messages: [{ role: "user", content: tache + " " + payload }] };
    if (format) corps.output_format = { type: "json" };
    return JSON.stringify({ corps: corps, maxTokens: 2000 });
  },
  payloadLive: function (p) {
    this.appels.push("payloadLive");
    var o = JSON.parse(p);
    if (o.casserLive) throw new Error("contexte indisponible");
    o.contexte = { appel: "en cours" };
    return JSON.stringify(o);
  },
  reponseDemo: function (tache, p) {
    this.appels.push("reponseDemo:" + tache);
    if (tache === "tableau") return "[1,2]";
    if (tache === "casse") throw new Error("démo cassée");
    return JSON.stringify({ tache: tache, texte: "Réponse de démonstration pour " + tache,
                            points: ["un", "deux", "trois"] });
  },
  analyseDemo: function (a) {
    var o = JSON.parse(a);
    this.appels.push("analyseDemo:" + o.id);
    return JSON.stringify({ resume: "Analyse " + o.type, langue: o.langue, statut: o.statut,
                            segments: (o.transcript || []).length });
  },
  repliSupporte: function (m) { return m.indexOf("sonnet") >= 0; },
  erreurDeFormat: function (msg) { return msg.indexOf("output_format") >= 0; },
  journal: function () { return JSON.stringify(this.appels); }
};
)JS";
