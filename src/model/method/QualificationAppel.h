#pragma once

// One qualification item obtained during a call.

#include "ground/DecodageSouple.h"

#include <QString>

#include <optional>

class EcrivainJSON;

struct QualificationAppel
{
    QString item;
    QString valeur;
    QString preuve;
    QString source; ///< "main", "zivel" or "ecoute"
    qint64 tMs = 0; ///< time in the call, in milliseconds

    static std::optional<QualificationAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const QualificationAppel &) const = default;
};
