#include "model/call/EnregistrementAppel.h"

std::optional<EnregistrementAppel> EnregistrementAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    EnregistrementAppel r;
    r.fichier = l.decoderTexteSouple("fichier");
    const double duree = l.decoderNombreSouple("dureeSec").value_or(0);
    r.dureeSec = duree >= 0 ? duree : 0;
    const qint64 taille = l.decoderEntierSouple("taille").value_or(0);
    r.taille = taille >= 1 ? taille : 0;
    // Older records have no key: they were all filmed.
    r.video = l.decoderBooleenSouple("video", true);
    return r;
}

void EnregistrementAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("fichier", fichier);
    e.champ("dureeSec", dureeSec);
    e.champ("taille", taille);
    e.champ("video", video);
    e.finObjet();
}
