#include "model/Interaction.h"

std::optional<Interaction> Interaction::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Interaction r;
    r.id = l.decoderTexteSouple("id");
    r.autres = *JSONValeur::depuisJSON(v);
    for (const QString &cle : {QStringLiteral("id")})
        r.autres.definirValeur(std::nullopt, cle);
    if (r.autres.entrees()->isEmpty())
        r.autres = JSONValeur();
    return r;
}

void Interaction::versJSON(EcrivainJSON &e) const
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
