#pragma once

// Four free qualification notes of a contact: budget, decision maker, timeline
// and the pain to be solved.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ChampsContact
{
    QString budget;
    QString decideur;
    QString echeance;
    QString douleur;

    static std::optional<ChampsContact> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ChampsContact &) const = default;
};
