#pragma once

// The files of a workspace that the store removes along with the records they
// belong to: the recordings of deleted calls and the stored resources of a
// deleted offer. The names come from record identifiers, which can arrive from
// backups, the synchronisation or the registry: an identifier that is not a
// plain file name ("..", one holding a separator) is refused, so nothing
// outside the workspace's folders is ever touched.

#include <QSet>
#include <QString>

namespace fichiersEspace {

/// True when `nom` names one entry directly inside a folder: not empty, not
/// "." or "..", without "/", "\" or a NUL character.
bool nomSur(const QString &nom);

/// The recordings folder of a workspace and its folder of recordings not
/// attached to a call.
QString dossierEnregistrements(const QString &dossierEspace);
QString dossierNonRattaches(const QString &dossierEspace);

/// Deletes "<id>.mp4" of each call in both recordings folders; a missing file
/// or one that cannot be deleted is skipped. Gives the identifiers refused as
/// unsafe.
QSet<QString> supprimerEnregistrements(const QString &dossierEspace, const QSet<QString> &ids);

/// Removes "Ressources/<offreId>" with its content; a link there is removed
/// itself, never followed. False when the id is refused or the removal failed.
bool supprimerRessourcesOffre(const QString &dossierEspace, const QString &offreId);

} // namespace fichiersEspace
