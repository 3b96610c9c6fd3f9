#include "model/Entreprise.h"

std::optional<Entreprise> Entreprise::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Entreprise r;

    r.autres = *JSONValeur::depuisJSON(v);
    if (r.autres.entrees()->isEmpty())
        r.autres = JSONValeur();
    return r;
}

void Entreprise::versJSON(EcrivainJSON &e) const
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
