#pragma once

// Text rules shared by the sales-method records: trimming, lengths counted
// in characters as the user sees them, the comparison key of names and
// sentences, and the identifiers made from a text.

#include <QString>

/// The slug of a text: folded without case and accents, every character that
/// is not an ASCII letter or digit turned into "_", runs of "_" merged and
/// trimmed, first 40 characters kept. "Équipe terrain" gives "equipe_terrain".
QString identifiantDepuisTexte(const QString &texte);

namespace texteMethode {

/// Spaces, tabs and line breaks removed at both ends.
inline QString rogne(const QString &t) { return t.trimmed(); }

/// True when the text is empty once trimmed.
inline bool estVide(const QString &t) { return t.trimmed().isEmpty(); }

/// Number of characters as the user sees them (grapheme clusters).
qsizetype nombreCaracteres(const QString &t);

/// The first `n` characters as the user sees them.
QString premiersCaracteres(const QString &t, qsizetype n);

/// Folded without case and accents (French rules), then lower-cased.
QString replie(const QString &t);

/// The key under which two names or sentences are the same: folded, the
/// typographic apostrophes made straight, words joined by one space.
QString cleComparaison(const QString &t);

/// The sister of `identifiantDepuisTexte` for cycle steps: letters and digits
/// of any script stay, and nothing is cut.
QString identifiantEtape(const QString &t);

/// A new random UUID text in upper case with hyphens.
QString nouvelUUID();

/// A fixed French label of the interface in the interface language: the
/// French text is the key of the translation table and is shown unchanged
/// when the table has no entry.
QString localise(const char *francais);

} // namespace texteMethode
