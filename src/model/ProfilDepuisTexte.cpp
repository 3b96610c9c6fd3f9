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

std::optional<ProfilDepuisTexte> ProfilDepuisTexte::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    const ProfilDepuisTexte defaut = vide();
    ProfilDepuisTexte p;
    p.entreprise = l.souple<Entreprise>("entreprise").value_or(defaut.entreprise);
    p.profilClient = l.souple<ProfilClient>("profilClient").value_or(defaut.profilClient);
    return p;
}

void ProfilDepuisTexte::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("entreprise", entreprise);
    e.champ("profilClient", profilClient);
    e.finObjet();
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

