#pragma once

// The stamp in the names of set-aside files and backup folders.

#include <QDateTime>
#include <QString>

/// "yyyyMMdd-HHmmss" in the local time zone, on the 24-hour clock, with
/// Western digits whatever the user's locale.
QString horodatageFichier(const QDateTime &date);
