#include "store/workspaces/RegistreEspaces.h"

#include "ground/DocumentJSON.h"

#include <algorithm>

std::optional<RegistreEspaces> RegistreEspaces::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    RegistreEspaces r;
    r.version = l.decoderEntierSouple("version").value_or(1);
    r.actif = l.decoderTexteOptionnel("actif");
    r.espaces = l.decoderListeSouple<EspaceConnu>("espaces");
    r.espaces.removeIf([](const EspaceConnu &e) { return e.id.isEmpty(); });
    if (r.actif && std::none_of(r.espaces.cbegin(), r.espaces.cend(), [&](const EspaceConnu &e) { return e.id == *r.actif; }))
        r.actif.reset();
    return r;
}

void RegistreEspaces::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("version", version);
    e.champ("actif", actif);
    e.champ("espaces", espaces);
    e.finObjet();
}

std::optional<RegistreEspaces> RegistreEspaces::lire(QByteArrayView octets)
{
    return lireJSON<RegistreEspaces>(octets);
}

QByteArray RegistreEspaces::octetsFichier() const
{
    const std::optional<std::string> compact = ecrireJSON(*this);
    if (!compact)
        return QByteArray();
    return reformaterJSON(*compact, true).value_or(QByteArray());
}
