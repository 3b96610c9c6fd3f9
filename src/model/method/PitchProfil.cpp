#include "model/method/PitchProfil.h"

#include "ground/ChampsJSON.h"

std::optional<BeneficePitch> BeneficePitch::depuisJSON(const NoeudJSON &v)
{
    if (v.IsString())
        return BeneficePitch{texteDe(v), QString()};
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    BeneficePitch b;
    b.texte = l.decoderTexteSouple("texte");
    b.preuve = l.decoderTexteSouple("preuve");
    return b;
}

void BeneficePitch::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("texte", texte);
    e.champ("preuve", preuve);
    e.finObjet();
}

bool PitchProfil::estVide() const
{
    if (!accroche.trimmed().isEmpty() || !promesse.trimmed().isEmpty())
        return false;
    for (const BeneficePitch &b : benefices) {
        if (!b.texte.trimmed().isEmpty())
            return false;
    }
    return true;
}

namespace {
constexpr std::array champsPitchProfil{
    champ<&PitchProfil::accroche>("accroche"),
    champ<&PitchProfil::promesse>("promesse"),
    champ<&PitchProfil::benefices>("benefices",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.benefices = l.decoderListeSouple<BeneficePitch>(cle);
            r.benefices.removeIf([](const BeneficePitch &b) { return b.texte.isEmpty(); });
        }),
};
} // namespace

std::optional<PitchProfil> PitchProfil::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsPitchProfil);
}

void PitchProfil::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsPitchProfil);
}

