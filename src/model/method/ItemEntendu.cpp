#include "model/method/ItemEntendu.h"

#include "ground/ChampsJSON.h"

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

namespace {
constexpr std::array champsQualificationEntendue{
    champ<&QualificationEntendue::champ>("champ"),
    champ<&QualificationEntendue::valeur>("valeur"),
    champ<&QualificationEntendue::extrait>("extrait"),
};
} // namespace

std::optional<QualificationEntendue> QualificationEntendue::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsQualificationEntendue);
}

void QualificationEntendue::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsQualificationEntendue);
}

