#pragma once

// The marketing parameters of the first link that opened the application
// through its scheme, recorded once so that sign-up can hand them to the
// backend with the new account.

#include <QMap>
#include <QString>
#include <QUrl>

class Preferences;

namespace SourceAcquisition {

/// The preference that holds them.
inline QString cle() { return QStringLiteral("cloud.sourceAcquisition"); }
/// The stored dictionary; empty when absent or not a dictionary of texts.
QMap<QString, QString> lire(const Preferences *preferences);
/// Records the parameters of the link unless a source is already stored.
void capturer(Preferences *preferences, const QUrl &lien);

} // namespace SourceAcquisition
