#pragma once

// The interface language as the design system reads it: the language of the
// run ("fr" or "en"), the locale of formatted values, the choice the run was
// started with and what the automatic choice would give. The application shell
// owns these values and hands them over at start-up; until it does, the run is
// French and the automatic choice resolves to French.

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

struct LangueInterface
{
    /// Language of the run: "en", or "fr" for anything else.
    QString courante = QStringLiteral("fr");
    /// The stored choice when the run started: "auto", "fr" or "en".
    QString choixAuDemarrage = QStringLiteral("auto");
    /// What "auto" gives from the system's preferred languages, asked at each call.
    std::function<QString()> langueSysteme;
    /// Locale of formatted values; fr_FR for a French run, en_US when absent
    /// in an English run.
    std::optional<QLocale> localeAnglaise;

    bool anglais() const { return courante == QLatin1String("en"); }
    QLocale locale() const;
    QString systeme() const;

    /// The values in force.
    static const LangueInterface &actuelle();
    /// Hands over the values of the run; the shared formatters and the
    /// translated labels follow at once.
    static void definir(LangueInterface langue);
    /// Language value of a code: "en" when it begins with "en" (any case), else "fr".
    static QString normaliser(const QString &code);
};
