#pragma once

// The pitch written for a customer profile: the hook, the promise and the
// benefits, each with its proof.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>

#include <optional>

/// One benefit of a pitch and its proof.
struct BeneficePitch
{
    QString texte;
    QString preuve;

    /// An object, or a plain string taken as the benefit with no proof.
    static std::optional<BeneficePitch> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const BeneficePitch &) const = default;
};

struct PitchProfil
{
    QString accroche; ///< the thirty-second opening
    QString promesse;
    QList<BeneficePitch> benefices; ///< never one with an empty text after reading

    /// True when the hook, the promise and every benefit's text are blank
    /// once trimmed; proofs are not looked at.
    bool estVide() const;

    static std::optional<PitchProfil> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const PitchProfil &) const = default;
};
