#pragma once

// An answer heard during a call, proposed for the contact sheet until the
// salesperson saves or dismisses it. `item` is empty when the proposal is
// for a plain field of the sheet rather than an item of the call's grid.

#include <QString>

struct PropositionQualification
{
    QString id; ///< "q" and the session's counter
    QString champ; ///< field of the contact sheet
    QString valeur;
    QString extrait; ///< the words heard
    qint64 tMs = 0;
    QString item; ///< grid item id
    QString nomItem; ///< grid item label
    bool operator==(const PropositionQualification &) const = default;
};
