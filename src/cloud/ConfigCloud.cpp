#include "cloud/ConfigCloud.h"

namespace {
QString texteCle(const std::optional<QVariantMap> &infos, const QString &cle)
{
    if (!infos)
        return {};
    const QVariant v = infos->value(cle);
    if (v.typeId() != QMetaType::QString)
        return {};
    const QString t = v.toString().trimmed();
    // A build setting left unexpanded counts as nothing.
    return t.startsWith(QLatin1String("$(")) ? QString() : t;
}
} // namespace

ConfigCloud ConfigCloud::depuis(const std::optional<QVariantMap> &infos)
{
    ConfigCloud c;
    c.supabaseUrl = urlValide(texteCle(infos, QStringLiteral("KVSupabaseURL")));
    c.anonKey = texteCle(infos, QStringLiteral("KVSupabaseAnonKey"));
    return c;
}

std::optional<QUrl> ConfigCloud::urlValide(const QString &texte)
{
    QString t = texte;
    while (t.endsWith(QLatin1Char('/')))
        t.chop(1);
    if (t.isEmpty())
        return std::nullopt;
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString schema = url.scheme().toLower();
    if (schema != QLatin1String("https") && schema != QLatin1String("http"))
        return std::nullopt;
    if (url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> ConfigCloud::urlAdmin(const std::optional<QVariantMap> &infos)
{
    if (!infos || infos->value(QStringLiteral("KVAdminURL")).typeId() != QMetaType::QString)
        return std::nullopt;
    return urlValide(infos->value(QStringLiteral("KVAdminURL")).toString().trimmed());
}
