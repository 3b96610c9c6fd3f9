#pragma once

// Where the backend client keeps the sessions of every account signed in on
// this computer (one of them current) and the PKCE verifiers of sign-ins that
// wait for their link. The application uses the system's secret store
// (TrousseauSession); tests and machines without one use MemoireSession.

#include "model/cloud/SessionAuth.h"

#include <QHash>

#include <optional>

class StockageSession
{
public:
    virtual ~StockageSession() = default;

    virtual std::optional<QString> courant() const = 0;
    virtual void definirCourant(const std::optional<QString> &compte) = 0;
    /// The session saved for the current account.
    virtual std::optional<SessionAuth> sessionCourante() const = 0;
    /// With a session whose user id is not empty: saved under that id, which
    /// becomes current. Otherwise the current account's session is removed,
    /// the current account staying the same.
    virtual void enregistrerCourante(const std::optional<SessionAuth> &session) = 0;
    virtual std::optional<SessionAuth> session(const QString &compte) const = 0;
    /// Saves a session under its user id without changing the current account.
    virtual void enregistrer(const SessionAuth &session) = 0;
    /// Pending verifier of an e-mail link (sign-up confirmation, recovery).
    virtual std::optional<PKCEEnAttente> pkceEnAttente() const = 0;
    virtual void poserPKCE(const std::optional<PKCEEnAttente> &p) = 0;
    /// Pending verifier of a Google sign-in in the browser.
    virtual std::optional<PKCEEnAttente> pkceOAuthEnAttente() const = 0;
    virtual void poserPKCEOAuth(const std::optional<PKCEEnAttente> &p) = 0;
};

/// Everything in memory for the life of the object; nothing reaches the disk.
class MemoireSession : public StockageSession
{
public:
    std::optional<QString> courant() const override { return m_courant; }
    void definirCourant(const std::optional<QString> &compte) override { m_courant = compte; }
    std::optional<SessionAuth> sessionCourante() const override
    {
        return m_courant ? session(*m_courant) : std::nullopt;
    }
    void enregistrerCourante(const std::optional<SessionAuth> &s) override
    {
        if (s && !s->utilisateur.id.isEmpty()) {
            m_sessions.insert(s->utilisateur.id, *s);
            m_courant = s->utilisateur.id;
        } else if (m_courant) {
            m_sessions.remove(*m_courant);
        }
    }
    std::optional<SessionAuth> session(const QString &compte) const override
    {
        const auto it = m_sessions.constFind(compte);
        return it == m_sessions.constEnd() ? std::nullopt : std::optional(*it);
    }
    void enregistrer(const SessionAuth &s) override
    {
        if (!s.utilisateur.id.isEmpty())
            m_sessions.insert(s.utilisateur.id, s);
    }
    std::optional<PKCEEnAttente> pkceEnAttente() const override { return m_pkce; }
    void poserPKCE(const std::optional<PKCEEnAttente> &p) override { m_pkce = p; }
    std::optional<PKCEEnAttente> pkceOAuthEnAttente() const override { return m_pkceOAuth; }
    void poserPKCEOAuth(const std::optional<PKCEEnAttente> &p) override { m_pkceOAuth = p; }

private:
    std::optional<QString> m_courant;
    QHash<QString, SessionAuth> m_sessions;
    std::optional<PKCEEnAttente> m_pkce;
    std::optional<PKCEEnAttente> m_pkceOAuth;
};
