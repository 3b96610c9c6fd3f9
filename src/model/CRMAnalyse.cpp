#include "model/CRMAnalyse.h"

std::optional<CRMAnalyse> CRMAnalyse::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    CRMAnalyse c;
    c.etapeSuggeree = l.decoderTexteSouple("etapeSuggeree");
    c.probabilite = l.decoderNombreSouple("probabilite").value_or(0);
    c.resumeInteraction = l.decoderTexteSouple("resumeInteraction");
    c.prochaineAction = l.decoderTexteSouple("prochaineAction");
    c.champs = l.souple<ChampsContact>("champs").value_or(ChampsContact());
    // A key that is there, even null, says the question was settled.
    if (v.HasMember("etapeAppliquee"))
        c.etapeAppliquee = l.decoderBooleenSouple("etapeAppliquee", false);
    // All strings or nothing: a mixed list is not trusted.
    if (const NoeudJSON *types = l.trouver("typesCouverts"); types && types->IsArray()) {
        for (const auto &t : types->GetArray()) {
            if (!t.IsString()) {
                c.typesCouverts.clear();
                break;
            }
            c.typesCouverts.append(texteDe(t));
        }
    }
    return c;
}

void CRMAnalyse::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("etapeSuggeree", etapeSuggeree);
    e.champ("probabilite", probabilite);
    e.champ("resumeInteraction", resumeInteraction);
    e.champ("prochaineAction", prochaineAction);
    e.champ("champs", champs);
    e.champ("etapeAppliquee", etapeAppliquee);
    e.champ("typesCouverts", typesCouverts);
    e.finObjet();
}
