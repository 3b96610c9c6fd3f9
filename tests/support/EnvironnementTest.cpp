#include "support/EnvironnementTest.h"

#include <QStandardPaths>

namespace kvtest {

void preparerEnvironnement()
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Europe/Paris");
}

DossierTemporaire::DossierTemporaire()
    : m_dossier(QDir::tempPath() + QStringLiteral("/korvalis-test-XXXXXX"))
{
}

} // namespace kvtest
