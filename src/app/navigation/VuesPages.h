#pragma once

// Which QML view shows each page. A page without its own row is shown by the
// placeholder that names it; each area replaces its placeholders by adding
// its rows to `lignes()` in VuesPages.cpp.

#include "app/navigation/Ecran.h"

#include <QList>
#include <QUrl>

namespace VuesPages {

struct Ligne
{
    Ecran::Cas cas;
    QUrl vue; ///< a QML file of one of the areas' modules
};

/// The placeholder view, for every page that has no row.
QUrl vueParDefaut();
/// The rows: pages that have their own view.
const QList<Ligne> &lignes();
/// The view of the page `cas`.
QUrl vue(Ecran::Cas cas);

} // namespace VuesPages
