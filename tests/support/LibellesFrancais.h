#pragma once

// Finds French left on screen in an English run: a shown text that is the
// French of a label whose English differs (a label that missed the
// translation system or lost its entry), or, outside the user's own data,
// any text with letters only French writes.

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QQuickItem;

namespace kvtest {

/// The French texts of the labels file whose English is different.
const QSet<QString> &sourcesFrancaises();

/// True when `texte` reads as French: one of those labels, or a text with
/// letters such as "é", "ç" or "«".
bool paraitFrancais(const QString &texte);

/// The texts shown under `racine` (items with a `text` or `title`, visible
/// and with room to show) that read as French; `donnees` tells the user's own
/// data apart (names of offers, people...), which stays as written.
QStringList textesFrancaisVisibles(QQuickItem *racine,
                                   const std::function<bool(const QString &)> &donnees = {});

} // namespace kvtest
