#include "model/settings/ConfigurationDepart.h"

std::optional<FrameworkVente> ConfigurationDepart::frameworkEquipe() const
{
    for (const FrameworkVente &f : frameworks) {
        if (f.id == frameworkEquipeId)
            return f;
    }
    return std::nullopt;
}

std::optional<ConfigurationDepart> ConfigurationDepart::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ConfigurationDepart r;
    r.date = l.decoderTexteSouple("date");
    r.frameworks = l.decoderListeSouple<FrameworkVente>("frameworks");
    r.frameworks.removeIf([](const FrameworkVente &f) { return f.id.isEmpty(); });
    r.frameworkEquipeId = l.decoderTexteSouple("frameworkEquipeId");
    r.methode = l.decoderTexteSouple("methode", r.methode);
    r.idsConnus = l.decoderListeTextes("idsConnus");
    r.revoir = l.decoderBooleenSouple("revoir", false);
    return r;
}

void ConfigurationDepart::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("date", date);
    e.champ("frameworks", frameworks);
    e.champ("frameworkEquipeId", frameworkEquipeId);
    e.champ("methode", methode);
    e.champ("idsConnus", idsConnus);
    e.champ("revoir", revoir);
    e.finObjet();
}
