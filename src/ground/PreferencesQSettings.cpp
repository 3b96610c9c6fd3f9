#include "ground/PreferencesQSettings.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPreferences, "io.korvalis.preferences")

PreferencesQSettings::PreferencesQSettings()
    : m_reglages(std::make_unique<QSettings>())
{
}

PreferencesQSettings::PreferencesQSettings(const QString &fichier)
    : m_reglages(std::make_unique<QSettings>(fichier, QSettings::IniFormat))
{
}

QVariant PreferencesQSettings::valeur(const QString &cle) const
{
    return m_reglages->value(cle);
}

void PreferencesQSettings::definir(const QString &cle, const QVariant &valeur)
{
    m_reglages->setValue(cle, valeur);
    ecrire();
}

void PreferencesQSettings::retirer(const QString &cle)
{
    m_reglages->remove(cle);
    ecrire();
}

void PreferencesQSettings::ecrire()
{
    m_reglages->sync();
    if (m_reglages->status() != QSettings::NoError)
        qCWarning(lcPreferences) << "Préférences non enregistrées dans" << m_reglages->fileName();
}
