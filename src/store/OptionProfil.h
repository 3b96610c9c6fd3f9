#pragma once

// One entry of a customer-profile filter or picker: the profile's identifier
// (empty for the "no profile" choice) and the label shown.

#include <QString>

struct OptionProfil
{
    QString id;
    QString libelle;

    bool operator==(const OptionProfil &) const = default;
};
