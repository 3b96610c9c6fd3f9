#include "ground/DecodageStrict.h"

#include <cmath>

std::optional<qint64> lireEntierStrict(const NoeudJSON &v)
{
    if (v.IsInt64())
        return v.GetInt64();
    if (!v.IsNumber())
        return std::nullopt; // an unsigned above 2^63 also ends here: it does not fit
    const double x = v.GetDouble();
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!std::isfinite(x) || std::trunc(x) != x || std::fabs(x) >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(x);
}

std::optional<QList<qint64>> lireListeEntiersStricte(const NoeudJSON &v)
{
    if (!v.IsArray())
        return std::nullopt;
    QList<qint64> liste;
    liste.reserve(v.Size());
    for (const auto &e : v.GetArray()) {
        std::optional<qint64> n = lireEntierStrict(e);
        if (!n)
            return std::nullopt;
        liste.append(*n);
    }
    return liste;
}

std::optional<QString> lireChaineStricte(const NoeudJSON &v)
{
    if (!v.IsString())
        return std::nullopt;
    return texteDe(v);
}

std::optional<QStringList> lireListeChainesStricte(const NoeudJSON &v)
{
    if (!v.IsArray())
        return std::nullopt;
    QStringList liste;
    liste.reserve(v.Size());
    for (const auto &e : v.GetArray()) {
        if (!e.IsString())
            return std::nullopt;
        liste.append(texteDe(e));
    }
    return liste;
}
