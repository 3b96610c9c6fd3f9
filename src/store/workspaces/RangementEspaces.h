#pragma once

// Moves the data of the older single-folder layout (state, cloud files,
// recordings, resource files at the data root) into the first workspace
// folder, after a dated backup, and undoes every move when the result cannot
// be confirmed. Also sets aside the state and cloud files of a workspace the
// user removes from this computer. Both work synchronously on files only.

#include "store/workspaces/GestionnaireFichiers.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace RangementEspaces {

struct Resultat
{
    /// The workspace can use its new folder.
    bool ok = false;
    /// The older items moved, in their fixed order; empty unless the move held.
    QStringList ranges;
    /// The backup folder, when one was made and the move reached its control.
    std::optional<QString> sauvegarde;
    /// Why the move failed; none on success.
    std::optional<QString> message;

    bool operator==(const Resultat &) const = default;
};

/// Moves the older items of `racine` into `nouveauDossier` (which must lie
/// under `racine`), with the backup "Espaces/Sauvegardes/avant-espaces-<stamp>".
Resultat ranger(const QString &racine, const QString &nouveauDossier, const QString &horodatage,
                GestionnaireFichiers &fichiers);

/// Moves "etat.json" and "cloud" of a workspace folder (the data root or a
/// folder under it) into "Espaces/Sauvegardes/retrait-<folder name>-<stamp>";
/// gives that backup, or none when nothing was set aside.
std::optional<QString> retirer(const QString &dossierEspace, const QString &racine, const QString &compteId,
                               const QString &horodatage, GestionnaireFichiers &fichiers);

} // namespace RangementEspaces
