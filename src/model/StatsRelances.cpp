#include "model/StatsRelances.h"

#include "ground/ChampsJSON.h"
#include "ground/DocumentJSON.h"
#include "ground/JSONValeur.h"

namespace {
constexpr std::array champsStatsRelances{
    champ<&StatsRelances::envoyees>("envoyees"),
    champ<&StatsRelances::enRetard>("enRetard"),
    champ<&StatsRelances::sequences>("sequences"),
    champ<&StatsRelances::reponses>("reponses"),
    champ<&StatsRelances::tauxReponse>("tauxReponse"),
};
} // namespace

std::optional<StatsRelances> StatsRelances::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsStatsRelances);
}

void StatsRelances::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsStatsRelances);
}

QMap<QString, StatsRelances> lireStatsRelances(const JSONValeur &reponse)
{
    QMap<QString, StatsRelances> table;
    if (reponse.genre() != JSONValeur::Genre::Objet)
        return table;
    const std::optional<rapidjson::Document> doc = analyserJSON(reponse.donneesJSON());
    if (!doc || !doc->IsObject())
        return table;
    for (const auto &membre : doc->GetObject()) {
        if (std::optional<StatsRelances> s = StatsRelances::depuisJSON(membre.value))
            table.insert(QString::fromUtf8(membre.name.GetString(), membre.name.GetStringLength()), *s);
    }
    return table;
}
