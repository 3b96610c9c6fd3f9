#pragma once

// The JSON fields of a record, described once: its key, its member and, where
// the member's type does not say it, the tolerant reader or the writer of that
// field. A record reads and writes itself through its table, so a field can
// never be written and forgotten on reading (or the reverse); its equality and
// hash (see HachageEnregistrement.h) follow from the same fields.
//
// Fields are written in table order. Readers default by type:
//   QString            `decoderTexteSouple`, the member's initial value when absent
//   bool               `decoderBooleenSouple`, the member's initial value when absent
//   integers, double   `decoderEntierSouple` / `decoderNombreSouple`, else the initial value
//   optional<QString>  `decoderTexteOptionnel` (an empty text reads as absent)
//   optional<bool>     `decoderBooleenStrict`
//   optional<qint64>, optional<double>   `decoderEntierSouple`, `decoderNombreSouple`
//   QStringList        `decoderListeTextes`; optional<QStringList>: `decoderListeTextesOptionnelle`
//   QList<T>           `decoderListeSouple<T>`; optional<T> of a record: `souple<T>`
// A field that reads otherwise names its reader at its row.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

template<typename R>
struct ChampJSON
{
    using Lire = void (*)(R &, const LecteurJSON &, std::string_view);
    using Ecrire = void (*)(const R &, EcrivainJSON &, std::string_view);
    std::string_view cle;
    Lire lire;
    Ecrire ecrire;
};

namespace champsjson {

template<typename M>
struct Membre;
template<typename C, typename T>
struct Membre<T C::*>
{
    using Classe = C;
    using Type = T;
};

template<typename T>
struct EstOptionnel : std::false_type {};
template<typename T>
struct EstOptionnel<std::optional<T>> : std::true_type { using Valeur = T; };

template<typename T>
struct EstListe : std::false_type {};
template<typename T>
struct EstListe<QList<T>> : std::true_type { using Element = T; };

/// The value a field of type T reads by default; `initiale` is the member's
/// value in a new record.
template<typename T>
T lireParType(const LecteurJSON &l, std::string_view cle, const T &initiale)
{
    if constexpr (std::is_same_v<T, QString>) {
        return l.decoderTexteSouple(cle, initiale);
    } else if constexpr (std::is_same_v<T, bool>) {
        return l.decoderBooleenSouple(cle, initiale);
    } else if constexpr (std::is_integral_v<T>) {
        const std::optional<qint64> n = l.decoderEntierSouple(cle);
        return n ? T(*n) : initiale;
    } else if constexpr (std::is_floating_point_v<T>) {
        return l.decoderNombreSouple(cle).value_or(initiale);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        return l.decoderListeTextes(cle);
    } else if constexpr (std::is_same_v<T, std::optional<QString>>) {
        return l.decoderTexteOptionnel(cle);
    } else if constexpr (std::is_same_v<T, std::optional<bool>>) {
        return l.decoderBooleenStrict(cle);
    } else if constexpr (std::is_same_v<T, std::optional<qint64>>) {
        return l.decoderEntierSouple(cle);
    } else if constexpr (std::is_same_v<T, std::optional<double>>) {
        return l.decoderNombreSouple(cle);
    } else if constexpr (std::is_same_v<T, std::optional<QStringList>>) {
        return l.decoderListeTextesOptionnelle(cle);
    } else if constexpr (EstListe<T>::value) {
        return l.decoderListeSouple<typename EstListe<T>::Element>(cle);
    } else if constexpr (EstOptionnel<T>::value) {
        return l.souple<typename EstOptionnel<T>::Valeur>(cle);
    } else {
        static_assert(sizeof(T) == 0, "this field's type has no default reader: name one at its row");
    }
}

template<auto M>
void lireDefaut(typename Membre<decltype(M)>::Classe &r, const LecteurJSON &l, std::string_view cle)
{
    r.*M = lireParType(l, cle, r.*M);
}

template<auto M>
void ecrireDefaut(const typename Membre<decltype(M)>::Classe &r, EcrivainJSON &e, std::string_view cle)
{
    e.champ(cle, r.*M);
}

template<auto M>
void ecrireSiNonVide(const typename Membre<decltype(M)>::Classe &r, EcrivainJSON &e, std::string_view cle)
{
    const auto &v = r.*M;
    if constexpr (EstOptionnel<std::decay_t<decltype(v)>>::value) {
        if (v && !v->isEmpty())
            e.champ(cle, *v);
    } else if (!v.isEmpty()) {
        e.champ(cle, v);
    }
}

} // namespace champsjson

/// The row of member `M` under the key `cle`, read by the default reader of its
/// type unless `lire` is given, written as it is unless `ecrire` is given.
template<auto M, typename R = typename champsjson::Membre<decltype(M)>::Classe>
constexpr ChampJSON<R> champ(std::string_view cle, typename ChampJSON<R>::Lire lire = &champsjson::lireDefaut<M>,
                             typename ChampJSON<R>::Ecrire ecrire = &champsjson::ecrireDefaut<M>)
{
    return {cle, lire, ecrire};
}

/// The same, left out of the JSON form when it holds nothing (an empty text or
/// list, or an absent or empty optional one).
template<auto M, typename R = typename champsjson::Membre<decltype(M)>::Classe>
constexpr ChampJSON<R> champSiNonVide(std::string_view cle, typename ChampJSON<R>::Lire lire = &champsjson::lireDefaut<M>)
{
    return {cle, lire, &champsjson::ecrireSiNonVide<M>};
}

/// A field that is written but never read back: it keeps its initial value
/// after every reading.
template<auto M, typename R = typename champsjson::Membre<decltype(M)>::Classe>
constexpr ChampJSON<R> champEcritSeulement(std::string_view cle)
{
    return {cle, nullptr, &champsjson::ecrireDefaut<M>};
}

/// Reads every field of the table into `r` from the object `l` looks at.
template<typename R, size_t N>
void lireChamps(R &r, const LecteurJSON &l, const std::array<ChampJSON<R>, N> &champs)
{
    for (const ChampJSON<R> &c : champs) {
        if (c.lire)
            c.lire(r, l, c.cle);
    }
}

/// A record read from a JSON object through its table; absent when `v` is not an object.
template<typename R, size_t N>
std::optional<R> lireEnregistrement(const NoeudJSON &v, const std::array<ChampJSON<R>, N> &champs)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    R r;
    lireChamps(r, l, champs);
    return r;
}

/// Writes the fields of `r` in table order, without the braces.
template<typename R, size_t N>
void ecrireChamps(const R &r, EcrivainJSON &e, const std::array<ChampJSON<R>, N> &champs)
{
    for (const ChampJSON<R> &c : champs)
        c.ecrire(r, e, c.cle);
}

/// A record written as a JSON object through its table.
template<typename R, size_t N>
void ecrireEnregistrement(const R &r, EcrivainJSON &e, const std::array<ChampJSON<R>, N> &champs)
{
    e.debutObjet();
    ecrireChamps(r, e, champs);
    e.finObjet();
}
