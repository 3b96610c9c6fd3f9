// The content migrations: the earlier built-in contents of the sales method,
// the rewrite of the active method, and the one-time removal of the
// notifications of earlier versions.

#include "store/MigrationsContenu.h"
#include "store/Store.h"

#include "model/method/ContenuBilingue.h"
#include "model/method/ModeleCycle.h"
#include "model/method/ModeleDeroule.h"
#include "model/method/ReferentielVente.h"
#include "ground/DocumentJSON.h"
#include "ground/Preferences.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <memory>

namespace migrationsContenu {

namespace {

// ---- Reading the earlier contents ----

// The records of an array, each written back to JSON text and read with the
// tolerant decoding of the records; what does not read is skipped.
template<typename T>
QList<T> lireListe(const std::optional<JSONValeur> &tableau)
{
    QList<T> liste;
    const std::optional<JSONValeur::Tableau> elements = tableau ? tableau->elements() : std::nullopt;
    for (const JSONValeur &e : elements.value_or(JSONValeur::Tableau())) {
        if (std::optional<T> r = lireJSON<T>(e.donneesJSON()))
            liste.append(std::move(*r));
    }
    return liste;
}

// The elements of an array under `cle` that are objects with a text "id",
// handed with that id; a later element of the same id replaces an earlier one.
template<typename F>
void pourChaqueElementNomme(const JSONValeur &objet, const QString &cle, F &&lire)
{
    const std::optional<JSONValeur> tableau = objet.valeur(cle);
    const std::optional<JSONValeur::Tableau> elements = tableau ? tableau->elements() : std::nullopt;
    for (const JSONValeur &e : elements.value_or(JSONValeur::Tableau())) {
        const std::optional<JSONValeur> id = e.valeur(QStringLiteral("id"));
        if (e.entrees() && id && id->texteBrut())
            lire(*id->texteBrut(), e);
    }
}

// The tables follow the shared reference data: read once from the data it
// was built with. That data is itself read once per process; only tests
// install another, and the tables are then read again from it.
std::shared_ptr<const TablesAnciennes> tablesPartagees()
{
    static QMutex verrou;
    static std::weak_ptr<const ReferentielVente> source;
    static std::shared_ptr<const TablesAnciennes> tables;
    const std::shared_ptr<const ReferentielVente> ref = ReferentielVente::partage();
    QMutexLocker garde(&verrou);
    if (!tables || source.lock() != ref) {
        tables = std::make_shared<const TablesAnciennes>(TablesAnciennes::depuisDonnees(ref->donnees()));
        source = ref;
    }
    return tables;
}

// ---- Comparing with the built-in contents ----

bool memesEtapes(const QList<EtapeFramework> &stockees, const QList<EtapeFramework> &references,
                 bool poidsEtPhases)
{
    if (stockees.size() != references.size())
        return false;
    for (qsizetype i = 0; i < stockees.size(); ++i) {
        const EtapeFramework &s = stockees.at(i);
        const EtapeFramework &r = references.at(i);
        if (!etapesEquivalentes(s, r) || (poidsEtPhases && (s.poids != r.poids || s.phase != r.phase)))
            return false;
    }
    return true;
}

bool faitDeContenuIntegre(const QList<EtapeFramework> &temps)
{
    const QList<EtapeFramework> &integrees = etapesIntegrees();
    return !temps.isEmpty() && std::all_of(temps.cbegin(), temps.cend(), [&](const EtapeFramework &e) {
        return std::any_of(integrees.cbegin(), integrees.cend(),
                           [&](const EtapeFramework &m) { return etapesEquivalentes(e, m); });
    });
}

// The current flow in place of a stored one. The stored flow's objective,
// key sentence, starting grid and demo are the user's choices, not built-in
// texts (no template carries them): they stay where the template gives none.
DerouleAppel remplacant(const DerouleAppel &stocke, DerouleAppel actuel)
{
    if (actuel.objectif.isEmpty())
        actuel.objectif = stocke.objectif;
    if (actuel.phraseCle.isEmpty())
        actuel.phraseCle = stocke.phraseCle;
    if (actuel.depart.isEmpty())
        actuel.depart = stocke.depart;
    actuel.demo = actuel.demo || stocke.demo;
    return actuel;
}

const ItemQualification *itemDeMemeId(const QList<ItemQualification> &items, const QString &id)
{
    const auto it = std::find_if(items.cbegin(), items.cend(), [&](const ItemQualification &i) { return i.id == id; });
    return it == items.cend() ? nullptr : &*it;
}

// The item as it is once its earlier sentences are reworded.
bool memeItem(const ItemQualification &a, const ItemQualification &b)
{
    return contenuBilingue::reecrireQuestionsItem(a) == contenuBilingue::reecrireQuestionsItem(b);
}

std::optional<EtapeFramework> etapeDuModeleCycle(const QString &modele, const QString &etape, bool anglais)
{
    for (const ModeleCycle &m : anglais ? ModeleCycle::modelesEN() : ModeleCycle::modelesFR()) {
        if (m.id != modele)
            continue;
        for (const EtapeFramework &e : m.etapes) {
            if (e.id == etape)
                return e;
        }
    }
    return std::nullopt;
}

// A cycle stage still equal to an earlier built-in one takes the current
// stage of its template, with the weight, call types and phase it was given.
EtapeFramework migrerEtapeCycle(const EtapeFramework &s, bool anglais)
{
    for (const auto &[modele, ancienne] : ModeleCycle::anciennesEtapes()) {
        if (ancienne.id != s.id || !etapesEquivalentes(s, ancienne))
            continue;
        std::optional<EtapeFramework> actuelle = etapeDuModeleCycle(modele, s.id, anglais);
        if (!actuelle)
            return s;
        actuelle->poids = s.poids;
        actuelle->typesAppel = s.typesAppel;
        actuelle->phase = s.phase;
        return *actuelle;
    }
    return s;
}

} // namespace

TablesAnciennes TablesAnciennes::depuisDonnees(const JSONValeur &donnees)
{
    TablesAnciennes t;
    const std::optional<JSONValeur> contenus = donnees.valeur(QStringLiteral("CONTENUS_13_OCTOBRE"));
    if (!contenus || !contenus->entrees())
        return t;
    pourChaqueElementNomme(*contenus, QStringLiteral("MODELES_DEROULE"), [&](const QString &id, const JSONValeur &m) {
        QHash<QString, QList<EtapeFramework>> types;
        const std::optional<JSONValeur> v = m.valeur(QStringLiteral("types"));
        if (v && v->entrees()) {
            for (auto it = v->entrees()->cbegin(); it != v->entrees()->cend(); ++it)
                types.insert(it.key(), lireListe<EtapeFramework>(it.value()));
        }
        t.deroules.insert(id, std::move(types));
    });
    pourChaqueElementNomme(*contenus, QStringLiteral("GRILLES_QUALIFICATION"),
                           [&](const QString &id, const JSONValeur &g) {
                               t.grilles.insert(id, lireListe<ItemQualification>(g.valeur(QStringLiteral("items"))));
                           });
    return t;
}

AnciensDeroules anciensDeroules()
{
    return tablesPartagees()->deroules;
}

AnciennesGrilles anciennesGrilles()
{
    return tablesPartagees()->grilles;
}

bool etapesEquivalentes(const EtapeFramework &stockee, const EtapeFramework &reference)
{
    return contenuBilingue::correspond(stockee, reference);
}

std::optional<DerouleAppel> migrerDeroule(const DerouleAppel &d)
{
    if (!ModeleDeroule::modele(d.modele)) {
        // Flows kept from a method of before the call-flow templates.
        if (d.modele != QLatin1String("conserve") && d.modele != QLatin1String("maison"))
            return std::nullopt;
        if (!faitDeContenuIntegre(d.temps))
            return std::nullopt;
        return remplacant(d, ModeleDeroule::deroule(QStringLiteral("simple"), d.type));
    }
    const QList<EtapeFramework> anciennes = tablesPartagees()->deroules.value(d.modele).value(d.type);
    if (anciennes.isEmpty() || !memesEtapes(d.temps, anciennes, true))
        return std::nullopt;
    const DerouleAppel actuel = ModeleDeroule::deroule(d.modele, d.type);
    if (actuel.modele == d.modele && memesEtapes(d.temps, actuel.temps, true))
        return std::nullopt;
    return remplacant(d, actuel);
}

std::optional<GrilleQualification> migrerGrille(const std::optional<GrilleQualification> &grille)
{
    if (!grille || grille->items.isEmpty())
        return std::nullopt;
    const auto tables = tablesPartagees();
    const auto anciens = tables->grilles.constFind(grille->methode);
    if (anciens == tables->grilles.cend())
        return std::nullopt;
    const std::optional<GrilleQualification> integree = GrilleQualification::modele(grille->methode);
    if (!integree)
        return std::nullopt;
    GrilleQualification resultat = *grille;
    bool change = false;
    for (ItemQualification &item : resultat.items) {
        const bool inchange = std::any_of(anciens->cbegin(), anciens->cend(),
                                          [&](const ItemQualification &a) { return memeItem(item, a); });
        if (!inchange)
            continue;
        const ItemQualification *actuel = itemDeMemeId(integree->items, item.id);
        if (actuel && *actuel != item) {
            item = *actuel;
            change = true;
        }
    }
    return change ? std::optional(resultat) : std::nullopt;
}

FrameworkVente reecrireFramework(const FrameworkVente &framework, bool anglais)
{
    FrameworkVente f = framework;
    for (DerouleAppel &d : f.deroules) {
        if (std::optional<DerouleAppel> m = migrerDeroule(d))
            d = std::move(*m);
    }
    for (EtapeFramework &e : f.etapes)
        e = migrerEtapeCycle(e, anglais);
    if (f.qualification) {
        const std::optional<GrilleQualification> normalisee =
            GrilleQualification::remplacerMethodeRetiree(f.qualification);
        if (normalisee && *normalisee != *f.qualification)
            f.qualification = normalisee;
    }
    if (std::optional<GrilleQualification> g = migrerGrille(f.qualification))
        f.qualification = std::move(g);
    return contenuBilingue::traduireFramework(f, anglais);
}

QString identifiantApplication()
{
    const QString domaine = QCoreApplication::organizationDomain();
    const QString nom = QCoreApplication::applicationName();
    if (domaine.isEmpty() || nom.isEmpty())
        return {};
    QStringList parties = domaine.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    std::reverse(parties.begin(), parties.end());
    parties.append(nom.toLower());
    return parties.join(QLatin1Char('.'));
}

void retirerAnciennesNotifications(Preferences &preferences, const QString &identifiant)
{
    if (preferences.booleen(cleMigrationNotifications) || identifiant.isEmpty())
        return;
    // Noted before the removal is asked for: the removal is not retried.
    preferences.definir(cleMigrationNotifications, true);
    // Nothing to remove here. The requests of earlier versions were scheduled
    // with the user-notification centre of the other desktop system those
    // versions ran on; on Linux no earlier version ever left a pending
    // request, and notifications already shown belong to the desktop's
    // notification server, which expires them itself.
}

} // namespace migrationsContenu

std::optional<QString> Store::reecrirePhrasesFramework(bool droits)
{
    if (!droits || !m_etat.reglages.onboarde)
        return std::nullopt;
    const std::optional<FrameworkVente> actif = frameworkActif();
    if (!actif || actif->deroules.isEmpty())
        return std::nullopt;
    const FrameworkVente reecrit = migrationsContenu::reecrireFramework(*actif, anglais());
    const auto stocke = std::find_if(m_etat.frameworks.cbegin(), m_etat.frameworks.cend(),
                                     [&](const FrameworkVente &f) { return f.id == actif->id; });
    const FrameworkVente &reference = stocke == m_etat.frameworks.cend() ? *actif : *stocke;
    if (reecrit == reference)
        return std::nullopt;
    return enregistrerFramework(reecrit).id;
}
