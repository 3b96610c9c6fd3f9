#include "model/crm/RegistreContact.h"

#include "ground/ChampsJSON.h"

std::optional<QString> RegistreContact::registreValide(const std::optional<QString> &texte)
{
    if (texte == QLatin1StringView("tu") || texte == QLatin1StringView("vous"))
        return texte;
    return std::nullopt;
}

namespace {
constexpr std::array champsRegistreContact{
    champ<&RegistreContact::valeur>("valeur", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.valeur = RegistreContact::registreValide(l.decoderTexteOptionnel(cle)); }),
    champ<&RegistreContact::confiance>("confiance"),
    champ<&RegistreContact::le>("le"),
    champ<&RegistreContact::appelId>("appelId"),
    champ<&RegistreContact::force>("force", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.force = RegistreContact::registreValide(l.decoderTexteOptionnel(cle)); }),
};
} // namespace

std::optional<RegistreContact> RegistreContact::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsRegistreContact);
}

void RegistreContact::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsRegistreContact);
}

