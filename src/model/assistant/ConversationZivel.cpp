#include "model/assistant/ConversationZivel.h"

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

std::optional<ConversationZivel> ConversationZivel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ConversationZivel r;
    r.id = l.decoderTexteSouple("id");
    r.titre = l.decoderTexteSouple("titre");
    r.mode = l.decoderTexteSouple("mode") == QLatin1String("appel") ? QStringLiteral("appel")
                                                                    : QStringLiteral("page");
    r.creeLe = l.decoderTexteSouple("creeLe");
    r.majLe = l.decoderTexteSouple("majLe");
    r.messages = listeDeTextesJSON(l.trouver("messages")).value_or(QStringList());
    r.affichage = l.decoderListeSouple<ElementZivel>("affichage");
    r.aujourdhui = l.decoderTexteOptionnel("aujourdhui");
    r.memoire = listeDeChaines(l.trouver("memoire"));
    r.appelId = l.decoderTexteOptionnel("appelId");
    r.enAttente = listeDeTextesJSON(l.trouver("enAttente"));
    r.notesApp = listeDeChaines(l.trouver("notesApp"));
    r.offreId = l.decoderTexteOptionnel("offreId");
    return r;
}

void ConversationZivel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("titre", titre);
    e.champ("mode", mode);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("messages", messages);
    e.champ("affichage", affichage);
    e.champ("aujourdhui", aujourdhui);
    e.champ("memoire", memoire);
    e.champ("appelId", appelId);
    e.champ("enAttente", enAttente);
    e.champ("notesApp", notesApp);
    e.champ("offreId", offreId);
    e.finObjet();
}
