#include "model/Reglages.h"

std::optional<Reglages> Reglages::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Reglages r;
    r.offreAffichee = l.decoderTexteSouple("offreAffichee");
    r.offreConfig = l.decoderTexteSouple("offreConfig");
    r.autres = *JSONValeur::depuisJSON(v);
    for (const QString &cle : {QStringLiteral("offreAffichee"), QStringLiteral("offreConfig")})
        r.autres.definirValeur(std::nullopt, cle);
    if (r.autres.entrees()->isEmpty())
        r.autres = JSONValeur();
    return r;
}

void Reglages::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("offreAffichee", offreAffichee);
    e.champ("offreConfig", offreConfig);
    if (const JSONValeur::Objet *o = autres.entrees()) {
        for (auto it = o->constBegin(); it != o->constEnd(); ++it) {
            e.cle(it.key());
            it.value().versJSON(e);
        }
    }
    e.finObjet();
}
