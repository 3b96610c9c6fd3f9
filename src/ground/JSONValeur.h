#pragma once

// The one generic JSON value of the system: free-form parts of records, the
// arguments and results of the rules script, request bodies and streamed
// partial results. Every number is a double; whole numbers are recognised when
// written and by the accessors. Objects keep no order in memory and are written
// with their keys sorted. Copies share their tree until one of them changes.

#include "ground/DecodageSouple.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

class EcrivainJSON;

class JSONValeur
{
public:
    /// The six cases, in the order that also serves as their hash index.
    enum class Genre { Objet, Tableau, Chaine, Nombre, Booleen, Null };
    using Objet = QMap<QString, JSONValeur>;
    using Tableau = QList<JSONValeur>;

    JSONValeur() = default; ///< null
    JSONValeur(std::nullptr_t) {}
    JSONValeur(const QString &t) : m_genre(Genre::Chaine), m_chaine(t) {}
    JSONValeur(const char *t) : JSONValeur(QString::fromUtf8(t)) {}
    JSONValeur(double x) : m_genre(Genre::Nombre), m_nombre(x) {}
    JSONValeur(int x) : JSONValeur(double(x)) {}
    JSONValeur(qint64 x) : JSONValeur(double(x)) {}
    JSONValeur(bool b) : m_genre(Genre::Booleen), m_booleen(b) {}
    JSONValeur(const Tableau &t) : m_genre(Genre::Tableau), m_tableau(t) {}
    JSONValeur(const Objet &o) : m_genre(Genre::Objet), m_objet(o) {}

    /// An object from (key, value) pairs; a repeated key keeps its last value.
    static JSONValeur objet(std::initializer_list<std::pair<QString, JSONValeur>> paires);
    static JSONValeur tableau(std::initializer_list<JSONValeur> elements);
    static JSONValeur tableauDeTextes(const QStringList &textes);

    Genre genre() const { return m_genre; }
    double nombreBrut() const { return m_nombre; }
    bool estNull() const { return m_genre == Genre::Null; }

    std::optional<JSONValeur> valeur(const QString &cle) const;
    void definirValeur(const std::optional<JSONValeur> &nouvelle, const QString &cle);
    std::optional<JSONValeur> element(qsizetype index) const;
    std::optional<Tableau> elements() const;
    const Objet *entrees() const { return m_genre == Genre::Objet ? &m_objet : nullptr; }

    std::optional<QString> texteBrut() const;
    /// Text of any value: chaine unchanged, numbers as text, "oui"/"non", else "".
    QString texte() const;
    QStringList textes() const;
    /// Whole number of a nombre or of a numeric chaine, halves away from zero.
    std::optional<qint64> nombre() const;
    std::optional<double> nombreDecimal() const;
    std::optional<bool> lireBooleen() const;

    /// Compact UTF-8 JSON, keys sorted, slashes unescaped; "null" when a number
    /// in the tree is not finite.
    QByteArray donneesJSON() const;
    QString texteJSON() const;
    /// Any JSON document, a bare scalar included; nullopt for an empty or invalid text.
    static std::optional<JSONValeur> depuisTexte(const std::optional<QString> &texte);
    static std::optional<JSONValeur> depuisDonnees(QByteArrayView donnees);

    /// An object or an array read from a model's complete answer: the whole
    /// text, else the object between its first "{" and its last "}", code
    /// fences dropped. nullopt when no object can be read.
    static std::optional<JSONValeur> depuisReponseModele(const QString &texte);
    /// An object read from a model's answer that may be cut off: the open string
    /// and brackets are closed, a dangling key dropped, and the text cut back to
    /// an earlier comma or bracket at most 8 times.
    static std::optional<JSONValeur> depuisTexteTronque(const QString &texte);

    /// Reading as a record field: any JSON value reads.
    static std::optional<JSONValeur> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;

    bool operator==(const JSONValeur &autre) const;

private:
    Genre m_genre = Genre::Null;
    double m_nombre = 0;
    bool m_booleen = false;
    QString m_chaine;
    Tableau m_tableau;
    Objet m_objet;
};

size_t qHash(const JSONValeur &v, size_t seed = 0);
