#include "model/CRMAnalyse.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsCRMAnalyse{
    champ<&CRMAnalyse::etapeSuggeree>("etapeSuggeree"),
    champ<&CRMAnalyse::probabilite>("probabilite"),
    champ<&CRMAnalyse::resumeInteraction>("resumeInteraction"),
    champ<&CRMAnalyse::prochaineAction>("prochaineAction"),
    champ<&CRMAnalyse::champs>("champs", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.champs = l.souple<ChampsContact>(cle).value_or(ChampsContact()); }),
    champ<&CRMAnalyse::etapeAppliquee>("etapeAppliquee",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // A key that is there, even null, says the question was settled.
            if (l.objet().HasMember(cle.data()))
                r.etapeAppliquee = l.decoderBooleenSouple(cle, false);
        }),
    champ<&CRMAnalyse::typesCouverts>("typesCouverts",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // All strings or nothing: a mixed list is not trusted.
            if (const NoeudJSON *types = l.trouver(cle); types && types->IsArray()) {
                for (const auto &t : types->GetArray()) {
                    if (!t.IsString()) {
                        r.typesCouverts.clear();
                        break;
                    }
                    r.typesCouverts.append(texteDe(t));
                }
            }
        }),
};
} // namespace

std::optional<CRMAnalyse> CRMAnalyse::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsCRMAnalyse);
}

void CRMAnalyse::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsCRMAnalyse);
}

