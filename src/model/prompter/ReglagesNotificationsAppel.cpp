#include "model/prompter/ReglagesNotificationsAppel.h"

std::optional<ReglagesNotificationsAppel> ReglagesNotificationsAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ReglagesNotificationsAppel r;
    r.tempsParole = l.decoderBooleenSouple("tempsParole", true);
    r.qualification = l.decoderBooleenSouple("qualification", true);
    r.prochaineEtape = l.decoderBooleenSouple("prochaineEtape", true);
    r.questionOubliee = l.decoderBooleenSouple("questionOubliee", true);
    r.conseilsIA = l.decoderBooleenSouple("conseilsIA", true);
    r.ressources = l.decoderBooleenSouple("ressources", true);
    return r;
}

void ReglagesNotificationsAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("tempsParole", tempsParole);
    e.champ("qualification", qualification);
    e.champ("prochaineEtape", prochaineEtape);
    e.champ("questionOubliee", questionOubliee);
    e.champ("conseilsIA", conseilsIA);
    e.champ("ressources", ressources);
    e.finObjet();
}
