#include "model/call/ParticipantReunion.h"

std::optional<ParticipantReunion> ParticipantReunion::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ParticipantReunion p;
    // Anything but a team member is a contact.
    p.genre = l.decoderTexteSouple("genre") == QLatin1String("equipe") ? QStringLiteral("equipe")
                                                                       : QStringLiteral("contact");
    p.refId = l.decoderTexteSouple("refId");
    p.nom = l.decoderTexteSouple("nom");
    return p;
}

void ParticipantReunion::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("genre", genre);
    e.champ("refId", refId);
    e.champ("nom", nom);
    e.finObjet();
}
