#pragma once

// Tolerant reading of records from JSON.
//
// Every record of the workspace state is read by its own decoder, built from
// the readers here so that one bad field or one bad list element never makes a
// whole document unreadable: a missing key, a null or a value of the wrong kind
// gives the field's default, a text field also takes a number or a boolean, an
// unreadable list element is dropped and an unreadable nested record is absent.
//
// Records decode straight from the parsed RapidJSON tree (no intermediate
// copy): the state file is read at every start and can weigh tens of MB.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

#include <rapidjson/document.h>

/// One node of a parsed JSON document.
using NoeudJSON = rapidjson::Value;

/// A number as text: whole numbers below 1e15 as plain digits ("42", "-0" gives
/// "0"), anything else in the shortest form that reads back to the same double.
QString texteDepuisNombre(double x);

/// The same rule, appended as UTF-8 to a buffer (used by the writers).
void ajouterNombreTexte(std::string &sortie, double x);

/// Reads a whole C-locale decimal number ("-1.5e3"); nullopt unless the whole
/// text is consumed and the result is finite. Never depends on the process locale.
std::optional<double> lireNombreC(std::string_view texte);

/// The text without the spaces and tabs at both ends; line breaks stay.
QString rognerEspacesEtTabs(const QString &t);

/// UTF-8 bytes of a JSON string node as a QString. Short texts that repeat
/// across a document (stages, kinds, languages, speakers) share one copy.
QString texteDe(const NoeudJSON &v);

/// `TexteSouple`: a JSON string unchanged, a number as text, nothing otherwise
/// (a boolean gives nothing, unlike `decoderTexteSouple`).
std::optional<QString> lireTexteSouple(const NoeudJSON &v);

/// The value reading of `decoderListeTextes`: an array keeps the elements that
/// read as `TexteSouple`; a string is split into trimmed, non-empty lines.
QStringList lireListeTextes(const NoeudJSON &v);

/// The value reading of `decoderBooleenSouple`.
std::optional<bool> lireBooleenSouple(const NoeudJSON &v);

/// The value reading of `decoderNombreSouple`.
std::optional<double> lireNombreSouple(const NoeudJSON &v);

/// `decoderEntierSouple` on an already read number: rounded half away from
/// zero, absent at a magnitude of 1e15 or more.
std::optional<qint64> entierDepuisNombre(std::optional<double> x);

/// Keyed readers over one JSON object. Decoders read their keys mostly in the
/// order this system writes them, so the lookup starts after the last key found
/// and a state written by us is read in one pass over each object.
class LecteurJSON
{
public:
    explicit LecteurJSON(const NoeudJSON &objet) : m_objet(objet) {}

    /// The value under the key, or nullptr when the key is missing or null.
    const NoeudJSON *trouver(std::string_view cle) const;

    QString decoderTexteSouple(std::string_view cle, const QString &defaut = {}) const;
    /// Optional text: the empty text reads as absent.
    std::optional<QString> decoderTexteOptionnel(std::string_view cle) const;
    bool decoderBooleenSouple(std::string_view cle, bool defaut) const;
    /// Strict boolean: a JSON true or false only.
    std::optional<bool> decoderBooleenStrict(std::string_view cle) const;
    std::optional<double> decoderNombreSouple(std::string_view cle) const;
    std::optional<qint64> decoderEntierSouple(std::string_view cle) const;
    QStringList decoderListeTextes(std::string_view cle) const;
    /// Optional list of texts: the key read as an array of `TexteSouple`, no
    /// splitting of a single text; absent when the key holds no array.
    std::optional<QStringList> decoderListeTextesOptionnelle(std::string_view cle) const;

    /// `decoderListeSouple`: T::depuisJSON over each element of an array,
    /// dropping the elements it cannot read.
    template<typename T>
    QList<T> decoderListeSouple(std::string_view cle) const
    {
        QList<T> liste;
        const NoeudJSON *v = trouver(cle);
        if (!v || !v->IsArray())
            return liste;
        liste.reserve(v->Size());
        for (const auto &element : v->GetArray()) {
            if (std::optional<T> lu = T::depuisJSON(element))
                liste.append(std::move(*lu));
        }
        return liste;
    }

    /// A nested record read through `Souple`: absent when missing, null or unreadable.
    template<typename T>
    std::optional<T> souple(std::string_view cle) const
    {
        const NoeudJSON *v = trouver(cle);
        if (!v)
            return std::nullopt;
        return T::depuisJSON(*v);
    }

    const NoeudJSON &objet() const { return m_objet; }

private:
    const NoeudJSON &m_objet;
    mutable rapidjson::SizeType m_curseur = 0;
};

/// A `Souple` of T read from a value: T's own reading, absent on any failure.
template<typename T>
std::optional<T> lireSouple(const NoeudJSON &v)
{
    return T::depuisJSON(v);
}

// ---- Dates stored as text ----

/// True for exactly ten characters of the form dddd-dd-dd (ranges not checked).
bool estJourISO(const QString &texte);

/// The one reader of dates stored as text: a "yyyy-MM-dd" day (local midnight),
/// an ISO-8601 date-time with fractional seconds, then without. Spaces and tabs
/// around the text are ignored; line breaks are not.
std::optional<QDateTime> dateDepuisTexte(const std::optional<QString> &texte);

/// The writers and readers of the three stored date forms. The day reader uses
/// the system time zone taken once, when first used.
namespace formateurISO {
QString texte(const QDateTime &date); ///< "2026-03-04T09:05:00.123Z"
std::optional<QDateTime> date(const QString &texte);
}
namespace formateurISOSansFraction {
QString texte(const QDateTime &date); ///< "2026-03-04T09:05:00Z"
std::optional<QDateTime> date(const QString &texte);
}
namespace formateurJour {
QString texte(const QDateTime &date); ///< "2026-03-04" in the local time zone
std::optional<QDateTime> date(const QString &texte);
}
