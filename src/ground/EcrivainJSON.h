#pragma once

// Compact JSON writer for records and states.
//
// Records write themselves field by field in declaration order through
// `champ`; optional fields are left out when absent, never written as null.
// Numbers that are whole and below 2^53 in magnitude print as plain digits,
// others in the shortest form that reads back to the same double. A number
// that is not finite has no JSON form: it is written as null and the writer
// remembers the failure, so the caller can refuse to save the result.
// Slashes are never escaped. Output is UTF-8 whatever the process locale.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

class EcrivainJSON
{
public:
    void debutObjet();
    void finObjet();
    void debutTableau();
    void finTableau();
    void cle(std::string_view cle);
    void cle(const QString &cle);

    void texte(const QString &t);
    void texteUtf8(std::string_view t);
    void nombre(double x);
    void entier(qint64 n);
    void booleen(bool b);
    void null();
    /// Inserts already formed JSON (a value written by another writer).
    void brut(std::string_view json);

    template<typename T>
    void valeur(const T &v)
    {
        if constexpr (std::is_same_v<T, QString>) {
            texte(v);
        } else if constexpr (std::is_same_v<T, bool>) {
            booleen(v);
        } else if constexpr (std::is_integral_v<T>) {
            entier(qint64(v));
        } else if constexpr (std::is_floating_point_v<T>) {
            nombre(double(v));
        } else if constexpr (requires { v.versJSON(*this); }) {
            v.versJSON(*this);
        } else if constexpr (requires { typename T::mapped_type; v.keyValueBegin(); }) {
            debutObjet();
            for (auto it = v.keyValueBegin(); it != v.keyValueEnd(); ++it) {
                cle(it->first);
                valeur(it->second);
            }
            finObjet();
        } else {
            debutTableau();
            for (const auto &e : v)
                valeur(e);
            finTableau();
        }
    }

    /// One field: the key then the value; an absent optional writes nothing.
    template<typename T>
    void champ(std::string_view nom, const T &v)
    {
        cle(nom);
        valeur(v);
    }
    template<typename T>
    void champ(std::string_view nom, const std::optional<T> &v)
    {
        if (v) {
            cle(nom);
            valeur(*v);
        }
    }

    /// False once a non-finite number was met.
    bool ok() const { return m_ok; }
    const std::string &resultat() const { return m_sortie; }
    std::string prendre() { return std::move(m_sortie); }
    void reserver(size_t n) { m_sortie.reserve(n); }

private:
    void separateur();

    std::string m_sortie;
    // One bit per open level: whether a value was already written there.
    std::string m_niveaux;
    bool m_apresCle = false;
    bool m_ok = true;
};

/// Appends `t` to `sortie` as a quoted, escaped JSON string in UTF-8.
void ajouterChaineJSON(std::string &sortie, const QString &t);

/// A record or value written to compact JSON; nullopt when it holds a number
/// that is not finite.
template<typename T>
std::optional<std::string> ecrireJSON(const T &v)
{
    EcrivainJSON e;
    e.valeur(v);
    if (!e.ok())
        return std::nullopt;
    return e.prendre();
}
