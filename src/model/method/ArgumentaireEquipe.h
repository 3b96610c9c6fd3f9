#pragma once

// The playbook a manager published for the salespeople of a team: when it was
// last published and which parts.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QStringList>

#include <optional>

struct ArgumentaireEquipe
{
    QString le;         ///< date-time of the last publication
    QStringList parties; ///< part keys, in the catalog's order

    static std::optional<ArgumentaireEquipe> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ArgumentaireEquipe &) const = default;
};
