#pragma once

// A Secret Service of the test's own: a private D-Bus session and an unlocked
// gnome-keyring under a temporary home, so no test ever reaches the user's
// keyring. The environment of the process points at it once `demarrer` succeeded.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace kvtest {

class ServiceSecretsLocal
{
public:
    ~ServiceSecretsLocal();
    /// Starts the bus and the keyring; `pret` answers once a write and a read
    /// go through. The French reason of a failure, empty on success.
    QString demarrer(const std::function<bool()> &pret);
    QString racine() const { return m_racine.path(); }

private:
    QTemporaryDir m_racine;
    QProcess m_bus;
    QProcess m_trousseau;
};

} // namespace kvtest
