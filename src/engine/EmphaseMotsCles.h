#pragma once

// How a short sentence of the pre-call brief is cut so that a few words stand
// out: the key words when the sentence holds them, otherwise its first words
// (at most three) chosen to read as a phrase. The view draws the three parts
// one after the other, the middle one in a heavier weight.

#include <QString>

struct DecoupageMotsCles
{
    QString avant;
    QString emphase; ///< empty: no emphasis
    QString apres;

    bool operator==(const DecoupageMotsCles &) const = default;
};

/// Cuts `texte`; the three parts joined always give `texte` back. `question`
/// is true when the sentence is a question (no automatic emphasis then).
DecoupageMotsCles decouperMotsCles(const QString &texte, const QString &motsCles, bool question);
