#pragma once

// The formal or informal address ("tu" or "vous") kept on a contact: what the
// calls taught and what the user forced. Stored as `Contact.registre`.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct RegistreContact
{
    std::optional<QString> valeur; ///< learnt from calls: "tu" or "vous"
    std::optional<double> confiance; ///< 0 to 1
    std::optional<QString> le; ///< ISO-8601 moment of the call it was learnt from
    std::optional<QString> appelId;
    std::optional<QString> force; ///< forced by the user: "tu" or "vous"

    /// The text when it is exactly "tu" or "vous", else nothing.
    static std::optional<QString> registreValide(const std::optional<QString> &texte);

    /// A register worth keeping on a contact: one learnt or forced.
    bool estUtilisable() const { return valeur || force; }

    static std::optional<RegistreContact> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const RegistreContact &) const = default;
};
