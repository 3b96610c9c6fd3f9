#include "call/guidage/NiveauxAppel.h"

#include "engine/EntreesCatalogue.h"

#include <cmath>

namespace niveauxAppel {

float niveauSimule(const std::optional<QDateTime> &activite, const QDateTime &maintenant, double aleatoire)
{
    if (!activite || activite->msecsTo(maintenant) >= 450)
        return 0.0f;
    return static_cast<float>(aleatoire * 0.5 + 0.32);
}

float lisserNiveau(float publie, float cible)
{
    const double v = static_cast<double>(publie) * 0.5 + static_cast<double>(cible) * 0.5;
    return static_cast<float>(std::round(v * 1000.0) / 1000.0);
}

std::pair<float, float> repartirMono(float niveau, const std::optional<QDateTime> &activiteVous,
                                     const std::optional<QDateTime> &activiteProspect, const QDateTime &maintenant)
{
    const bool prospect = activiteProspect && (!activiteVous || *activiteProspect > *activiteVous)
        && activiteProspect->msecsTo(maintenant) < 1500;
    return prospect ? std::pair{0.0f, niveau} : std::pair{niveau, 0.0f};
}

bool publierTempsParole(double totalCompteurSec, double totalPublieSec)
{
    return totalCompteurSec - totalPublieSec >= 0.5 || (totalCompteurSec > 0 && totalPublieSec == 0);
}

bool sauterCoaching(const std::optional<QString> &typeAppel, bool differe)
{
    const std::optional<TypeAppel> type = typeAppel ? TypeAppel::trouver(*typeAppel) : std::nullopt;
    if (type && type->famille == QLatin1String("reunion"))
        return true;
    return differe;
}

} // namespace niveauxAppel
