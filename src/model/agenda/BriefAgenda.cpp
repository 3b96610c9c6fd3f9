#include "model/agenda/BriefAgenda.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsBriefAgenda{
    champ<&BriefAgenda::id>("id"),
    champ<&BriefAgenda::fournisseur>("fournisseur", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.fournisseur = l.decoderTexteSouple(cle, r.fournisseur); }),
    champ<&BriefAgenda::evenementId>("evenementId"),
    champ<&BriefAgenda::debut>("debut"),
    champ<&BriefAgenda::contactId>("contactId"),
    champ<&BriefAgenda::titre>("titre"),
    champ<&BriefAgenda::invites>("invites"),
    champ<&BriefAgenda::type>("type"),
    champ<&BriefAgenda::objectif>("objectif"),
    champ<&BriefAgenda::methode>("methode", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.methode = l.decoderTexteSouple(cle, r.methode); }),
    champ<&BriefAgenda::langue>("langue", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.langue = l.decoderTexteSouple(cle, r.langue); }),
    champ<&BriefAgenda::brief>("brief", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.brief = l.souple<Brief>(cle).value_or(Brief()); }),
    champ<&BriefAgenda::creeLe>("creeLe"),
    champ<&BriefAgenda::offre>("offre",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // Only a JSON string names the offer here.
            if (const NoeudJSON *offre = l.trouver(cle); offre && offre->IsString())
                r.offre = texteDe(*offre);
        }),
    champ<&BriefAgenda::partiel>("partiel"),
    champ<&BriefAgenda::appelId>("appelId"),
};
} // namespace

std::optional<BriefAgenda> BriefAgenda::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsBriefAgenda);
}

void BriefAgenda::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsBriefAgenda);
}

