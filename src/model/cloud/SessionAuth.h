#pragma once

// What the application knows of a signed-in account: the session, its user,
// the user's second factors and a PKCE verifier waiting for its link. Each
// record has a stored form (the JSON kept by the session stores: keys named
// after the fields, dates as seconds since 2001-01-01 UTC) and the user and its
// factors are also read from the authentication server's own JSON.

#include "ground/JSONValeur.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct FacteurMFA
{
    QString id;
    QString type;   ///< "totp"
    QString statut; ///< "verified" once enrolled
    std::optional<QString> nom;

    /// One element of the server's "factors" array; nullopt without a non-empty "id".
    static std::optional<FacteurMFA> depuisServeur(const JSONValeur &v);
    JSONValeur versStocke() const;
    static std::optional<FacteurMFA> depuisStocke(const JSONValeur &v);
    bool operator==(const FacteurMFA &) const = default;
};

struct UtilisateurAuth
{
    QString id;
    QString email;
    std::optional<JSONValeur> metadonnees;
    std::optional<QString> fournisseur;
    bool emailConfirme = false;
    std::optional<QList<FacteurMFA>> facteurs;

    /// The server's user object; nullopt without a non-empty "id".
    static std::optional<UtilisateurAuth> depuisServeur(const std::optional<JSONValeur> &v);
    JSONValeur versStocke() const;
    static std::optional<UtilisateurAuth> depuisStocke(const JSONValeur &v);
    bool operator==(const UtilisateurAuth &) const = default;
};

struct SessionAuth
{
    QString accessToken;
    QString refreshToken;
    QDateTime expireLe;
    UtilisateurAuth utilisateur;

    /// A session from a token reply: both tokens non-empty, the expiry from
    /// "expires_at" (seconds since 1970) when above 0, else now plus
    /// "expires_in" (3600 when unreadable), the user from "user" or the
    /// fallback; nullopt when either is missing.
    static std::optional<SessionAuth> depuisReponseJeton(const JSONValeur &reponse,
                                                         const std::optional<UtilisateurAuth> &secours,
                                                         const QDateTime &maintenant);
    JSONValeur versStocke() const;
    static std::optional<SessionAuth> depuisStocke(const JSONValeur &v);
    QByteArray donneesStockees() const { return versStocke().donneesJSON(); }
    static std::optional<SessionAuth> depuisDonneesStockees(const QByteArray &d);
    bool operator==(const SessionAuth &) const = default;
};

struct PKCEEnAttente
{
    QString verificateur;
    QString type; ///< "signup", "recovery" or "google"
    QString email;
    std::optional<QDateTime> creeLe;

    JSONValeur versStocke() const;
    static std::optional<PKCEEnAttente> depuisStocke(const JSONValeur &v);
    bool operator==(const PKCEEnAttente &) const = default;
};

/// Seconds since 2001-01-01 00:00:00 UTC, the stored form of dates.
double secondesRef2001(const QDateTime &date);
QDateTime dateRef2001(double secondes);
/// A number read from a JSON number, or from a text holding one (spaces
/// around ignored, a decimal comma read as a point).
std::optional<double> nombreSoupleDe(const std::optional<JSONValeur> &v);
