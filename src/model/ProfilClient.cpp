#include "model/ProfilClient.h"

std::optional<ProfilClient> ProfilClient::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ProfilClient r;
    r.id = l.decoderTexteSouple("id");
    r.nom = l.decoderTexteSouple("nom");
    r.typeVente = l.decoderTexteSouple("typeVente", QStringLiteral("B2B"));
    r.role = l.decoderTexteSouple("role");
    r.secteur = l.decoderTexteSouple("secteur");
    r.taille = l.decoderTexteSouple("taille");
    r.maturite = l.decoderTexteSouple("maturite");
    r.douleurs = l.decoderListeTextes("douleurs");
    r.objectifs = l.decoderListeTextes("objectifs");
    r.declencheurs = l.decoderListeTextes("declencheurs");
    r.criteres = l.decoderListeTextes("criteres");
    r.qualification = l.decoderListeSouple<ItemQualification>("qualification");
    r.qualification.removeIf([](const ItemQualification &i) { return i.nom.trimmed().isEmpty(); });
    r.creeLe = l.decoderTexteSouple("creeLe");
    r.majLe = l.decoderTexteSouple("majLe");
    r.pitch = l.souple<PitchProfil>("pitch");
    if (r.pitch && r.pitch->estVide())
        r.pitch.reset();
    r.offreId = l.decoderTexteOptionnel("offreId");
    return r;
}

void ProfilClient::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("nom", nom);
    e.champ("typeVente", typeVente);
    e.champ("role", role);
    e.champ("secteur", secteur);
    e.champ("taille", taille);
    e.champ("maturite", maturite);
    e.champ("douleurs", douleurs);
    e.champ("objectifs", objectifs);
    e.champ("declencheurs", declencheurs);
    e.champ("criteres", criteres);
    e.champ("qualification", qualification);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("pitch", pitch);
    e.champ("offreId", offreId);
    e.finObjet();
}
