#include "model/agenda/BriefAgenda.h"

std::optional<BriefAgenda> BriefAgenda::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    BriefAgenda r;
    r.id = l.decoderTexteSouple("id");
    r.fournisseur = l.decoderTexteSouple("fournisseur", r.fournisseur);
    r.evenementId = l.decoderTexteSouple("evenementId");
    r.debut = l.decoderTexteSouple("debut");
    r.contactId = l.decoderTexteSouple("contactId");
    r.titre = l.decoderTexteSouple("titre");
    r.invites = l.decoderListeTextes("invites");
    r.type = l.decoderTexteSouple("type");
    r.objectif = l.decoderTexteSouple("objectif");
    r.methode = l.decoderTexteSouple("methode", r.methode);
    r.langue = l.decoderTexteSouple("langue", r.langue);
    r.brief = l.souple<Brief>("brief").value_or(Brief());
    r.creeLe = l.decoderTexteSouple("creeLe");
    // Only a JSON string names the offer here.
    if (const NoeudJSON *offre = l.trouver("offre"); offre && offre->IsString())
        r.offre = texteDe(*offre);
    r.partiel = l.decoderBooleenSouple("partiel", false);
    r.appelId = l.decoderTexteSouple("appelId");
    return r;
}

void BriefAgenda::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("fournisseur", fournisseur);
    e.champ("evenementId", evenementId);
    e.champ("debut", debut);
    e.champ("contactId", contactId);
    e.champ("titre", titre);
    e.champ("invites", invites);
    e.champ("type", type);
    e.champ("objectif", objectif);
    e.champ("methode", methode);
    e.champ("langue", langue);
    e.champ("brief", brief);
    e.champ("creeLe", creeLe);
    e.champ("offre", offre);
    e.champ("partiel", partiel);
    e.champ("appelId", appelId);
    e.finObjet();
}
