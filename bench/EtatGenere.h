#pragma once

// A realistic workspace state for the benchmarks, generated as JSON text:
// contacts with their deal fields and calls with their transcripts.

#include <QByteArray>
#include <QString>

#include <random>
#include <string>

inline QByteArray genererEtatJSON(int nbContacts, int nbAppels, int segmentsParAppel)
{
    std::mt19937 alea(42);
    auto nombre = [&](int max) { return int(alea() % unsigned(max)); };
    static const char *prenoms[] = {"Camille", "Léa", "Hugo", "Inès", "Lucas", "Chloé", "Nathan", "Manon"};
    static const char *noms[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand"};
    static const char *etapes[] = {"nouveau", "contacte", "decouverte", "demo", "proposition", "negociation", "gagne", "perdu"};
    static const char *phrases[] = {
        "Bonjour, merci de prendre le temps d'échanger avec moi aujourd'hui.",
        "Nous utilisons actuellement un tableur partagé, mais ça devient ingérable à douze commerciaux.",
        "Quel serait le budget envisagé pour ce projet sur l'année ?",
        "Honnêtement c'est un peu cher par rapport à ce qu'on paie aujourd'hui.",
        "Qui d'autre participe à la décision de votre côté ?",
        "On pourrait prévoir une démonstration la semaine prochaine avec votre directeur commercial."};
    std::string s;
    s.reserve(size_t(nbAppels) * size_t(segmentsParAppel) * 160 + size_t(nbContacts) * 700);
    s += "{\"version\":2,\"reglages\":{\"langue\":\"fr\",\"onboarde\":true},\"entreprise\":{\"nom\":\"Acme\"},";
    s += "\"contacts\":[";
    for (int i = 0; i < nbContacts; ++i) {
        if (i)
            s += ',';
        const std::string id = "ct_" + std::to_string(100000000000 + i);
        s += "{\"id\":\"" + id + "\",\"prenom\":\"" + prenoms[nombre(8)] + "\",\"nom\":\"" + noms[nombre(8)]
            + "\",\"poste\":\"Directeur commercial\",\"societe\":\"Société " + std::to_string(i)
            + "\",\"email\":\"contact" + std::to_string(i) + "@exemple.fr\",\"tel\":\"06 12 34 56 78\","
            + "\"linkedin\":\"https://www.linkedin.com/in/contact" + std::to_string(i) + "\","
            + "\"profilClientId\":\"pc_abcdefabcdef\",\"etape\":\"" + etapes[nombre(8)] + "\",\"valeur\":"
            + std::to_string(nombre(50000)) + ".5,\"probabilite\":" + std::to_string(nombre(100))
            + ",\"source\":\"import\",\"tags\":[\"salon\",\"2026\"],\"notes\":\"Rappeler après le salon.\","
            + "\"prochaineAction\":{\"texte\":\"Envoyer la proposition\",\"echeance\":\"2026-12-20\"},"
            + "\"champs\":{\"budget\":\"20 k€\",\"decideur\":\"DG\",\"echeance\":\"T1\",\"douleur\":\"suivi\"},"
            + "\"creeLe\":\"2026-10-01T09:00:00.000Z\",\"majLe\":\"2026-12-01T10:30:00.000Z\"}";
    }
    s += "],\"interactions\":[],\"appels\":[";
    for (int i = 0; i < nbAppels; ++i) {
        if (i)
            s += ',';
        s += "{\"id\":\"ap_" + std::to_string(200000000000 + i) + "\",\"contactId\":\"ct_"
            + std::to_string(100000000000 + nombre(nbContacts)) + "\",\"type\":\"decouverte\","
            + "\"objectif\":\"Qualifier le besoin\",\"methode\":\"aucune\",\"langue\":\"fr\",\"source\":\"micro+mac\","
            + "\"debut\":\"2026-11-0" + std::to_string(1 + nombre(9)) + "T14:00:00.000Z\",\"duree\":"
            + std::to_string(600 + nombre(1800)) + ",\"statut\":\"analyse\",\"transcript\":[";
        for (int j = 0; j < segmentsParAppel; ++j) {
            if (j)
                s += ',';
            s += "{\"id\":\"s_" + std::to_string(j * 4000) + "_" + std::to_string(nombre(99999))
                + "\",\"locuteur\":\"" + (j % 2 ? "prospect" : "vous") + "\",\"texte\":\"" + phrases[nombre(6)]
                + "\",\"debutMs\":" + std::to_string(j * 4000) + ",\"finMs\":" + std::to_string(j * 4000 + 3500) + "}";
        }
        s += "],\"aides\":[],\"detections\":[],\"creeLe\":\"2026-11-01T14:00:00.000Z\","
             "\"majLe\":\"2026-11-01T15:00:00.000Z\",\"momentsMarques\":[],\"notes\":[]}";
    }
    s += "],\"questionsFavorites\":[],\"zivelConversations\":[],\"zivelMemoire\":[],\"zivelMemoireOffres\":{},"
         "\"frameworks\":[],\"objectifs\":[],\"briefsAgenda\":[],\"frameworkIgnorees\":[],\"migrationProfils\":\"\","
         "\"argumentairesOffres\":{},\"offres\":[],\"tachesReunion\":[],\"choixRendezVous\":[]}";
    return QByteArray(s.data(), qsizetype(s.size()));
}
