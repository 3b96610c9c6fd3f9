#pragma once

// The one error of every backend operation: a kind, the HTTP status (0 without
// a reply), a machine code callers branch on, the French sentence shown to the
// user and, when a body was read, that body. Built from what came back by the
// four constructors below; worded by the tables of MessagesCloud.

#include "ground/JSONValeur.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkReply>
#include <QString>

#include <optional>

struct ErreurCloud
{
    enum class Genre { Reseau, Session, Auth, Base, Fonction, Annule, Illisible };

    Genre genre = Genre::Illisible;
    qint64 statut = 0;
    QString code;
    QString message;
    std::optional<JSONValeur> details;

    bool operator==(const ErreurCloud &) const = default;

    static QString texteGenre(Genre g);
    static std::optional<Genre> genreDepuisTexte(const QString &t);

    // ---- Shared sentences ----
    static QString messageReseau();
    static QString messageSessionExpiree();
    static QString messageGenerique();
    static QString messageDelaiDepasse();

    // ---- Standard errors ----
    static ErreurCloud sessionAbsente();
    static ErreurCloud sessionExpiree();
    static ErreurCloud reponseIllisible(qint64 statut);

    /// The platform's transfer failure: "url_" and the error number; the
    /// time-out has its own sentence. `delaiDepasse` is our own time-out.
    static ErreurCloud depuisErreurReseau(QNetworkReply::NetworkError erreur, bool delaiDepasse);
    /// Transfer failure numbers (those of the network layer the backend's
    /// other clients know: -1001 time-out, -1004 cannot connect, -1005 lost...).
    static int numeroErreurReseau(QNetworkReply::NetworkError erreur, bool delaiDepasse);
    static constexpr int numeroDelaiDepasse = -1001;
    static constexpr int numeroConnexionPerdue = -1005;

    /// A REST table or remote procedure answered outside 200-299.
    static ErreurCloud depuisReponseBase(const QByteArray &corps, qint64 statut, const QString &langue);
    /// An edge function answered outside 200-299; `retryAfter` is the reply's
    /// "retry-after" header when it had one.
    static ErreurCloud depuisReponse(const QByteArray &corps, qint64 statut,
                                     const std::optional<QByteArray> &retryAfter, const QString &langue);
    /// The authentication server answered outside 200-299.
    static ErreurCloud depuisReponseAuth(const QByteArray &corps, qint64 statut);

    /// The minimum version named by a "mise_a_jour_requise" error, when it names one.
    std::optional<QString> versionRequise() const;
};

/// The sentence of an edge-function error code.
QString messageErreurServeur(const QString &code, const QString &texteServeur, qint64 statut);
/// The machine code read from the free text of an authentication error.
QString codeErreurAuth(const QString &texte, const QString &codeParDefaut);
/// The sentence of an authentication error code.
QString messageErreurAuth(const QString &code, qint64 statut);
/// True when the text names an AI or speech vendor (whole words, case-sensitive).
bool nommeUneMarque(const QString &texte);
