#pragma once

// The one reader of the backend's timestamps: ISO-8601 with "Z" or an offset,
// with or without fractions, and the database's own printing
// ("2024-05-03 14:30:00.123456+00"); a plain day is local midnight.

#include "ground/ChampsJSON.h"

#include <QDateTime>
#include <QString>

#include <optional>

std::optional<QDateTime> lireDateISO(const std::optional<QString> &texte);

class LecteurJSON;
/// A date field of a backend record: an optional text read by `lireDateISO`.
std::optional<QDateTime> lireDateChamp(const LecteurJSON &l, const char *cle);

namespace champsjson {
template<auto M>
void lireDateISODe(typename Membre<decltype(M)>::Classe &r, const LecteurJSON &l, std::string_view cle)
{
    r.*M = lireDateISO(l.decoderTexteOptionnel(cle));
}

template<auto M>
void ecrireDateISO(const typename Membre<decltype(M)>::Classe &r, EcrivainJSON &e, std::string_view cle)
{
    if (const std::optional<QDateTime> &d = r.*M)
        e.champ(cle, formateurISO::texte(*d));
}
} // namespace champsjson

/// The row of a backend timestamp: read by `lireDateISO`, written in ISO-8601
/// with milliseconds, left out when absent.
template<auto M, typename R = typename champsjson::Membre<decltype(M)>::Classe>
constexpr ChampJSON<R> champDateISO(std::string_view cle)
{
    return {cle, &champsjson::lireDateISODe<M>, &champsjson::ecrireDateISO<M>};
}
