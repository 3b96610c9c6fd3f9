#pragma once

// The failures of AI tasks as the user reads them, and the rules that word a
// failed exchange with the messages API in French. Raw statuses and vendor
// names never reach the user: a server's own message is shown only under a
// status the table does not word, when it is not empty and names no vendor.

#include <QNetworkReply>
#include <QString>

#include <exception>
#include <optional>

/// An AI client failure carrying the sentence the user reads.
class ErreurIA : public std::exception
{
public:
    explicit ErreurIA(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    /// The user-facing description.
    virtual QString description() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

/// Failure of the direct, relay and demo sources.
class ErreurClaude : public ErreurIA
{
public:
    explicit ErreurClaude(QString message) : ErreurIA(std::move(message)) {}
    bool operator==(const ErreurClaude &autre) const { return message() == autre.message(); }
};

/// Failure of the backend source: a stable machine `type` that callers test,
/// an HTTP-like status (0 when not an HTTP failure) and the sentence.
class ErreurSouffleur : public ErreurIA
{
public:
    ErreurSouffleur(QString type, int statut, QString message)
        : ErreurIA(std::move(message)), m_type(std::move(type)), m_statut(statut)
    {
    }
    const QString &type() const { return m_type; }
    int statut() const { return m_statut; }
    bool operator==(const ErreurSouffleur &autre) const
    {
        return m_type == autre.m_type && m_statut == autre.m_statut && message() == autre.message();
    }

private:
    QString m_type;
    int m_statut;
};

/// One failed HTTP exchange with the messages API; never leaves the client.
struct ErreurHTTP
{
    int statut = 0;
    QString message;
    std::optional<double> reessayerApres;
    bool pendantFlux = false;
};

namespace phrasesIA {
QString tacheManquante();
QString coupee();
QString tropLong();
QString refus();
QString longueurMax();
QString illisible();
QString demoSansReponse();
QString reponseIllisibleHTTP();
} // namespace phrasesIA

/// The status that stands for a stream error type (exact comparison).
int statutPourType(const QString &type);
/// Whether a server message says the key is tied to no workspace.
bool estErreurWorkspace(const QString &message);
/// The user's sentence for a failed exchange.
QString messageHTTP(int statut, const QString &message, bool viaRelais);
/// The user's sentence for a transport failure.
QString messageReseau(QNetworkReply::NetworkError code);
/// Transport failures worth another attempt: time-out, lost connection,
/// refused connection.
bool estErreurReseauPassagere(QNetworkReply::NetworkError code);

/// The text a form shows for a failure: the error's own user-facing
/// description when not empty, else its plain description, else `repli`.
QString texteErreurIA(std::exception_ptr erreur, const QString &repli);
