#pragma once

// Preferences kept by QSettings: the user's own file (~/.config/korvalis.io/
// Korvalis.conf) or, for tests and tools, a file given by path. Each change is
// written at once so that a crash loses nothing.

#include "ground/Preferences.h"

#include <QSettings>

#include <memory>

class PreferencesQSettings : public Preferences
{
public:
    /// The application's own settings (organisation and application names).
    PreferencesQSettings();
    /// An INI file of its own.
    explicit PreferencesQSettings(const QString &fichier);

    QVariant valeur(const QString &cle) const override;
    void definir(const QString &cle, const QVariant &valeur) override;
    void retirer(const QString &cle) override;

private:
    void ecrire();

    std::unique_ptr<QSettings> m_reglages;
};
