#include "model/method/ParcoursArgumentaireSauve.h"

#include "ground/ChampsJSON.h"

namespace {

std::optional<JSONValeur> valeurJSON(const LecteurJSON &l, std::string_view cle)
{
    const NoeudJSON *v = l.trouver(cle);
    return v ? JSONValeur::depuisJSON(*v) : std::nullopt;
}

// A map read entry by entry: an entry whose value does not read is dropped.
template<typename T, typename Lire>
QMap<QString, T> table(const NoeudJSON *v, Lire lire)
{
    QMap<QString, T> resultat;
    if (!v || !v->IsObject())
        return resultat;
    for (auto it = v->MemberBegin(); it != v->MemberEnd(); ++it) {
        if (std::optional<T> valeur = lire(it->value))
            resultat.insert(texteDe(it->name), std::move(*valeur));
    }
    return resultat;
}

} // namespace

namespace {
constexpr std::array champsApplicationPartie{
    champ<&ApplicationPartie::statut>("statut"),
    champ<&ApplicationPartie::le>("le"),
    champ<&ApplicationPartie::annulation>("annulation", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.annulation = valeurJSON(l, cle); }),
};
} // namespace

std::optional<ApplicationPartie> ApplicationPartie::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsApplicationPartie);
}

void ApplicationPartie::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsApplicationPartie);
}

namespace {
constexpr std::array champsManqueArgumentaire{
    champ<&ManqueArgumentaire::id>("id"),
    champ<&ManqueArgumentaire::partie>("partie"),
    champ<&ManqueArgumentaire::cible>("cible"),
    champ<&ManqueArgumentaire::libelle>("libelle"),
    champ<&ManqueArgumentaire::completable>("completable"),
};
} // namespace

std::optional<ManqueArgumentaire> ManqueArgumentaire::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsManqueArgumentaire);
}

void ManqueArgumentaire::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsManqueArgumentaire);
}

namespace {
constexpr std::array champsParcoursArgumentaireSauve{
    champ<&ParcoursArgumentaireSauve::id>("id"),
    champ<&ParcoursArgumentaireSauve::creeLe>("creeLe"),
    champ<&ParcoursArgumentaireSauve::majLe>("majLe"),
    champ<&ParcoursArgumentaireSauve::mode>("mode"),
    champ<&ParcoursArgumentaireSauve::partie>("partie"),
    champ<&ParcoursArgumentaireSauve::focus>("focus"),
    champ<&ParcoursArgumentaireSauve::etape>("etape", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.etape = l.decoderTexteSouple(cle, r.etape); }),
    champ<&ParcoursArgumentaireSauve::sources>("sources"),
    champ<&ParcoursArgumentaireSauve::caracteres>("caracteres"),
    champ<&ParcoursArgumentaireSauve::reponses>("reponses", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.reponses = table<QString>(l.trouver(cle), lireTexteSouple); }),
    champ<&ParcoursArgumentaireSauve::passees>("passees"),
    champ<&ParcoursArgumentaireSauve::propositions>("propositions", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.propositions = table<QStringList>(l.trouver(cle), [](const NoeudJSON &e) {
    return std::optional<QStringList>(lireListeTextes(e));
}); }),
    champ<&ParcoursArgumentaireSauve::question>("question"),
    champ<&ParcoursArgumentaireSauve::argumentaire>("argumentaire", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.argumentaire = valeurJSON(l, cle); }),
    champ<&ParcoursArgumentaireSauve::manques>("manques"),
    champ<&ParcoursArgumentaireSauve::retouches>("retouches"),
    champ<&ParcoursArgumentaireSauve::applications>("applications", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.applications = table<ApplicationPartie>(l.trouver(cle), &ApplicationPartie::depuisJSON); }),
    champ<&ParcoursArgumentaireSauve::jetons>("jetons"),
    champ<&ParcoursArgumentaireSauve::demandes>("demandes"),
    champ<&ParcoursArgumentaireSauve::demo>("demo"),
    champ<&ParcoursArgumentaireSauve::typesAppel>("typesAppel"),
    champ<&ParcoursArgumentaireSauve::automatique>("auto"),
    champ<&ParcoursArgumentaireSauve::depuisAppels>("depuisAppels"),
    champ<&ParcoursArgumentaireSauve::precisions>("precisions", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.precisions = valeurJSON(l, cle); }),
    champ<&ParcoursArgumentaireSauve::reponsesPrecisions>("reponsesPrecisions", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.reponsesPrecisions = table<qint64>(l.trouver(cle), [](const NoeudJSON &e) {
    return entierDepuisNombre(lireNombreSouple(e));
}); }),
    champ<&ParcoursArgumentaireSauve::grilleImportee>("grilleImportee", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.grilleImportee = valeurJSON(l, cle); }),
    champ<&ParcoursArgumentaireSauve::decisions>("decisions", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.decisions = valeurJSON(l, cle); }),
};
} // namespace

std::optional<ParcoursArgumentaireSauve> ParcoursArgumentaireSauve::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsParcoursArgumentaireSauve);
}

void ParcoursArgumentaireSauve::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsParcoursArgumentaireSauve);
}

