#pragma once

// What the desktop tells about how this process was started: whether the
// login started it, and how long ago the machine booted.

#include <QString>
#include <QStringList>

#include <optional>

namespace ContexteLancement {

/// The argument the autostart file passes to the program.
inline const QString argumentOuvertureSession = QStringLiteral("--ouverture-session");

/// True when the login started this process.
bool ouvertureSession(const QStringList &arguments);
/// Seconds since the machine booted, from /proc/uptime (or the file given);
/// nothing when it cannot be read.
std::optional<double> secondesDepuisDemarrageSysteme(const QString &fichier = QStringLiteral("/proc/uptime"));

} // namespace ContexteLancement
