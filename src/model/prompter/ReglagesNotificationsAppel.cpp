#include "model/prompter/ReglagesNotificationsAppel.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsReglagesNotificationsAppel{
    champ<&ReglagesNotificationsAppel::tempsParole>("tempsParole"),
    champ<&ReglagesNotificationsAppel::qualification>("qualification"),
    champ<&ReglagesNotificationsAppel::prochaineEtape>("prochaineEtape"),
    champ<&ReglagesNotificationsAppel::questionOubliee>("questionOubliee"),
    champ<&ReglagesNotificationsAppel::conseilsIA>("conseilsIA"),
    champ<&ReglagesNotificationsAppel::ressources>("ressources"),
};
} // namespace

std::optional<ReglagesNotificationsAppel> ReglagesNotificationsAppel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReglagesNotificationsAppel);
}

void ReglagesNotificationsAppel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReglagesNotificationsAppel);
}

