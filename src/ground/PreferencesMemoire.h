#pragma once

// Preferences held in memory: the stand-in that tests hand to services.

#include "ground/Preferences.h"

#include <QMap>

class PreferencesMemoire : public Preferences
{
public:
    QVariant valeur(const QString &cle) const override { return m_valeurs.value(cle); }
    void definir(const QString &cle, const QVariant &valeur) override { m_valeurs.insert(cle, valeur); }
    void retirer(const QString &cle) override { m_valeurs.remove(cle); }

private:
    QMap<QString, QVariant> m_valeurs;
};
