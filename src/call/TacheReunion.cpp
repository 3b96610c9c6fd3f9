#include "call/TacheReunion.h"

std::optional<TacheReunion> TacheReunion::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    TacheReunion r;
    r.id = l.decoderTexteSouple("id");
    r.texte = l.decoderTexteSouple("texte");
    r.autres = *JSONValeur::depuisJSON(v);
    for (const QString &cle : {QStringLiteral("id"), QStringLiteral("texte")})
        r.autres.definirValeur(std::nullopt, cle);
    if (r.autres.entrees()->isEmpty())
        r.autres = JSONValeur();
    return r;
}

void TacheReunion::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("texte", texte);
    if (const JSONValeur::Objet *o = autres.entrees()) {
        for (auto it = o->constBegin(); it != o->constEnd(); ++it) {
            e.cle(it.key());
            it.value().versJSON(e);
        }
    }
    e.finObjet();
}
