#include "model/Reglages.h"

std::optional<Reglages> Reglages::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Reglages r;

    r.autres = *JSONValeur::depuisJSON(v);
    if (r.autres.entrees()->isEmpty())
        r.autres = JSONValeur();
    return r;
}

void Reglages::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();

    if (const JSONValeur::Objet *o = autres.entrees()) {
        for (auto it = o->constBegin(); it != o->constEnd(); ++it) {
            e.cle(it.key());
            it.value().versJSON(e);
        }
    }
    e.finObjet();
}
