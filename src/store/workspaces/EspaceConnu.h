#pragma once

// One workspace known on this computer: the account it belongs to, the labels
// shown in the workspaces menu, its folder under the data root and whether its
// account must sign in again. An entry of the registry "espaces.json".

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "store/workspaces/VoisinsEspaces.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct EspaceConnu
{
    QString id; ///< the account identifier; never empty in a registry
    QString email;
    QString nomCompte;
    QString nomEspace; ///< the organisation's name; empty without one
    std::optional<QString> roleOrg;
    bool equipe = false;
    /// "Espaces/<name>" under the data root, "." for the data root itself, or
    /// empty for the default folder of the identifier.
    QString dossier;
    std::optional<QDateTime> ouvertLe;
    bool deconnecte = false;

    /// The organisation's name, or "Mon espace".
    QString nomAffiche() const;
    /// The second line in menus: the role and the e-mail for a team workspace,
    /// else the e-mail alone.
    QString libelle(const LibelleurRole &libellerRole = libellerRoleParDefaut) const;

    /// True for the folder forms this system writes: ".", empty, or "Espaces/"
    /// followed by one folder name. Anything else could lead out of the data
    /// root ("..", "/x", "Espaces/../..") and is never used as a path.
    static bool dossierAccepte(const QString &dossier);

    /// nullopt when `v` is not an object. A `dossier` that is not accepted
    /// reads as empty, the default folder.
    static std::optional<EspaceConnu> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const EspaceConnu &) const = default;
};

/// Dates of the registry: seconds, fractions allowed, since 2001-01-01T00:00:00Z.
double secondesDepuis2001(const QDateTime &date);
std::optional<QDateTime> dateDepuisSecondes2001(double secondes);
