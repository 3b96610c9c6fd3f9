#pragma once

// The updates that a post-call analysis proposes for the contact's record:
// pipeline stage, probability, history summary, next action, qualification
// notes and the call types the call covered.

#include "model/ChampsContact.h"
#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QStringList>

#include <optional>

struct CRMAnalyse
{
    QString etapeSuggeree; ///< a pipeline stage identifier
    double probabilite = 0;
    QString resumeInteraction;
    QString prochaineAction;
    ChampsContact champs; ///< qualification notes to fill on the contact
    std::optional<bool> etapeAppliquee; ///< whether the suggested stage was applied
    QStringList typesCouverts; ///< call types the call covered

    static std::optional<CRMAnalyse> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const CRMAnalyse &) const = default;
};
