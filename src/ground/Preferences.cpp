#include "ground/Preferences.h"

std::optional<QString> Preferences::texte(const QString &cle) const
{
    const QVariant v = valeur(cle);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

bool Preferences::booleen(const QString &cle, bool defaut) const
{
    const QVariant v = valeur(cle);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toLongLong() != 0;
    case QMetaType::QString: {
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            return true;
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return false;
        return defaut;
    }
    default:
        return defaut;
    }
}
