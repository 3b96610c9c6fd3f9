#include "call/ChoixRendezVous.h"

std::optional<ChoixRendezVous> ChoixRendezVous::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ChoixRendezVous r;
    r.cle = l.decoderTexteSouple("cle");
    r.autres = *JSONValeur::depuisJSON(v);
    for (const QString &cle : {QStringLiteral("cle")})
        r.autres.definirValeur(std::nullopt, cle);
    if (r.autres.entrees()->isEmpty())
        r.autres = JSONValeur();
    return r;
}

void ChoixRendezVous::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("cle", cle);
    if (const JSONValeur::Objet *o = autres.entrees()) {
        for (auto it = o->constBegin(); it != o->constEnd(); ++it) {
            e.cle(it.key());
            it.value().versJSON(e);
        }
    }
    e.finObjet();
}
