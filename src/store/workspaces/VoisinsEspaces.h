#pragma once

// What the workspace registry needs from services that live elsewhere (the
// backend configuration, the saved sign-in, the account record, the team's
// role labels), reduced to what it reads. Each has a default that behaves as
// an application without backend: the registry then stays in memory.

#include "model/cloud/CompteActuel.h"
#include <QString>

#include <functional>
#include <optional>

/// The fields of the account record that refresh a workspace's labels.
struct CompteEspace
{
    struct Organisation
    {
        QString nom;
        qint64 membres = 0;
    };

    QString id;
    QString email;
    std::optional<QString> nom;
    /// "proprietaire", "manager" or "commercial"; none when the record has none.
    std::optional<QString> roleOrg;
    std::optional<Organisation> organisation;

    /// The workspace labels' view of the account; none without an account record.
    static std::optional<CompteEspace> depuis(const CompteActuel &c)
    {
        if (!c.monCompte)
            return std::nullopt;
        const InfosCompte &i = c.monCompte->compte;
        CompteEspace e{i.id, i.email, i.nom, i.roleOrg, std::nullopt};
        if (const auto &o = c.monCompte->organisation)
            e.organisation = Organisation{o->nom, o->membres};
        return e;
    }
};

/// The label of a role in an organisation, as the team pages show it.
QString libellerRoleParDefaut(const std::optional<QString> &role);

using LibelleurRole = std::function<QString(const std::optional<QString> &)>;

struct VoisinsEspaces
{
    /// Whether the backend address and public key are set; absent: false.
    std::function<bool()> configCloudComplete;
    /// The user id of the sign-in saved in the keychain; absent: none.
    std::function<std::optional<QString>()> sessionEnregistree;
    /// Absent: `libellerRoleParDefaut`.
    LibelleurRole libellerRole;
};
