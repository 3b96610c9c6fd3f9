#pragma once

// What the backend AI call needs of the backend client: whether a session
// exists, a streamed call of one edge function, and the service-error
// reports. The backend client provides it; the AI client knows nothing else
// of the backend.

#include "ground/JSONValeur.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkReply>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// The failure of opening the function, in the backend client's terms.
struct EchecFonction
{
    enum class Genre { Reseau, Session, Auth, Base, Fonction, Annule, Illisible };
    Genre genre = Genre::Fonction;
    int statut = 0;
    QString code;
    QString message; ///< already worded for the user
    std::optional<JSONValeur> details;
};

class CanalFonctionIA
{
public:
    virtual ~CanalFonctionIA() = default;

    struct Rappels
    {
        /// Status 200: the stream is open; response headers, names lower-cased.
        std::function<void(const QHash<QByteArray, QByteArray> &)> ouvert;
        std::function<void(QByteArrayView)> octets;
        /// The body ended normally.
        std::function<void()> termine;
        /// The body failed after the stream opened.
        std::function<void(QNetworkReply::NetworkError)> coupe;
        /// The stream did not open.
        std::function<void(const EchecFonction &)> echec;
    };

    virtual bool sessionPresente() const = 0;
    /// POSTs `corps` to the edge function `nom` (Accept: text/event-stream).
    /// Callbacks run on the main thread while `contexte` lives. Returns an
    /// id for `fermer`.
    virtual int ouvrirFlux(const QString &nom, const QByteArray &corps, int delaiMs, QObject *contexte,
                           Rappels rappels) = 0;
    /// Stops a call: no callback follows.
    virtual void fermer(int id) = 0;
    /// A service-error report (dropped by the backend client's own limits).
    virtual void signaler(const QString &source, const QString &message, const JSONValeur &details) = 0;
};
