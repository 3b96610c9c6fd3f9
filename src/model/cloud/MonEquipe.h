#pragma once

// The team as the backend gives it ("mon_equipe"), the reply of a team action
// (function "equipe") and the preview of an account deletion (function
// "compte", action "apercu"). Read tolerantly: no field makes a record fail.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"
#include "ground/JSONValeur.h"

#include <QDateTime>
#include <QList>

#include <optional>

struct MembreEquipe
{
    QString id;
    QString email;
    std::optional<QString> nom;
    QString roleOrg = QStringLiteral("commercial");
    std::optional<QDateTime> creeLe;
    std::optional<QDateTime> derniereActivite;
    std::optional<qint64> appels30j;

    static std::optional<MembreEquipe> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const MembreEquipe &) const = default;
};

struct InvitationEquipe
{
    QString id;
    QString email;
    QString roleOrg = QStringLiteral("commercial");
    std::optional<QDateTime> creeLe;
    std::optional<QDateTime> expireLe;
    std::optional<QString> emailStatut;
    std::optional<QDateTime> emailLe;
    bool compteExistant = false;

    static std::optional<InvitationEquipe> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const InvitationEquipe &) const = default;
};

struct MonEquipe
{
    struct Organisation
    {
        QString id;
        QString nom;
        static std::optional<Organisation> depuisJSON(const NoeudJSON &v);
        void versJSON(EcrivainJSON &e) const;
        bool operator==(const Organisation &) const = default;
    };

    std::optional<Organisation> organisation;
    std::optional<QString> roleOrg;
    bool gestionnaire = false;
    QList<MembreEquipe> membres;
    QList<InvitationEquipe> invitations;

    static std::optional<MonEquipe> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const MonEquipe &) const = default;
};

struct ResultatEquipe
{
    bool ok = false;
    QString action;
    QString statut;
    std::optional<QString> invitationId;
    std::optional<QString> compteId;
    std::optional<QString> roleOrg;
    std::optional<QString> lienInvitation;
    bool aAccepterDansApp = false;
    std::optional<MonEquipe> equipe;
    bool compteExistant = false;
    std::optional<QString> emailStatut;
    std::optional<QString> messageInvitation;
    bool renvoiIgnore = false;

    static std::optional<ResultatEquipe> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ResultatEquipe &) const = default;
};

struct ApercuSuppression
{
    bool possible = false;
    std::optional<QString> type;
    std::optional<QString> message;
    bool organisationSupprimee = false;
    qint64 autresMembres = 0;
    qint64 appels = 0;
    std::optional<QString> roleOrg;

    /// Never fails: a reply that is not an object gives every default.
    static ApercuSuppression depuis(const JSONValeur &v);
    bool operator==(const ApercuSuppression &) const = default;
};
