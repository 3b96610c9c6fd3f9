#pragma once

// Shared set-up of the test programs: no test ever touches a real user's
// data, and every test sees the same time zone and interface language.

#include <QString>
#include <QTemporaryDir>

namespace kvtest {

/// Puts QStandardPaths in test mode (its own data folders under ~/.qttest)
/// and checks that the pinned environment is there.
void preparerEnvironnement();

/// A fresh folder removed at the end of the test.
class DossierTemporaire
{
public:
    DossierTemporaire();
    QString chemin() const { return m_dossier.path(); }
    QString fichier(const QString &nom) const { return m_dossier.filePath(nom); }
    bool valide() const { return m_dossier.isValid(); }

private:
    QTemporaryDir m_dossier;
};

} // namespace kvtest
