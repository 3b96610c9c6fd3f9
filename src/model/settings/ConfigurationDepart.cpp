#include "model/settings/ConfigurationDepart.h"

#include "ground/ChampsJSON.h"

std::optional<FrameworkVente> ConfigurationDepart::frameworkEquipe() const
{
    for (const FrameworkVente &f : frameworks) {
        if (f.id == frameworkEquipeId)
            return f;
    }
    return std::nullopt;
}

namespace {
constexpr std::array champsConfigurationDepart{
    champ<&ConfigurationDepart::date>("date"),
    champ<&ConfigurationDepart::frameworks>("frameworks",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.frameworks = l.decoderListeSouple<FrameworkVente>(cle);
            r.frameworks.removeIf([](const FrameworkVente &f) { return f.id.isEmpty(); });
        }),
    champ<&ConfigurationDepart::frameworkEquipeId>("frameworkEquipeId"),
    champ<&ConfigurationDepart::methode>("methode", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.methode = l.decoderTexteSouple(cle, r.methode); }),
    champ<&ConfigurationDepart::idsConnus>("idsConnus"),
    champ<&ConfigurationDepart::revoir>("revoir"),
};
} // namespace

std::optional<ConfigurationDepart> ConfigurationDepart::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsConfigurationDepart);
}

void ConfigurationDepart::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsConfigurationDepart);
}

