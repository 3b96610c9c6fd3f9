#pragma once

// What the second factor needs to decide without the network: the cleaning
// of a typed code, the verified authenticator factor of a user, the assurance
// level written in an access token, and the administrators' state read from
// the backend.

#include "ground/JSONValeur.h"
#include "model/cloud/SessionAuth.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The administrators' second-factor state ("mfa_admin_etat").
struct EtatMFAAdmin
{
    bool admin = false;
    bool obligatoire = false;
    bool pouvoirs = false;

    /// None unless "admin" is a Boolean.
    static std::optional<EtatMFAAdmin> depuisJSON(const JSONValeur &v);
    bool operator==(const EtatMFAAdmin &) const = default;
};

namespace DoubleAuth {

/// The code without white space nor "-", only when exactly 6 ASCII digits remain.
std::optional<QString> nettoyerCode(const QString &saisie);
/// The first "totp" factor whose status is "verified".
std::optional<FacteurMFA> facteurTOTPVerifie(const std::optional<QList<FacteurMFA>> &facteurs);

struct NiveauJeton
{
    std::optional<QString> aal;
    QStringList amr;
};
/// The payload of an access token (base64url JSON); none when it does not read.
std::optional<NiveauJeton> niveauJeton(const QString &jeton);
/// A verified authenticator exists and the token is not at level "aal2".
bool codeRequis(const std::optional<QString> &jeton, const std::optional<QList<FacteurMFA>> &facteurs);

/// What the administrators' console must do first.
enum class DecisionAdmin { Charger, DemanderCode, ActiverDabord };

} // namespace DoubleAuth
