#include "model/cloud/MonCompte.h"

std::optional<MonCompte::Transcription> MonCompte::Transcription::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    Transcription t;
    const auto membre = v.FindMember("moteur");
    if (membre != v.MemberEnd() && !membre->value.IsNull()) {
        if (!membre->value.IsString())
            return std::nullopt;
        t.service = texteDe(membre->value);
    }
    return t;
}

void MonCompte::Transcription::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("moteur", service);
    e.finObjet();
}
