#pragma once

// The reference catalog: the fixed vocabularies of the application, read once
// per process from the rules script's reference data ("donnees") and decoded
// tolerantly, each table falling back whole to its built-in French or English
// rows when the script gives nothing usable. Script rows and built-in rows are
// never mixed. A failing script never reaches the user here: the catalog
// simply stays on its built-in rows until the next launch.
//
// The shared catalog is built on first use and is read-only afterwards, so it
// may be read from any thread; the script call that builds it always runs on
// the main thread.

#include "engine/EntreesCatalogue.h"
#include "ground/DocumentJSON.h"
#include "ground/JSONValeur.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Moteur;

/// The default model ids of in-call tasks and of analysis tasks.
struct ModelesDefaut
{
    QString live;
    QString analyse;
    bool operator==(const ModelesDefaut &) const = default;
};

class Catalogue
{
public:
    /// Builds every table from the reference data, with the built-in rows in
    /// English when `langue` is "en", in French otherwise.
    Catalogue(const JSONValeur &donnees, const QString &langue);

    /// The shared catalog, built from the shared engine's data on first use.
    static const Catalogue &partage();

    /// The script's reference data: the answer of "donnees", or the JSON null
    /// when the call fails in any way.
    static JSONValeur lireDonnees(Moteur &moteur);

    const JSONValeur &donnees() const { return m_donnees; }

    const QList<TypeAppel> &typesAppel() const { return m_typesAppel; }
    const QList<Etape> &etapes() const { return m_etapes; }
    const QList<Dimension> &dimensions() const { return m_dimensions; }
    const QList<Methode> &methodes() const { return m_methodes; }
    const QList<CategorieObjection> &categoriesObjection() const { return m_categoriesObjection; }
    const QList<CategorieQuestion> &categoriesQuestion() const { return m_categoriesQuestion; }
    const QList<Role> &roles() const { return m_roles; }
    const QList<Style> &styles() const { return m_styles; }
    const QList<Modele> &modeles() const { return m_modeles; }
    const QList<Langue> &langues() const { return m_langues; }
    /// Always the two built-in sources "micro+mac" and "demo".
    const QList<SourceAudio> &sourcesAudio() const { return m_sourcesAudio; }
    const QList<TypeInteraction> &typesInteraction() const { return m_typesInteraction; }
    const QMap<QString, QString> &typeSuggereParEtape() const { return m_typeSuggereParEtape; }
    const QStringList &etapesAnalyse() const { return m_etapesAnalyse; }
    const ModelesDefaut &modelesDefaut() const { return m_modelesDefaut; }
    const QStringList &tachesLive() const { return m_tachesLive; }
    const QStringList &phasesEtape() const { return m_phasesEtape; }

    // ---- Lookups ----

    std::optional<TypeAppel> trouverTypeAppel(const std::optional<QString> &id) const;
    std::optional<Etape> trouverEtape(const std::optional<QString> &id) const;
    std::optional<Methode> trouverMethode(const std::optional<QString> &id) const;
    /// "" for an absent or empty id, the method's label, else "Framework".
    QString libelleMethode(const std::optional<QString> &id) const;

    bool estClient(const std::optional<QString> &id) const;
    bool estReunion(const std::optional<QString> &id) const;
    bool horsPhasesHistoriques(const std::optional<QString> &id) const;
    /// The client-family call types treated as historical phases, read from
    /// the data at each use.
    QStringList phasesHistoriques() const;

    QList<TypeAppel> typesPourMethode() const;
    QList<TypeAppel> typesFramework() const;
    QList<TypeAppel> typesAgenda() const;
    QList<TypeAppel> typesDeFamille(GenreAppel genre) const;

    /// The call type suggested for a pipeline stage; "decouverte" by default.
    QString typeSuggere(const std::optional<QString> &etapeId) const;
    bool estHorsPipeline(const QString &etapeId) const;

private:
    /// The family of the first row with this id; no kind when none has it.
    std::optional<GenreAppel> genrePremier(const QString &id) const;

    JSONValeur m_donnees;
    QList<TypeAppel> m_typesAppel;
    QList<Etape> m_etapes;
    QList<Dimension> m_dimensions;
    QList<Methode> m_methodes;
    QList<CategorieObjection> m_categoriesObjection;
    QList<CategorieQuestion> m_categoriesQuestion;
    QList<Role> m_roles;
    QList<Style> m_styles;
    QList<Modele> m_modeles;
    QList<Langue> m_langues;
    QList<SourceAudio> m_sourcesAudio;
    QList<TypeInteraction> m_typesInteraction;
    QMap<QString, QString> m_typeSuggereParEtape;
    QStringList m_etapesAnalyse;
    ModelesDefaut m_modelesDefaut;
    QStringList m_tachesLive;
    QStringList m_phasesEtape;
};

/// The rules script's reference data of the shared catalog, for the other
/// readers of its keys (call-flow templates, buyer levers, grids...).
const JSONValeur &donneesMoteur();

/// One table of the reference data: the rows under `cle` that decode, in
/// order, or `defaut` whole when none does (or the key holds no array).
template<typename T>
QList<T> lireTableDonnees(const JSONValeur &donnees, const QString &cle, const QList<T> &defaut)
{
    const JSONValeur::Objet *entrees = donnees.entrees();
    if (!entrees || entrees->isEmpty())
        return defaut;
    const auto it = entrees->constFind(cle);
    if (it == entrees->constEnd() || it->genre() != JSONValeur::Genre::Tableau)
        return defaut;
    QList<T> lus;
    const JSONValeur::Tableau elements = *it->elements();
    for (const JSONValeur &element : elements) {
        // Each row is read on its own, through its JSON text.
        if (std::optional<T> ligne = lireJSON<T>(element.donneesJSON()))
            lus.append(std::move(*ligne));
    }
    return lus.isEmpty() ? defaut : lus;
}
