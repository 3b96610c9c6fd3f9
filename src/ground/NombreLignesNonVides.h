#pragma once

// Counting the data rows of an imported table (spreadsheet or CSV file).

#include <QList>
#include <QStringList>

/// How many rows hold at least one cell of one character or more. Cells are
/// not trimmed: a cell holding only a space makes its row count.
qsizetype nombreLignesNonVides(const QList<QStringList> &lignes);
