#include "model/call/ParticipantReunion.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsParticipantReunion{
    champ<&ParticipantReunion::genre>("genre",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // Anything but a team member is a contact.
            r.genre = l.decoderTexteSouple(cle) == QLatin1String("equipe") ? QStringLiteral("equipe")
                                                                               : QStringLiteral("contact");
        }),
    champ<&ParticipantReunion::refId>("refId"),
    champ<&ParticipantReunion::nom>("nom"),
};
} // namespace

std::optional<ParticipantReunion> ParticipantReunion::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsParticipantReunion);
}

void ParticipantReunion::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsParticipantReunion);
}

