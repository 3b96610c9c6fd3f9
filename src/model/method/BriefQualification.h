#pragma once

// One qualification line of a meeting brief: what is known of a grid item,
// what is missing and which question to ask.

#include "ground/DecodageSouple.h"

#include <QString>

#include <optional>

class EcrivainJSON;

struct BriefQualification
{
    QString itemId;
    QString nom;
    QString connu;
    QString manque;
    QString question;

    static std::optional<BriefQualification> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const BriefQualification &) const = default;

    /// Known, with nothing missing and no question left to ask.
    bool estAcquis() const { return !connu.isEmpty() && manque.isEmpty() && question.isEmpty(); }
};
