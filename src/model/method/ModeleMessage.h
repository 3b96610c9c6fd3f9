#pragma once

// A prospecting message template of the playbook, kept in an offer's
// follow-up settings. A stored template without identifier gets one made from
// its channel and body, the same at every reading.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ModeleMessage
{
    QString id;
    QString canal = QStringLiteral("linkedin"); ///< "email" or "linkedin"
    QString titre;
    QString objet;
    QString message;

    static std::optional<ModeleMessage> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ModeleMessage &) const = default;
};
