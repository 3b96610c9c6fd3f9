#pragma once

// A minimum version the backend demands of the application: from the reply of
// its public "etat" function or from its error "mise_a_jour_requise". Also
// how two version texts compare (1.10 is above 1.9, 1.2 equals 1.2.0).

#include "ground/JSONValeur.h"

#include <QList>
#include <QString>

#include <optional>

struct VersionRequise
{
    /// The lowest version accepted; empty when the backend did not say.
    QString minimum;
    /// The version the application runs.
    QString actuelle;
    /// Where to download the application.
    QString lien;
    /// The backend's message, or the application's own.
    QString message;

    /// The product's download page.
    static QString pageTelechargement();

    /// The numeric parts of a version: pieces between dots, digits only, an
    /// unreadable piece as 0.
    static QList<qint64> composantes(const QString &version);
    /// -1, 0 or 1; missing parts count as 0.
    static int comparer(const QString &a, const QString &b);

    /// From the "etat" reply: a requirement when "versionsMin"."mac" is above
    /// the installed version.
    static std::optional<VersionRequise> depuisEtatServeur(const JSONValeur &etat,
                                                           const QString &versionInstallee);
    /// From a backend error of code "mise_a_jour_requise" with its reply
    /// `details` (`message` is the error's own).
    static std::optional<VersionRequise> depuisErreurServeur(const QString &code, const QString &message,
                                                             const std::optional<JSONValeur> &details,
                                                             const QString &versionInstallee);

    bool operator==(const VersionRequise &) const = default;
};
