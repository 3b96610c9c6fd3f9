#include "cloud/TrousseauSession.h"

#include "cloud/JournalCloud.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

/// Runs one keychain job to its end. The Secret Service answers over D-Bus:
/// the job is awaited in a local loop that takes no user input.
void executer(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop boucle;
    bool fini = false;
    QObject::connect(&job, &QKeychain::Job::finished, &boucle, [&] {
        fini = true;
        boucle.quit();
    });
    job.start();
    if (!fini)
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

bool secretsAbsents(QKeychain::Error e)
{
    return e == QKeychain::NoBackendAvailable || e == QKeychain::NotImplemented || e == QKeychain::OtherError
           || e == QKeychain::AccessDenied || e == QKeychain::AccessDeniedByUser;
}

QString cleSession(const QString &compte)
{
    return QStringLiteral("session.") + compte;
}

} // namespace

TrousseauSession::TrousseauSession(const QString &service) : m_service(service) {}

void TrousseauSession::basculerEnMemoire(const QString &raison) const
{
    if (m_memoire)
        return;
    m_memoire = std::make_unique<QHash<QString, QByteArray>>();
    static bool dit = false; // once per run
    if (std::exchange(dit, true))
        return;
    qCWarning(lcCloud).noquote() << caviarder(
        QStringLiteral("Aucun trousseau de secrets disponible (%1) : la session reste en mémoire pour cette fois.")
            .arg(raison));
}

std::optional<QByteArray> TrousseauSession::lire(const QString &compte) const
{
    if (m_memoire) {
        const auto it = m_memoire->constFind(compte);
        return it == m_memoire->constEnd() ? std::nullopt : std::optional(*it);
    }
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(compte);
    executer(job);
    if (job.error() == QKeychain::NoError)
        return job.binaryData();
    if (job.error() != QKeychain::EntryNotFound && secretsAbsents(job.error())) {
        basculerEnMemoire(job.errorString());
        return lire(compte);
    }
    return std::nullopt;
}

void TrousseauSession::ecrire(const QString &compte, const std::optional<QByteArray> &donnees)
{
    if (m_memoire) {
        if (donnees)
            m_memoire->insert(compte, *donnees);
        else
            m_memoire->remove(compte);
        return;
    }
    if (donnees) {
        QKeychain::WritePasswordJob job(m_service);
        job.setKey(compte);
        job.setBinaryData(*donnees);
        executer(job);
        if (job.error() != QKeychain::NoError && secretsAbsents(job.error())) {
            basculerEnMemoire(job.errorString());
            ecrire(compte, donnees);
        }
    } else {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(compte);
        executer(job);
        if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound
            && secretsAbsents(job.error())) {
            basculerEnMemoire(job.errorString());
            ecrire(compte, donnees);
        }
    }
}

std::optional<SessionAuth> TrousseauSession::sessionCourante() const
{
    if (!m_courant || m_courant->isEmpty())
        return std::nullopt;
    return session(*m_courant);
}

std::optional<SessionAuth> TrousseauSession::session(const QString &compte) const
{
    if (compte.isEmpty())
        return std::nullopt;
    const auto d = lire(cleSession(compte));
    return d ? SessionAuth::depuisDonneesStockees(*d) : std::nullopt;
}

void TrousseauSession::enregistrerCourante(const std::optional<SessionAuth> &s)
{
    if (s && !s->utilisateur.id.isEmpty()) {
        ecrire(cleSession(s->utilisateur.id), s->donneesStockees());
        m_courant = s->utilisateur.id;
    } else if (m_courant && !m_courant->isEmpty()) {
        ecrire(cleSession(*m_courant), std::nullopt);
    }
}

void TrousseauSession::enregistrer(const SessionAuth &s)
{
    if (!s.utilisateur.id.isEmpty())
        ecrire(cleSession(s.utilisateur.id), s.donneesStockees());
}

namespace {
std::optional<PKCEEnAttente> pkceDepuis(const std::optional<QByteArray> &d)
{
    if (!d)
        return std::nullopt;
    const auto v = JSONValeur::depuisDonnees(*d);
    return v ? PKCEEnAttente::depuisStocke(*v) : std::nullopt;
}
} // namespace

std::optional<PKCEEnAttente> TrousseauSession::pkceEnAttente() const
{
    return pkceDepuis(lire(QStringLiteral("pkce")));
}

void TrousseauSession::poserPKCE(const std::optional<PKCEEnAttente> &p)
{
    ecrire(QStringLiteral("pkce"), p ? std::optional(p->versStocke().donneesJSON()) : std::nullopt);
}

std::optional<PKCEEnAttente> TrousseauSession::pkceOAuthEnAttente() const
{
    return pkceDepuis(lire(QStringLiteral("pkce.oauth")));
}

void TrousseauSession::poserPKCEOAuth(const std::optional<PKCEEnAttente> &p)
{
    ecrire(QStringLiteral("pkce.oauth"), p ? std::optional(p->versStocke().donneesJSON()) : std::nullopt);
}

std::optional<QString> TrousseauSession::migrerAncienneSession()
{
    const auto ancienne = lire(QStringLiteral("session"));
    if (!ancienne)
        return std::nullopt;
    const auto s = SessionAuth::depuisDonneesStockees(*ancienne);
    if (!s || s->utilisateur.id.isEmpty())
        return std::nullopt;
    const QString cle = cleSession(s->utilisateur.id);
    if (!lire(cle))
        ecrire(cle, *ancienne);
    if (!lire(cle))
        return std::nullopt;
    ecrire(QStringLiteral("session"), std::nullopt);
    return s->utilisateur.id;
}
