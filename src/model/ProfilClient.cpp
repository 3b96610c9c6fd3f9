#include "model/ProfilClient.h"

std::optional<ProfilClient> ProfilClient::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ProfilClient r;
    r.id = l.decoderTexteSouple("id");
    r.autres = *JSONValeur::depuisJSON(v);
    for (const QString &cle : {QStringLiteral("id")})
        r.autres.definirValeur(std::nullopt, cle);
    if (r.autres.entrees()->isEmpty())
        r.autres = JSONValeur();
    return r;
}

void ProfilClient::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    if (const JSONValeur::Objet *o = autres.entrees()) {
        for (auto it = o->constBegin(); it != o->constEnd(); ++it) {
            e.cle(it.key());
            it.value().versJSON(e);
        }
    }
    e.finObjet();
}
