#include "model/assistant/ReglagesZivel.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsReglagesZivel{
    champ<&ReglagesZivel::memoire>("memoire"),
    champ<&ReglagesZivel::modele>("modele",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.modele = l.decoderTexteSouple(cle);
            if (r.modele.isEmpty())
                r.modele = ReglagesZivel::modeleParDefaut();
        }),
};
} // namespace

std::optional<ReglagesZivel> ReglagesZivel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReglagesZivel);
}

void ReglagesZivel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReglagesZivel);
}

