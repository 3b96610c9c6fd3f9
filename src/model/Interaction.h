#pragma once

// One logged exchange with a contact: a call, a note, an e-mail or a meeting.
// Its identifier ("in_" and 12 characters) is given by the store when it is
// created, never made on reading.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct Interaction
{
    QString id;
    QString contactId;
    QString type = QStringLiteral("note"); ///< "appel", "note", "email", "rdv"
    QString date;
    QString titre;
    QString resume;
    std::optional<QString> appelId;
    QString creeLe;
    QString majLe;
    std::optional<QString> creePar;
    std::optional<QString> majPar;

    static std::optional<Interaction> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Interaction &) const = default;
};
