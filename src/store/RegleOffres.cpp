#include "store/RegleOffres.h"

namespace regleOffres {

std::optional<QString> offreNouvelEnregistrement(const Etat &etat)
{
    return offreOuAucune(etat.offreCourante());
}

std::optional<QString> offreOuAucune(const QString &id)
{
    const QString t = id.trimmed();
    if (t.isEmpty() || t == QLatin1String("*"))
        return std::nullopt;
    return t;
}

} // namespace regleOffres
