#include "model/StatsRelances.h"

#include "model/DocumentJSON.h"
#include "model/JSONValeur.h"

std::optional<StatsRelances> StatsRelances::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    StatsRelances r;
    r.envoyees = l.decoderEntierSouple("envoyees").value_or(0);
    r.enRetard = l.decoderEntierSouple("enRetard").value_or(0);
    r.sequences = l.decoderEntierSouple("sequences").value_or(0);
    r.reponses = l.decoderEntierSouple("reponses").value_or(0);
    r.tauxReponse = l.decoderEntierSouple("tauxReponse");
    return r;
}

void StatsRelances::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("envoyees", envoyees);
    e.champ("enRetard", enRetard);
    e.champ("sequences", sequences);
    e.champ("reponses", reponses);
    e.champ("tauxReponse", tauxReponse);
    e.finObjet();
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
