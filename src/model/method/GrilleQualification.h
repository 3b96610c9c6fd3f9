#pragma once

// A qualification grid: what a salesperson must learn about a deal (budget,
// decision maker, deadline, need...), item by item, with why it matters, the
// questions that obtain it and the contact field it fills.

#include "ground/DecodageSouple.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class EcrivainJSON;

struct ItemQualification
{
    QString id;
    QString nom;
    QString sigle;
    QString pourquoi;
    QStringList questions;
    QString champ;
    QString profil;
    QString appel;
    QString format;

    static std::optional<ItemQualification> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ItemQualification &) const = default;

    /// The cleaned item at position `index` of its grid, or nothing when its
    /// name is blank; its identifier joins `idsVus`.
    std::optional<ItemQualification> nettoye(qsizetype index, QSet<QString> &idsVus) const;

    /// The call type, among the covered ones (in standard order), at which the
    /// item is asked; nothing for an empty list.
    std::optional<QString> typeAppel(const QStringList &parmi) const;

    /// The label of an answer format ("Oui / non", "Montant", "Date", "Texte").
    static QString libelleFormat(const QString &format);
};

size_t qHash(const ItemQualification &i, size_t seed = 0);

struct ProfilClient;

struct GrilleQualification
{
    QString methode = QStringLiteral("perso");
    QString nom;
    QString genre = QStringLiteral("faits");
    QList<ItemQualification> items;

    static std::optional<GrilleQualification> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const GrilleQualification &) const = default;

    /// Name trimmed ("Ma grille" when empty), kind bounded, items cleaned with
    /// unique identifiers, at most 12 items.
    GrilleQualification normalisee() const;
    /// Nothing when the grid is valid, else the first French sentence that applies.
    std::optional<QString> valider() const;

    /// The grid a contact of that customer profile is qualified on: the grid's
    /// own items (those no profile brought), then the profile's first six
    /// items that the grid does not already hold by name or identifier.
    /// Without a profile, only the grid's own items. Merging twice never
    /// accumulates. Defined beside `ProfilClient`.
    GrilleQualification completerParProfil(const ProfilClient *profil) const;

    /// The grid of a withdrawn method ("spin", "soncas", "essentiel") turned
    /// into a current one; any other grid comes back unchanged.
    static std::optional<GrilleQualification> remplacerMethodeRetiree(const std::optional<GrilleQualification> &grille);

    /// The one grid that stands in when the rules data gives none.
    static const GrilleQualification &bantParDefaut();
    /// The methods offered by the grid picker: (id, label).
    static QList<std::pair<QString, QString>> methodes();

    static std::optional<GrilleQualification> modele(const QString &methode);
    static std::optional<GrilleQualification> modeleRetire(const QString &methode);
    /// The identifier when a built-in grid exists for it, else "bant".
    static QString methodeConnue(const QString &methode);
    static QString libelle(const QString &methode);
    static QString description(const QString &methode);
    static QString pourQui(const QString &methode);
    /// The summary of a qualification-list choice of the cycle page.
    static QString resumeChoix(const QString &choix);
};

size_t qHash(const GrilleQualification &g, size_t seed = 0);
