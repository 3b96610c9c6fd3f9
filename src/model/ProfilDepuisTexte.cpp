#include "model/ProfilDepuisTexte.h"

#include "ground/ChampsJSON.h"

ProfilDepuisTexte ProfilDepuisTexte::vide()
{
    // The empty records are what their readers give for an empty object
    // (a customer profile is "B2B" by default, for instance).
    static const ProfilDepuisTexte valeur = [] {
        const rapidjson::Value objetVide(rapidjson::kObjectType);
        ProfilDepuisTexte p;
        p.entreprise = *Entreprise::depuisJSON(objetVide);
        p.profilClient = *ProfilClient::depuisJSON(objetVide);
        return p;
    }();
    return valeur;
}

namespace {
// An absent or unreadable part is the empty profile's.
constexpr std::array champsProfilDepuisTexte{
    champ<&ProfilDepuisTexte::entreprise>("entreprise",
        [](ProfilDepuisTexte &r, const LecteurJSON &l, std::string_view cle) {
            r.entreprise = l.souple<Entreprise>(cle).value_or(ProfilDepuisTexte::vide().entreprise);
        }),
    champ<&ProfilDepuisTexte::profilClient>("profilClient",
        [](ProfilDepuisTexte &r, const LecteurJSON &l, std::string_view cle) {
            r.profilClient = l.souple<ProfilClient>(cle).value_or(ProfilDepuisTexte::vide().profilClient);
        }),
};
} // namespace

std::optional<ProfilDepuisTexte> ProfilDepuisTexte::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsProfilDepuisTexte);
}

void ProfilDepuisTexte::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsProfilDepuisTexte);
}

namespace {
constexpr std::array champsReponsesObjections{
    champ<&ReponsesObjections::objections>("objections"),
};
} // namespace

std::optional<ReponsesObjections> ReponsesObjections::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReponsesObjections);
}

void ReponsesObjections::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReponsesObjections);
}

