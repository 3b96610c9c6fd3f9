#pragma once

// The rows of the reference catalog: the fixed vocabularies of the
// application (call types, pipeline stages, score dimensions, methods,
// categories, roles, styles, AI models, languages, audio sources, kinds of
// interaction). Each row is a plain value identified by its `id`, read
// tolerantly (a row never fails because of a field) and written back under
// its field names. The tables that hold them, and their lookups, are
// `Catalogue`'s.

#include "ground/DecodageSouple.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class EcrivainJSON;

/// The kind of exchange of a call type; raw values "vente", "client", "reunion".
enum class GenreAppel { Vente, Client, Reunion };

QString texteGenreAppel(GenreAppel genre);
/// The kind named by a raw value; any other text names none.
std::optional<GenreAppel> genreAppelDepuisTexte(const std::optional<QString> &texte);

struct TypeAppel
{
    QString id;
    QString label;
    QString description;
    QString objectif;
    QString focus;
    QString icone;
    std::optional<QString> famille; ///< "vente", "client" or "reunion"; absent counts as a sale

    static std::optional<TypeAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const TypeAppel &) const = default;

    /// The family as a kind; no kind for an absent or unknown family.
    std::optional<GenreAppel> genre() const { return genreAppelDepuisTexte(famille); }

    // Lookups over the shared catalog.
    static std::optional<TypeAppel> trouver(const std::optional<QString> &id);
    static bool estClient(const std::optional<QString> &id);
    static bool estReunion(const std::optional<QString> &id);
    static bool horsPhasesHistoriques(const std::optional<QString> &id);
    static QList<TypeAppel> typesPourMethode();
    static QList<TypeAppel> typesFramework();
    static QList<TypeAppel> typesAgenda();
    static QList<TypeAppel> typesDeFamille(GenreAppel genre);
};

struct Etape
{
    QString id;
    QString label;
    QString couleur = QStringLiteral("#878A94");
    QString fond = QStringLiteral("#F0EFEA");
    std::optional<bool> horsPipeline; ///< true for a stage outside the working pipeline

    static std::optional<Etape> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Etape &) const = default;

    static std::optional<Etape> trouver(const std::optional<QString> &id);
    static QString typeSuggere(const std::optional<QString> &id);
    static bool estHorsPipeline(const QString &id);
};

struct Dimension
{
    QString id;
    QString label;
    QString description;
    double poids = 0; ///< weight in the call's score

    static std::optional<Dimension> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Dimension &) const = default;
};

struct Methode
{
    QString id;
    QString label;
    QString description;
    QStringList etapes;
    QStringList details;

    static std::optional<Methode> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Methode &) const = default;

    static std::optional<Methode> trouver(const std::optional<QString> &id);
    static QString libelle(const std::optional<QString> &id);
};

/// An objection category.
struct CategorieObjection
{
    QString id;
    QString label;

    static std::optional<CategorieObjection> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const CategorieObjection &) const = default;
};

/// A question category.
struct CategorieQuestion
{
    QString id;
    QString label;

    static std::optional<CategorieQuestion> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const CategorieQuestion &) const = default;
};

/// A salesperson role.
struct Role
{
    QString id;
    QString label;

    static std::optional<Role> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Role &) const = default;
};

/// A call language.
struct Langue
{
    QString id;
    QString label;

    static std::optional<Langue> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Langue &) const = default;
};

/// A selling style.
struct Style
{
    QString id;
    QString label;
    QString description;

    static std::optional<Style> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Style &) const = default;
};

/// An AI model: `id` is what the AI service is sent; `note` a short comment.
struct Modele
{
    QString id;
    QString label;
    QString note;

    static std::optional<Modele> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const Modele &) const = default;
};

/// An audio source of a call.
struct SourceAudio
{
    QString id;
    QString label;
    QString description;

    static std::optional<SourceAudio> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const SourceAudio &) const = default;
};

/// A kind of contact interaction; `icone` is an icon key.
struct TypeInteraction
{
    QString id;
    QString label;
    QString icone;

    static std::optional<TypeInteraction> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const TypeInteraction &) const = default;
};

size_t qHash(const TypeAppel &t, size_t seed = 0);
size_t qHash(const Etape &t, size_t seed = 0);
size_t qHash(const Dimension &t, size_t seed = 0);
size_t qHash(const Methode &t, size_t seed = 0);
size_t qHash(const CategorieObjection &t, size_t seed = 0);
size_t qHash(const CategorieQuestion &t, size_t seed = 0);
size_t qHash(const Role &t, size_t seed = 0);
size_t qHash(const Langue &t, size_t seed = 0);
size_t qHash(const Style &t, size_t seed = 0);
size_t qHash(const Modele &t, size_t seed = 0);
size_t qHash(const SourceAudio &t, size_t seed = 0);
size_t qHash(const TypeInteraction &t, size_t seed = 0);

/// The system symbol name of an icon key of the catalog; "circle" for any
/// other key (keys are exact).
QString symboleIcone(const QString &cle);

/// The display label of a qualification category ("budget", "decideur",
/// "echeance", "douleur"); any other id comes back unchanged.
QString libelleCategorieQualification(const QString &id);
