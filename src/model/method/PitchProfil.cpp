#include "model/method/PitchProfil.h"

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

std::optional<PitchProfil> PitchProfil::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    PitchProfil p;
    p.accroche = l.decoderTexteSouple("accroche");
    p.promesse = l.decoderTexteSouple("promesse");
    p.benefices = l.decoderListeSouple<BeneficePitch>("benefices");
    p.benefices.removeIf([](const BeneficePitch &b) { return b.texte.isEmpty(); });
    return p;
}

void PitchProfil::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("accroche", accroche);
    e.champ("promesse", promesse);
    e.champ("benefices", benefices);
    e.finObjet();
}
