#pragma once

// The localised texts of the design system. The key is the French text, which
// is also what a French interface shows; an English interface shows the entry
// of the English table, or the French text when the table has none.

#include <QString>

/// The text of `cleFrancaise` in the interface language.
QString texteUi(const QString &cleFrancaise);
/// Same, with "%lld" replaced by `nombre` and "%@" by `texte`.
QString texteUi(const QString &cleFrancaise, qint64 nombre, const QString &texte = {});
