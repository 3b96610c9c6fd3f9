#include "model/ObjectionLib.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsObjectionLib{
    champ<&ObjectionLib::id>("id"),
    champ<&ObjectionLib::categorie>("categorie"),
    champ<&ObjectionLib::libelle>("libelle"),
    champ<&ObjectionLib::reponse>("reponse"),
    champ<&ObjectionLib::autresReponses>("autresReponses",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            for (const QString &reponse : l.decoderListeTextes(cle)) {
                const QString rognee = reponse.trimmed();
                if (!rognee.isEmpty())
                    r.autresReponses.append(rognee);
            }
        }),
    champ<&ObjectionLib::creeLe>("creeLe"),
    champ<&ObjectionLib::majLe>("majLe"),
    champ<&ObjectionLib::offreId>("offreId"),
};
} // namespace

std::optional<ObjectionLib> ObjectionLib::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsObjectionLib);
}

void ObjectionLib::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsObjectionLib);
}

