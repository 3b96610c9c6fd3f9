#pragma once

// The placeholders of the formatters' translated patterns: "%lld" for a count
// and "%@" for a text, the same in every language.

#include <QString>

/// `modele` with "%lld" replaced by `nombre` and "%@" by `texte`.
QString remplirModele(QString modele, qint64 nombre, const QString &texte = {});
