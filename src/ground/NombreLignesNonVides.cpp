#include "ground/NombreLignesNonVides.h"

#include <algorithm>

qsizetype nombreLignesNonVides(const QList<QStringList> &lignes)
{
    return std::count_if(lignes.cbegin(), lignes.cend(), [](const QStringList &cellules) {
        return std::any_of(cellules.cbegin(), cellules.cend(),
                           [](const QString &c) { return !c.isEmpty(); });
    });
}
