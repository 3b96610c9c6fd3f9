#include "model/assistant/ElementZivel.h"

#include "ground/ChampsJSON.h"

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

namespace {
constexpr std::array champsElementZivel{
    champ<&ElementZivel::id>("id"),
    champ<&ElementZivel::genre>("genre",
        [](auto &r, const LecteurJSON &l, std::string_view cle) { r.genre = ElementZivel::genreDepuisTexte(l.decoderTexteSouple(cle)); },
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            e.champ(cle, ElementZivel::texteGenre(r.genre));
        }),
    champ<&ElementZivel::texte>("texte"),
    champ<&ElementZivel::le>("le"),
    champ<&ElementZivel::outil>("outil"),
    champ<&ElementZivel::enCours>("enCours"),
    champ<&ElementZivel::ecran>("ecran"),
    champ<&ElementZivel::cible>("cible"),
    champ<&ElementZivel::proposition>("proposition",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (const NoeudJSON *p = l.trouver(cle))
                r.proposition = JSONValeur::depuisJSON(*p);
        }),
    champ<&ElementZivel::toolUseId>("toolUseId"),
    champ<&ElementZivel::statut>("statut"),
    champ<&ElementZivel::choix>("choix"),
    champ<&ElementZivel::annulation>("annulation",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (const NoeudJSON *a = l.trouver(cle))
                r.annulation = JSONValeur::depuisJSON(*a);
        }),
    champ<&ElementZivel::detail>("detail"),
    champ<&ElementZivel::tMs>("tMs"),
};
} // namespace

std::optional<ElementZivel> ElementZivel::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsElementZivel);
}

void ElementZivel::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsElementZivel);
}

