#include "model/call/TempsParoleMesure.h"

#include <cmath>

std::optional<int> TempsParoleMesure::partVous() const
{
    const double total = vousSec + autresSec;
    if (!(total > 0.5))
        return std::nullopt;
    return int(std::round(vousSec / total * 100));
}

std::optional<TempsParoleMesure> TempsParoleMesure::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    auto secondes = [&](std::string_view cle) {
        const double s = l.decoderNombreSouple(cle).value_or(0);
        return s > 0 ? s : 0.0;
    };
    TempsParoleMesure t;
    t.vousSec = secondes("vousSec");
    t.autresSec = secondes("autresSec");
    return t;
}

void TempsParoleMesure::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("vousSec", vousSec);
    e.champ("autresSec", autresSec);
    e.finObjet();
}
