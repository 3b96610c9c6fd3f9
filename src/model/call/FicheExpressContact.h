#pragma once

// The quick sheet of the prospect shown in the prompter's drawer during a
// call: who they are, the stage of the deal, the last call with its verdict
// and score, and one sentence of what was said last time.

#include <QDateTime>
#include <QString>

#include <optional>

struct FicheProspectExpress
{
    QString contactId;
    QString nom;
    QString poste;
    QString societe;
    QString etape; ///< label of the pipeline stage (its id when unknown)
    std::optional<QString> dernierAppelId;
    std::optional<QDateTime> dernierAppelDate;
    QString dernierVerdict;
    std::optional<qint64> dernierScore;
    QString ditLaDerniereFois; ///< at most 160 characters
    bool operator==(const FicheProspectExpress &) const = default;
};
