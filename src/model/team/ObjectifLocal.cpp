#include "model/team/ObjectifLocal.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsObjectifLocal{
    champ<&ObjectifLocal::id>("id"),
    champ<&ObjectifLocal::type>("type", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.type = l.decoderTexteSouple(cle, r.type); }),
    champ<&ObjectifLocal::cible>("cible", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.cible = l.decoderNombreSouple(cle).value_or(r.cible); }),
    champ<&ObjectifLocal::competence>("competence"),
    champ<&ObjectifLocal::actif>("actif"),
    champ<&ObjectifLocal::creeLe>("creeLe"),
    champ<&ObjectifLocal::majLe>("majLe"),
};
} // namespace

std::optional<ObjectifLocal> ObjectifLocal::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsObjectifLocal);
}

void ObjectifLocal::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsObjectifLocal);
}

