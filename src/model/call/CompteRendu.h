#pragma once

// The report of a meeting: a meeting gets no score but a report with its
// decisions, open points and agreed actions. It is written whole by the report
// generation and replaced whole when the report is made again.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>
#include <QStringList>

#include <optional>

/// One agreed action of a report; only those that fall to the user (`moi`)
/// become tasks.
struct ActionReunion
{
    QString id; ///< unique within its report once read
    QString action;
    QString responsable; ///< who is to do it, as said in the meeting
    QString echeance;    ///< the due date as said, free text
    bool moi = false;

    static std::optional<ActionReunion> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ActionReunion &) const = default;
};

struct CompteRendu
{
    QString titre;
    QString resume;
    QStringList decisions;
    QStringList pointsOuverts;
    QList<ActionReunion> actions;
    QString le;     ///< when the report was made (ISO-8601 with fractional seconds)
    QString modele; ///< AI model that wrote it, or "demo"

    static std::optional<CompteRendu> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const CompteRendu &) const = default;
};
