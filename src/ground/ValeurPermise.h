#pragma once

// Coded values read from a stored document (statuses, kinds, sizes, themes)
// are plain lower-case texts compared exactly: no case folding, no trimming.
// Anything outside the allowed set takes the field's default.

#include <QLatin1String>
#include <QString>

#include <initializer_list>

/// `lu` when it is exactly one of `permis`, else `defaut`.
QString valeurPermise(const QString &lu, std::initializer_list<QLatin1String> permis,
                      const QString &defaut);
