#pragma once

// Desktop entry files (".desktop", freedesktop.org): the autostart file of the
// login item and the launcher that declares Korvalis as the handler of its
// URL scheme. Only the [Desktop Entry] group is written and read.

#include "platform/ErreurPlateforme.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <optional>

namespace FichierDesktop {

using Cles = QList<QPair<QString, QString>>;

/// One argument of an Exec line: always quoted, with the characters the
/// format reserves escaped (a backslash ends up written as four).
QString argumentExec(const QString &argument);
/// The text of a file holding `cles`, in order.
QByteArray contenu(const Cles &cles);
/// Writes the file whole or not at all, creating its folder.
std::optional<ErreurPlateforme> ecrire(const QString &chemin, const Cles &cles);
/// The keys of the [Desktop Entry] group; empty when the file cannot be read.
QMap<QString, QString> lire(const QString &chemin);

} // namespace FichierDesktop
