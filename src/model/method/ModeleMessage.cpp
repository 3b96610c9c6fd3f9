#include "model/method/ModeleMessage.h"

#include "ground/ChampsJSON.h"

#include "ground/EmpreinteDJB2.h"
#include "ground/ValeurPermise.h"

namespace {
constexpr std::array champsModeleMessage{
    champ<&ModeleMessage::id>("id"),
    champ<&ModeleMessage::canal>("canal", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.canal = valeurPermise(l.decoderTexteSouple(cle), {QLatin1String("email")}, r.canal); }),
    champ<&ModeleMessage::titre>("titre"),
    champ<&ModeleMessage::objet>("objet"),
    champ<&ModeleMessage::message>("message"),
};
} // namespace

std::optional<ModeleMessage> ModeleMessage::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    ModeleMessage m;
    lireChamps(m, LecteurJSON(v), champsModeleMessage);
    if (m.id.isEmpty())
        m.id = QStringLiteral("md_") + empreinteDJB2(m.canal + m.message);
    return m;
}

void ModeleMessage::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsModeleMessage);
}

