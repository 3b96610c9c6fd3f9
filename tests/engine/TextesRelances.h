#pragma once

// JSON and script texts of the test cases, kept apart from the test class
// so that its meta-object compiler never has to read raw strings.

#include <QString>

namespace {

const char *const propositionDeuxEtapes =
    R"({"etapes":[{"jour":1,"date":"","canal":"whatsapp","objet":"","message":"Merci pour l’échange.","raison":""},)"
    R"({"jour":7,"date":"","canal":"email","objet":"Suite","message":"Où en êtes-vous ?","raison":""}]})";

const QString scriptLectures = QStringLiteral(R"JS(
var Moteur = {
  definirLangue: function () {},
  relancesDuJour: function () { return JSON.stringify([{contactId:"c", etapeId:"r", enRetard:"true"}, 3]); },
  statutsRelance: function () { return JSON.stringify({r1:"a_venir", r2:4}); },
  lireRythme: function () { return JSON.stringify({jours:[1, "3,5", " 7 ", "x", true]}); },
  texteRythme: function () { return "J+1, J+3, puis tous les 3 mois jusqu’à une réponse"; },
  canauxContact: function () { return JSON.stringify({whatsapp:1, email:"false"}); },
  contactApresReponse: function (c, t, d) { return JSON.stringify({patch:{recu:JSON.parse(d)}, interaction:"texte"}); },
  activerRelance: function () { return null; },
  normaliserRelances: function () { return null; },
  canalParDefaut: function (c, tu) { return JSON.stringify([c, tu]); }
};)JS");

const char *const donnees1 =
    R"({"dateAppel":"2026-10-09"})";

const char *const donnees2 =
    R"({"dateAppel":"2026-10-09"})";

const char *const donnees3 =
    R"({"dateAppel":"2026-10-09","rdv":"2026-10-15"})";

const char *const donnees4 =
    R"({"dateAppel":"2026-10-09","rdv":"2026-10-10"})";

const char *const donnees5 =
    R"({"dateAppel":"2026-10-09","dateDemandee":"2026-10-15"})";

const char *const donnees6 =
    R"({"dateAppel":"2026-10-09","issue":"gagne"})";

const char *const donnees7 =
    R"({"dateAppel":"2026-10-09","issue":"perdu"})";

const char *const donnees8 =
    R"({"dateAppel":"2026-12-28T23:30:00.000Z"})";

const char *const donnees9 =
    R"({"note":"","etapes":[{"jour":1,"message":"Merci."}]})";

const char *const donnees10 =
    R"({"note":"Rythme — habituel","etapes":[)"
            R"({"jour":7,"date":"","canal":"email","objet":"Où en êtes-vous ?","message":"Bonjour Ondine — la suite ?","raison":"Une semaine après"},)"
            R"({"jour":1,"date":"","canal":"whatsapp","objet":"","message":"Merci pour l’échange.","raison":"Le lendemain"},)"
            R"({"jour":1,"date":"","canal":"email","objet":"","message":"Doublon du même jour","raison":""},)"
            R"({"jour":0,"date":"","canal":"email","objet":"","message":"Le jour même","raison":""},)"
            R"({"jour":3,"date":"","canal":"email","objet":"","message":"   ","raison":""},)"
            R"({"jour":30,"date":"2026-10-20","canal":"sms","objet":"","message":"Date précise","raison":""},)"
            R"({"jour":40,"date":"","canal":"email","objet":"","message":"Après le rendez-vous","raison":""}]})";

const char *const donnees11 =
    R"({"dateAppel":"2026-10-09T14:00:00.000Z","telephone":false,"email":true,"rdv":"2026-11-01"})";

const char *const donnees12 =
    R"({"dateAppel":"2026-10-09","issue":"gagne"})";

const char *const donnees13 =
    R"({"dateAppel":"2026-10-09"})";

const char *const donnees14 =
    R"({"note":"Rendez-vous demain","etapes":[]})";

const char *const donnees15 =
    R"({"dateAppel":"2026-10-09"})";

const char *const donnees16 =
    R"({"canal":"whatsapp","maintenant":"2026-10-10T08:00:00.000Z","interactionId":"in_1"})";

const char *const donnees17 =
    R"({"canal":"email"})";

const char *const donnees18 =
    R"({"date":"2026-11-30","message":"  Nouveau texte — court  ","canal":"copier"})";

const char *const donnees19 =
    R"({"date":"2026-10-09"})";

const char *const donnees20 =
    R"({"message":" "})";

const char *const donnees21 =
    R"({"date":"2026-10-16"})";

const char *const donnees22 =
    R"({"message":"x"})";

const char *const donnees23 =
    R"({"type":"etape","etape":"gagne"})";

const char *const donnees24 =
    R"({"type":"etape","etape":"perdu"})";

const char *const donnees25 =
    R"({"type":"etape","etape":"demo"})";

const char *const donnees26 =
    R"({"type":"etape","etape":"gagne"})";

const char *const donnees27 =
    R"({"type":"etape","etape":"perdu"})";

const char *const donnees28 =
    R"({"type":"appel","appelId":"ap1","debut":"2026-10-12T09:00:00.000Z"})";

const char *const donnees29 =
    R"({"type":"appel","appelId":"ap0","debut":"2026-10-01T09:00:00.000Z"})";

const char *const donnees30 =
    R"({"type":"appel","appelId":"ap2","debut":"2026-10-12T09:00:00.000Z"})";

const char *const donnees31 =
    R"({"type":"reponse"})";

const char *const donnees32 =
    R"({"type":"manuel"})";

const char *const donnees33 =
    R"({"type":"reponse"})";

const char *const donnees34 =
    R"({"type":"manuel"})";

const char *const donnees35 =
    R"({"dateAppel":"2026-10-09"})";

const char *const donnees36 =
    R"({"type":"reponse"})";

const char *const donnees37 =
    R"({"canal":"email"})";

const char *const donnees38 =
    R"({"dateAppel":"2026-10-06","telephone":true,"email":true,"rythme":[1,3,7,14,30,60,90]})";

const char *const donnees39 =
    R"({"note":"x","etapes":[{"jour":1,"date":"","canal":"email","objet":"Merci","message":"Merci Ondine.","raison":""}]})";

const char *const donnees40 =
    R"({"duree":"1m"})";

const char *const donnees41 =
    R"({"raison":"Pas de budget"})";

const char *const donnees42 =
    R"({"debut":"2026-10-01T00:00:00Z","fin":"2026-10-31T00:00:00Z","jour":"2026-10-22","moi":"u0","proprietaires":{}})";

const char *const donnees43 =
    R"({"duree":"2s"})";

const char *const donnees44 =
    R"({"date":"2026-10-01"})";

const char *const donnees45 =
    R"({"maintenant":"2026-10-09T10:00:00.000Z"})";

const char *const donnees46 =
    R"(["{\"email\":false,\"whatsapp\":true}",true])";

} // namespace
