#include "model/assistant/ElementZivel.h"

#include <array>

namespace {
constexpr std::array<const char *, 7> textesGenres = {
    "question", "reponse", "outil", "navigation", "proposition", "memoire", "erreur"};
}

QString ElementZivel::texteGenre(Genre g)
{
    return QString::fromLatin1(textesGenres[size_t(g)]);
}

ElementZivel::Genre ElementZivel::genreDepuisTexte(const QString &t)
{
    for (size_t i = 0; i < textesGenres.size(); ++i) {
        if (t == QLatin1String(textesGenres[i]))
            return Genre(i);
    }
    return Genre::reponse;
}

std::optional<ElementZivel> ElementZivel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ElementZivel r;
    r.id = l.decoderTexteSouple("id");
    r.genre = genreDepuisTexte(l.decoderTexteSouple("genre"));
    r.texte = l.decoderTexteSouple("texte");
    r.le = l.decoderTexteSouple("le");
    r.outil = l.decoderTexteOptionnel("outil");
    r.enCours = l.decoderBooleenStrict("enCours");
    r.ecran = l.decoderTexteOptionnel("ecran");
    r.cible = l.decoderTexteOptionnel("cible");
    if (const NoeudJSON *p = l.trouver("proposition"))
        r.proposition = JSONValeur::depuisJSON(*p);
    r.toolUseId = l.decoderTexteOptionnel("toolUseId");
    r.statut = l.decoderTexteOptionnel("statut");
    r.choix = l.decoderTexteOptionnel("choix");
    if (const NoeudJSON *a = l.trouver("annulation"))
        r.annulation = JSONValeur::depuisJSON(*a);
    r.detail = l.decoderTexteOptionnel("detail");
    r.tMs = l.decoderEntierSouple("tMs");
    return r;
}

void ElementZivel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("genre", texteGenre(genre));
    e.champ("texte", texte);
    e.champ("le", le);
    e.champ("outil", outil);
    e.champ("enCours", enCours);
    e.champ("ecran", ecran);
    e.champ("cible", cible);
    e.champ("proposition", proposition);
    e.champ("toolUseId", toolUseId);
    e.champ("statut", statut);
    e.champ("choix", choix);
    e.champ("annulation", annulation);
    e.champ("detail", detail);
    e.champ("tMs", tMs);
    e.finObjet();
}
