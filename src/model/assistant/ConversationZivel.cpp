#include "model/assistant/ConversationZivel.h"

#include "ground/ChampsJSON.h"

#include "ground/DecodageStrict.h"

namespace {

// A list of strings; nullopt as soon as one element is not a string.
std::optional<QStringList> listeDeChaines(const NoeudJSON *v)
{
    return v ? lireListeChainesStricte(*v) : std::nullopt;
}

// Messages are JSON texts: a list of strings as is, else each element turned
// into its JSON text (an older form stored the objects themselves).
std::optional<QStringList> listeDeTextesJSON(const NoeudJSON *v)
{
    if (std::optional<QStringList> chaines = listeDeChaines(v))
        return chaines;
    if (!v || !v->IsArray())
        return std::nullopt;
    QStringList liste;
    liste.reserve(v->Size());
    for (const auto &e : v->GetArray())
        liste.append(JSONValeur::depuisJSON(e)->texteJSON());
    return liste;
}

} // namespace

namespace {
constexpr std::array champsConversationZivel{
    champ<&ConversationZivel::id>("id"),
    champ<&ConversationZivel::titre>("titre"),
    champ<&ConversationZivel::mode>("mode", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.mode = l.decoderTexteSouple(cle) == QLatin1String("appel") ? QStringLiteral("appel")
                                                                : QStringLiteral("page"); }),
    champ<&ConversationZivel::creeLe>("creeLe"),
    champ<&ConversationZivel::majLe>("majLe"),
    champ<&ConversationZivel::messages>("messages", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.messages = listeDeTextesJSON(l.trouver(cle)).value_or(QStringList()); }),
    champ<&ConversationZivel::affichage>("affichage"),
    champ<&ConversationZivel::aujourdhui>("aujourdhui"),
    champ<&ConversationZivel::memoire>("memoire", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.memoire = listeDeChaines(l.trouver(cle)); }),
    champ<&ConversationZivel::appelId>("appelId"),
    champ<&ConversationZivel::enAttente>("enAttente", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.enAttente = listeDeTextesJSON(l.trouver(cle)); }),
    champ<&ConversationZivel::notesApp>("notesApp", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.notesApp = listeDeChaines(l.trouver(cle)); }),
    champ<&ConversationZivel::offreId>("offreId"),
};
} // namespace

std::optional<ConversationZivel> ConversationZivel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsConversationZivel);
}

void ConversationZivel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsConversationZivel);
}

