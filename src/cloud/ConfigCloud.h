#pragma once

// Where the hosted backend is and the public key the application presents.
// Read from the build's settings so one build can be pointed elsewhere; the
// application has a backend only when both values are usable.

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

struct ConfigCloud
{
    std::optional<QUrl> supabaseUrl;
    QString anonKey;

    /// From a map of the build's keys "KVSupabaseURL" and "KVSupabaseAnonKey".
    static ConfigCloud depuis(const std::optional<QVariantMap> &infos);
    bool estComplete() const { return supabaseUrl.has_value() && !anonKey.isEmpty(); }
    /// An http(s) address with a host, its trailing slashes removed.
    static std::optional<QUrl> urlValide(const QString &texte);
    /// The console address of "KVAdminURL", when valid.
    static std::optional<QUrl> urlAdmin(const std::optional<QVariantMap> &infos);

    static QString retourAuth() { return QStringLiteral("korvalis2://auth-callback"); }
    static QString retourAgenda() { return QStringLiteral("korvalis2://agenda"); }

    bool operator==(const ConfigCloud &) const = default;
};
