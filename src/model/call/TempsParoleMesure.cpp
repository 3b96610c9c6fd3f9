#include "model/call/TempsParoleMesure.h"

#include "ground/ChampsJSON.h"

#include <cmath>

std::optional<int> TempsParoleMesure::partVous() const
{
    const double total = vousSec + autresSec;
    if (!(total > 0.5))
        return std::nullopt;
    return int(std::round(vousSec / total * 100));
}

namespace {
// A duration is never negative: what is not a positive number reads as 0.
template<auto M>
void lireSecondes(TempsParoleMesure &r, const LecteurJSON &l, std::string_view cle)
{
    const double s = l.decoderNombreSouple(cle).value_or(0);
    r.*M = s > 0 ? s : 0.0;
}

constexpr std::array champsTempsParoleMesure{
    champ<&TempsParoleMesure::vousSec>("vousSec", &lireSecondes<&TempsParoleMesure::vousSec>),
    champ<&TempsParoleMesure::autresSec>("autresSec", &lireSecondes<&TempsParoleMesure::autresSec>),
};
} // namespace

std::optional<TempsParoleMesure> TempsParoleMesure::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsTempsParoleMesure);
}

void TempsParoleMesure::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsTempsParoleMesure);
}
