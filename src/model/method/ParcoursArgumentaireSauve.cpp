#include "model/method/ParcoursArgumentaireSauve.h"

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

std::optional<ApplicationPartie> ApplicationPartie::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ApplicationPartie r;
    r.statut = l.decoderTexteSouple("statut");
    r.le = l.decoderTexteSouple("le");
    r.annulation = valeurJSON(l, "annulation");
    return r;
}

void ApplicationPartie::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("statut", statut);
    e.champ("le", le);
    e.champ("annulation", annulation);
    e.finObjet();
}

std::optional<ManqueArgumentaire> ManqueArgumentaire::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ManqueArgumentaire r;
    r.id = l.decoderTexteSouple("id");
    r.partie = l.decoderTexteSouple("partie");
    r.cible = l.decoderTexteSouple("cible");
    r.libelle = l.decoderTexteSouple("libelle");
    r.completable = l.decoderBooleenSouple("completable", false);
    return r;
}

void ManqueArgumentaire::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("partie", partie);
    e.champ("cible", cible);
    e.champ("libelle", libelle);
    e.champ("completable", completable);
    e.finObjet();
}

std::optional<ParcoursArgumentaireSauve> ParcoursArgumentaireSauve::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ParcoursArgumentaireSauve r;
    r.id = l.decoderTexteSouple("id");
    r.creeLe = l.decoderTexteSouple("creeLe");
    r.majLe = l.decoderTexteSouple("majLe");
    r.mode = l.decoderTexteSouple("mode");
    r.partie = l.decoderTexteSouple("partie");
    r.focus = l.decoderTexteSouple("focus");
    r.etape = l.decoderTexteSouple("etape", r.etape);
    r.sources = l.decoderListeTextes("sources");
    r.caracteres = l.decoderEntierSouple("caracteres").value_or(0);
    r.reponses = table<QString>(l.trouver("reponses"), lireTexteSouple);
    r.passees = l.decoderListeTextes("passees");
    r.propositions = table<QStringList>(l.trouver("propositions"), [](const NoeudJSON &e) {
        return std::optional<QStringList>(lireListeTextes(e));
    });
    r.question = l.decoderEntierSouple("question").value_or(0);
    r.argumentaire = valeurJSON(l, "argumentaire");
    r.manques = l.decoderListeSouple<ManqueArgumentaire>("manques");
    r.retouches = l.decoderListeTextes("retouches");
    r.applications = table<ApplicationPartie>(l.trouver("applications"), &ApplicationPartie::depuisJSON);
    r.jetons = l.decoderNombreSouple("jetons").value_or(0);
    r.demandes = l.decoderEntierSouple("demandes").value_or(0);
    r.demo = l.decoderBooleenSouple("demo", false);
    r.typesAppel = l.decoderListeTextes("typesAppel");
    r.automatique = l.decoderBooleenSouple("auto", false);
    r.depuisAppels = l.decoderBooleenSouple("depuisAppels", false);
    r.precisions = valeurJSON(l, "precisions");
    r.reponsesPrecisions = table<qint64>(l.trouver("reponsesPrecisions"), [](const NoeudJSON &e) {
        return entierDepuisNombre(lireNombreSouple(e));
    });
    r.grilleImportee = valeurJSON(l, "grilleImportee");
    r.decisions = valeurJSON(l, "decisions");
    return r;
}

void ParcoursArgumentaireSauve::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("creeLe", creeLe);
    e.champ("majLe", majLe);
    e.champ("mode", mode);
    e.champ("partie", partie);
    e.champ("focus", focus);
    e.champ("etape", etape);
    e.champ("sources", sources);
    e.champ("caracteres", caracteres);
    e.champ("reponses", reponses);
    e.champ("passees", passees);
    e.champ("propositions", propositions);
    e.champ("question", question);
    e.champ("argumentaire", argumentaire);
    e.champ("manques", manques);
    e.champ("retouches", retouches);
    e.champ("applications", applications);
    e.champ("jetons", jetons);
    e.champ("demandes", demandes);
    e.champ("demo", demo);
    e.champ("typesAppel", typesAppel);
    e.champ("auto", automatique);
    e.champ("depuisAppels", depuisAppels);
    e.champ("precisions", precisions);
    e.champ("reponsesPrecisions", reponsesPrecisions);
    e.champ("grilleImportee", grilleImportee);
    e.champ("decisions", decisions);
    e.finObjet();
}
