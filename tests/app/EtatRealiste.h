#pragma once

// A workspace state as a salesperson's would look after a few weeks: an
// onboarded profile, contacts at every stage, calls, follow-up settings. The
// view tests run the shell against it.

#include "model/Etat.h"

#include <QByteArray>
#include <QString>

inline QByteArray etatRealisteJSON(int nbContacts = 40)
{
    static const char *prenoms[] = {"Camille", "Léa", "Hugo", "Inès", "Lucas", "Chloé", "Nathan", "Manon"};
    static const char *noms[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand"};
    static const char *etapes[] = {"nouveau", "contacte", "decouverte", "demo", "proposition", "negociation"};
    QByteArray s = "{\"version\":2,\"reglages\":{\"langue\":\"fr\",\"onboarde\":true,\"conservationMois\":12,"
                   "\"commercial\":{\"prenom\":\"Claire\",\"nom\":\"Fontaine\",\"role\":\"\","
                   "\"email\":\"claire@exemple.fr\"}},"
                   "\"entreprise\":{\"nom\":\"Atelier Nova\",\"description\":\"Logiciel de planning\"},"
                   "\"contacts\":[";
    for (int i = 0; i < nbContacts; ++i) {
        if (i)
            s += ',';
        s += "{\"id\":\"ct_" + QByteArray::number(100000 + i) + "\",\"prenom\":\"" + prenoms[i % 8]
            + "\",\"nom\":\"" + noms[(i / 8) % 8] + "\",\"societe\":\"Société " + QByteArray::number(i)
            + "\",\"etape\":\"" + etapes[i % 6] + "\",\"valeur\":" + QByteArray::number(1500 * (i % 9))
            + ",\"creeLe\":\"2026-10-01T09:00:00.000Z\"}";
    }
    s += "],\"offres\":[{\"id\":\"of_planning\",\"nom\":\"Planning Pro\",\"couleur\":\"violet\",\"ordre\":0},"
         "{\"id\":\"of_paie\",\"nom\":\"Paie Express\",\"couleur\":\"vert\",\"ordre\":1}]";
    s += ",\"appels\":[{\"id\":\"ap_1\",\"contactId\":\"ct_100000\",\"type\":\"decouverte\","
         "\"debut\":\"2026-11-03T14:00:00.000Z\",\"duree\":1260,\"statut\":\"analyse\"}]}";
    return s;
}
