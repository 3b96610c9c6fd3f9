#pragma once

// The values the synchroniser keeps and exchanges: the sync state saved
// beside a workspace's state ("cloud/synchro.json"), the company-profile
// fingerprint, one batch of local changes, a refusal of the backend and the
// summary of the local data shown while the first sign-in choice is pending.

#include "ground/JSONValeur.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

/// The digest of the company profile and the stamps of its record.
struct EmpreinteSynchro
{
    QString empreinte; ///< 24 lowercase hexadecimal digits
    QString majLe;
    QString creeLe;
    bool operator==(const EmpreinteSynchro &) const = default;
};

/// What a workspace knows of the backend.
struct EtatDisqueSynchro
{
    using Versions = QHash<QString, QHash<QString, QString>>;

    std::optional<QString> compteId;
    std::optional<QString> organisationId;
    std::optional<QString> roleOrg;
    bool equipe = false;
    /// The pull's resume point; absent on a workspace never loaded.
    std::optional<QString> depuis;
    /// Collection → record id → version the backend holds.
    Versions connus;
    /// Collection → record id → stamp of a local deletion not yet acknowledged.
    Versions suppressions;
    std::optional<EmpreinteSynchro> entrepriseSynchro;
    std::optional<EmpreinteSynchro> entrepriseLocale;
    /// "collection/id" → backend fields the local record does not hold.
    QHash<QString, JSONValeur::Objet> extras;
    /// Calls of other members: never pushed.
    QSet<QString> autres;
    /// Live call → last push checkpoint.
    QHash<QString, QDateTime> pointsAppels;
    bool frameworksCharges = false;
    bool offresChargees = false;

    bool operator==(const EtatDisqueSynchro &) const = default;

    /// The state bound to an account, knowing nothing yet.
    static EtatDisqueSynchro lie(const QString &compteId, const std::optional<QString> &organisationId,
                                 const std::optional<QString> &roleOrg);
    static bool roleEquipe(const std::optional<QString> &role);
    qsizetype nombreConnus() const;

    /// The file's bytes: compact JSON, dates as seconds since 2001-01-01 UTC.
    QByteArray encoder() const;
    /// Nothing when the document is not an object or an account field is not a
    /// text; every other malformed field reads as its empty value.
    static std::optional<EtatDisqueSynchro> decoder(const QByteArray &octets);
};

/// One batch of local changes.
struct LotEnvoi
{
    /// Collection → records in the order admitted.
    QMap<QString, JSONValeur::Tableau> objets;
    /// Collection → id → version recorded as sent.
    QHash<QString, QHash<QString, QString>> envoyes;
    /// Collection → ids sent as deletions.
    QHash<QString, QSet<QString>> suppressions;
    std::optional<EmpreinteSynchro> entreprise;
    int nbObjets = 0;
    int nbAppels = 0;
    qint64 octets = 0;
    int restant = 0;

    bool vide() const { return nbObjets == 0; }
    /// The "p_changements" object.
    JSONValeur changementsJSON() const;
};

/// A pushed record the backend did not accept.
struct RefusSynchro
{
    QString collection;
    QString id;
    QString raison;
    bool operator==(const RefusSynchro &) const = default;
};

/// The local data found at a first sign-in.
struct ResumeDonneesLocales
{
    int contacts = 0;
    int interactions = 0;
    int appels = 0;
    int profils = 0;
    int objections = 0;
    bool entreprise = false;
    bool operator==(const ResumeDonneesLocales &) const = default;
};
