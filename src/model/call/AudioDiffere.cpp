#include "model/call/AudioDiffere.h"

#include <algorithm>

std::optional<AudioDiffere> AudioDiffere::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    AudioDiffere a;
    a.fichier = l.decoderTexteSouple("fichier");
    if (std::optional<qint64> canaux = l.decoderEntierSouple("canaux"))
        a.canaux = *canaux >= 2 ? 2 : 1;
    a.langue = l.decoderTexteSouple("langue", QStringLiteral("fr"));
    a.octetsTranscrits = std::max<qint64>(0, l.decoderEntierSouple("octetsTranscrits").value_or(0));
    return a;
}

void AudioDiffere::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("fichier", fichier);
    e.champ("canaux", canaux);
    e.champ("langue", langue);
    e.champ("octetsTranscrits", octetsTranscrits);
    e.finObjet();
}
