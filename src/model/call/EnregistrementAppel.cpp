#include "model/call/EnregistrementAppel.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsEnregistrementAppel{
    champ<&EnregistrementAppel::fichier>("fichier"),
    champ<&EnregistrementAppel::dureeSec>("dureeSec",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            const double duree = l.decoderNombreSouple(cle).value_or(0);
            r.dureeSec = duree >= 0 ? duree : 0;
        }),
    champ<&EnregistrementAppel::taille>("taille",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            const qint64 taille = l.decoderEntierSouple(cle).value_or(0);
            r.taille = taille >= 1 ? taille : 0;
        }),
    champ<&EnregistrementAppel::video>("video",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // Older records have no key: they were all filmed.
            r.video = l.decoderBooleenSouple(cle, true);
        }),
};
} // namespace

std::optional<EnregistrementAppel> EnregistrementAppel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsEnregistrementAppel);
}

void EnregistrementAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsEnregistrementAppel);
}

