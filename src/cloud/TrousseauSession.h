#pragma once

// The session store of the application: every saved session and pending
// verifier lives in the system's secret store (the Secret Service on Linux,
// through QtKeychain), under the service "io.korvalis.mac.session": one item
// "session.<account id>" per account, "pkce" and "pkce.oauth". Where no secret
// store answers, it says so once in the log and keeps everything in memory
// for the run: a secret is never written in clear to disk.

#include "cloud/StockageSession.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class TrousseauSession : public StockageSession
{
public:
    explicit TrousseauSession(const QString &service = QStringLiteral("io.korvalis.mac.session"));

    std::optional<QString> courant() const override { return m_courant; }
    void definirCourant(const std::optional<QString> &compte) override { m_courant = compte; }
    std::optional<SessionAuth> sessionCourante() const override;
    void enregistrerCourante(const std::optional<SessionAuth> &session) override;
    std::optional<SessionAuth> session(const QString &compte) const override;
    void enregistrer(const SessionAuth &session) override;
    std::optional<PKCEEnAttente> pkceEnAttente() const override;
    void poserPKCE(const std::optional<PKCEEnAttente> &p) override;
    std::optional<PKCEEnAttente> pkceOAuthEnAttente() const override;
    void poserPKCEOAuth(const std::optional<PKCEEnAttente> &p) override;

    /// The two primitives every operation rests on.
    std::optional<QByteArray> lire(const QString &compte) const;
    void ecrire(const QString &compte, const std::optional<QByteArray> &donnees);

    /// Moves the session saved by earlier versions under "session" to its
    /// account's item; gives that account id.
    std::optional<QString> migrerAncienneSession();

    /// False once the secret store failed to answer: everything is then in memory.
    bool secretsDisponibles() const { return !m_memoire; }

private:
    void basculerEnMemoire(const QString &raison) const;

    QString m_service;
    std::optional<QString> m_courant;
    /// The run's fallback when no secret store exists.
    mutable std::unique_ptr<QHash<QString, QByteArray>> m_memoire;
};
