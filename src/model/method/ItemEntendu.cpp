#include "model/method/ItemEntendu.h"

#include "ground/EcrivainJSON.h"

std::optional<ItemEntendu> ItemEntendu::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ItemEntendu i;
    i.item = l.decoderTexteSouple("item");
    i.nom = l.decoderTexteSouple("nom");
    i.valeur = l.decoderTexteSouple("valeur");
    i.preuve = l.decoderTexteSouple("preuve");
    if (i.item.isEmpty()) {
        // Only a JSON text is taken under the older key.
        const NoeudJSON *ancien = l.trouver("itemId");
        if (ancien && ancien->IsString())
            i.item = texteDe(*ancien);
    }
    return i;
}

void ItemEntendu::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("item", item);
    e.champ("nom", nom);
    e.champ("valeur", valeur);
    e.champ("preuve", preuve);
    e.finObjet();
}

std::optional<QualificationEntendue> QualificationEntendue::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    QualificationEntendue q;
    q.champ = l.decoderTexteSouple("champ");
    q.valeur = l.decoderTexteSouple("valeur");
    q.extrait = l.decoderTexteSouple("extrait");
    return q;
}

void QualificationEntendue::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("champ", champ);
    e.champ("valeur", valeur);
    e.champ("extrait", extrait);
    e.finObjet();
}
