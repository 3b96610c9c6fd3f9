#pragma once

// JSON and script texts of the test cases, kept apart from the test class
// so that its meta-object compiler never has to read raw strings.

#include <QString>

namespace {

const QString scriptLectures = QStringLiteral(R"JS(
var recus = [];
var Moteur = {
  definirLangue: function () {},
  detecterRegistre: function (s, l) { recus.push(s); return JSON.stringify({confiance: 0.7}); },
  fusionnerRegistre: function (a, d, i) { recus.push(a + "|" + i); return null; },
  choisirRegistre: function (a, c) { recus.push(a); return null; },
  registreEffectif: function (a) { recus.push(a); return JSON.stringify({source: 3}); },
  libelleRegistre: function () { recus.push("libelle"); return "{}"; },
  contactDepuisTexteLocal: function () { return JSON.stringify({email: "a@b.fr"}); },
  normaliserContactTexte: function () { return null; },
  fusionnerRecherche: null,
  recus: function () { return JSON.stringify(recus); }
};)JS");

const char *const donnees1 =
    R"({"prenom":"Ludrin","nom":"Quessan","poste":"DAF","societe":"Ordival","email":"t.quessan@ordival.fr","telephone":"07 99 99 99 99"})";

const char *const donnees2 =
    R"({"site":"ordival.fr","taille":"50","signaux":[{"texte":"Levée","date":"2026-06"}]})";

const char *const donnees3 =
    R"({"site":"","secteur":"BTP","signaux":[{"texte":"Recrute","date":""},{"texte":"Levée","date":"2026-06"}]})";

const char *const donnees4 =
    R"({"secteur":"BTP","signaux":[{"date":"","texte":"Recrute"},{"date":"2026-06","texte":"Levée"}],"site":"ordival.fr","taille":"50"})";

const char *const donnees5 =
    R"(["[]","null|{\"appelId\":null,\"date\":\"2026-10-09T10:00:00Z\"}","null","{\"langue\":\"fr\"}"])";

} // namespace
