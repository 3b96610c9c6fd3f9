#pragma once

// A resource of an offer's follow-up library: a link or a file sent with
// follow-up messages, with the labels used to choose the one that suits a
// contact. Reading keeps only clean values: a known kind and group, bounded
// texts and lists, and a file that wins over a link.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>
#include <QStringList>

#include <optional>

/// The file of a file resource.
struct FichierRessource
{
    QString nom;      ///< at most 200 characters
    qint64 taille = 0; ///< bytes; never negative
    QString type;     ///< content type, such as "application/pdf"; at most 120 characters

    static std::optional<FichierRessource> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const FichierRessource &) const = default;
};

/// The library group a resource is filed under. Its JSON form and its
/// identifier are its raw value.
struct GroupeRessource
{
    enum Cas { etudesCas, plaquettes, videos, tarifs, liens, autres };
    Cas cas = autres;

    QString texteBrut() const;
    QString id() const { return texteBrut(); }

    /// Every group, in the order the library shows them.
    static const QList<GroupeRessource> &tous();
    /// The group of a raw value; nothing for any other text.
    static std::optional<GroupeRessource> depuisTexteBrut(const QString &texte);

    static std::optional<GroupeRessource> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const GroupeRessource &) const = default;
};

/// The kinds of resources, as stored in `RessourceRelance::type`.
enum class TypeRessource { casClient, guide, page, video, autre };

QString texteBrut(TypeRessource type);
/// The kind of a raw value ("cas_client", "guide", "page", "video", "autre");
/// nothing for any other text.
std::optional<TypeRessource> typeRessourceDepuisTexte(const QString &texte);

struct RessourceRelance
{
    QString id; ///< "rs_" and a fingerprint of the file or link when not stored
    QString titre;
    QString lien; ///< always empty for a file resource
    QString quand; ///< the situation in which to send it, in the user's words
    QString type = QStringLiteral("autre"); ///< a raw value of TypeRessource
    std::optional<FichierRessource> fichier;
    QString groupe; ///< a raw value of GroupeRessource, or empty
    QString resume; ///< one line under the card's name; at most 160 characters
    QStringList etapes; ///< pipeline stage ids; at most 8
    QStringList objections; ///< at most 8
    QString profil; ///< customer profile id; empty for every profile
    /// Key "auto" (a C++ keyword): follow-ups may attach it on their own.
    std::optional<bool> automatique;

    static constexpr qsizetype resumeMax = 160;
    static constexpr qsizetype listeMax = 8;

    static std::optional<RessourceRelance> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const RessourceRelance &) const = default;
};
