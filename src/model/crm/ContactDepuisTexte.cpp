#include "model/crm/ContactDepuisTexte.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsContactDepuisTexte{
    champ<&ContactDepuisTexte::prenom>("prenom"),
    champ<&ContactDepuisTexte::nom>("nom"),
    champ<&ContactDepuisTexte::poste>("poste"),
    champ<&ContactDepuisTexte::societe>("societe"),
    champ<&ContactDepuisTexte::email>("email"),
    champ<&ContactDepuisTexte::telephone>("telephone"),
};
} // namespace

std::optional<ContactDepuisTexte> ContactDepuisTexte::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsContactDepuisTexte);
}

void ContactDepuisTexte::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsContactDepuisTexte);
}

