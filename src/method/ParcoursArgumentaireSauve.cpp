#include "method/ParcoursArgumentaireSauve.h"

std::optional<ParcoursArgumentaireSauve> ParcoursArgumentaireSauve::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ParcoursArgumentaireSauve r;

    r.autres = *JSONValeur::depuisJSON(v);
    if (r.autres.entrees()->isEmpty())
        r.autres = JSONValeur();
    return r;
}

void ParcoursArgumentaireSauve::versJSON(EcrivainJSON &e) const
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
