#include "model/method/DerouleAppel.h"

#include "ground/ChampsJSON.h"

#include "model/method/EcritureMethode.h"
#include "ground/EcrivainJSON.h"

using ecritureMethode::champNonVide;

namespace {
constexpr std::array champsDerouleAppel{
    champ<&DerouleAppel::type>("type"),
    champ<&DerouleAppel::modele>("modele",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // A flow read without a template is the user's own; a stored empty text stays.
            r.modele = l.decoderTexteSouple(cle, QStringLiteral("maison"));
        }),
    champ<&DerouleAppel::temps>("temps",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.temps = l.decoderListeSouple<EtapeFramework>(cle);
            r.temps.removeIf([](const EtapeFramework &e) { return texteMethode::estVide(e.nom); });
        }),
    champSiNonVide<&DerouleAppel::objectif>("objectif"),
    champSiNonVide<&DerouleAppel::phraseCle>("phraseCle"),
    champ<&DerouleAppel::demo>("demo",
        &champsjson::lireDefaut<&DerouleAppel::demo>,
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (r.demo)
                e.champ(cle, true);
        }),
    champSiNonVide<&DerouleAppel::depart>("depart"),
};
} // namespace

std::optional<DerouleAppel> DerouleAppel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsDerouleAppel);
}

void DerouleAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsDerouleAppel);
}

