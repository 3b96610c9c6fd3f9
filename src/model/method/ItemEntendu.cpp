#include "model/method/ItemEntendu.h"

#include "ground/ChampsJSON.h"

#include "ground/EcrivainJSON.h"

namespace {
constexpr std::array champsItemEntendu{
    champ<&ItemEntendu::item>("item"),
    champ<&ItemEntendu::nom>("nom"),
    champ<&ItemEntendu::valeur>("valeur"),
    champ<&ItemEntendu::preuve>("preuve"),
};
} // namespace

std::optional<ItemEntendu> ItemEntendu::depuisJSON(const NoeudJSON &v)
{
    std::optional<ItemEntendu> i = lireEnregistrement(v, champsItemEntendu);
    if (i && i->item.isEmpty()) {
        // Only a JSON text is taken under the older key.
        const NoeudJSON *ancien = LecteurJSON(v).trouver("itemId");
        if (ancien && ancien->IsString())
            i->item = texteDe(*ancien);
    }
    return i;
}

void ItemEntendu::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsItemEntendu);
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

