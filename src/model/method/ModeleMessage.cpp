#include "model/method/ModeleMessage.h"

#include "ground/EmpreinteDJB2.h"
#include "ground/ValeurPermise.h"

std::optional<ModeleMessage> ModeleMessage::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ModeleMessage m;
    m.id = l.decoderTexteSouple("id");
    m.canal = valeurPermise(l.decoderTexteSouple("canal"), {QLatin1String("email")}, m.canal);
    m.titre = l.decoderTexteSouple("titre");
    m.objet = l.decoderTexteSouple("objet");
    m.message = l.decoderTexteSouple("message");
    if (m.id.isEmpty())
        m.id = QStringLiteral("md_") + empreinteDJB2(m.canal + m.message);
    return m;
}

void ModeleMessage::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("canal", canal);
    e.champ("titre", titre);
    e.champ("objet", objet);
    e.champ("message", message);
    e.finObjet();
}
