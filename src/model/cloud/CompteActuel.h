#pragma once

// The one record of the signed-in account as the rest of the application sees
// it: whether a backend (or the demo accounts' simulated cloud) exists,
// whether a session is held, and the account record the backend gave
// ("mon_compte"). The store's rights, the workspace labels and the shell's
// account state are views of it.

#include "model/cloud/MonCompte.h"

#include <optional>

struct CompteActuel
{
    /// A backend client exists.
    bool avecServeur = false;
    /// The simulated cloud of demo accounts is on.
    bool simulationCloud = false;
    /// A session is held.
    bool connecte = false;
    /// The last account record read from the backend.
    std::optional<MonCompte> monCompte;

    /// The role in the team: "proprietaire", "manager" or "commercial".
    std::optional<QString> roleOrg() const
    {
        return monCompte ? monCompte->compte.roleOrg : std::nullopt;
    }
    /// Owner or manager of the team.
    bool responsable() const
    {
        const auto r = roleOrg();
        return r && (*r == QLatin1String("proprietaire") || *r == QLatin1String("manager"));
    }
    /// The account record names an organisation.
    bool aOrganisation() const
    {
        return monCompte && (monCompte->organisation || monCompte->compte.organisationId);
    }
    /// An administrator of the whole service.
    bool administrateur() const { return monCompte && monCompte->compte.role == QLatin1String("admin"); }
    bool operator==(const CompteActuel &) const = default;
};
