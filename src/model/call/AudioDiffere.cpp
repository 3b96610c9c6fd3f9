#include "model/call/AudioDiffere.h"

#include "ground/ChampsJSON.h"

#include <algorithm>

namespace {
constexpr std::array champsAudioDiffere{
    champ<&AudioDiffere::fichier>("fichier"),
    champ<&AudioDiffere::canaux>("canaux",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<qint64> canaux = l.decoderEntierSouple(cle))
                r.canaux = *canaux >= 2 ? 2 : 1;
        }),
    champ<&AudioDiffere::langue>("langue"),
    champ<&AudioDiffere::octetsTranscrits>("octetsTranscrits", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.octetsTranscrits = std::max<qint64>(0, l.decoderEntierSouple(cle).value_or(0)); }),
};
} // namespace

std::optional<AudioDiffere> AudioDiffere::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsAudioDiffere);
}

void AudioDiffere::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsAudioDiffere);
}

