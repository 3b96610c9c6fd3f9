#pragma once

// The desktop launcher of Korvalis (~/.local/share/applications/korvalis.desktop),
// which also declares it the handler of korvalis2 links: a browser that opens
// such a link starts the program with the link as argument.

#include "platform/ErreurPlateforme.h"

#include <QString>

#include <optional>

namespace InstallationBureau {

inline const QString nomFichier = QStringLiteral("korvalis.desktop");

/// The user's applications folder.
QString dossierParDefaut();
/// Writes the launcher of `executable` into `dossier`.
std::optional<ErreurPlateforme> installerLanceur(const QString &dossier, const QString &executable);

} // namespace InstallationBureau
