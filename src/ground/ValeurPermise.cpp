#include "ground/ValeurPermise.h"

QString valeurPermise(const QString &lu, std::initializer_list<QLatin1String> permis,
                      const QString &defaut)
{
    for (QLatin1String p : permis) {
        if (lu == p)
            return lu;
    }
    return defaut;
}
