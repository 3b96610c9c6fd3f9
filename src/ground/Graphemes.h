#pragma once

// Lengths of texts as the user sees them: a character is a grapheme cluster
// (a letter with its accents, an emoji with its modifiers), not a UTF-16 unit,
// so a limit never cuts a character in two.

#include <QString>

qsizetype nombreGraphemes(const QString &texte);

/// The first `n` characters of the text; the text itself when it is shorter.
QString premiersGraphemes(const QString &texte, qsizetype n);
