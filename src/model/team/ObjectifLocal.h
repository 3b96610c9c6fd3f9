#pragma once

// A weekly objective kept in the workspace by a salesperson who is not in a
// team (for example "at least five questions per call"), measured each week
// on their own calls.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ObjectifLocal
{
    QString id;
    QString type = QStringLiteral("questions_par_appel"); ///< raw text of the objective type
    double cible = 5;
    std::optional<QString> competence; ///< skill key of a "competence" objective
    bool actif = true;
    QString creeLe;
    QString majLe;

    static std::optional<ObjectifLocal> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ObjectifLocal &) const = default;
};
