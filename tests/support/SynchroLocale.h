#pragma once

// The backend's procedure "synchroniser" held in memory, for BackendLocal:
// organisations and their members, records per collection with a change
// sequence that serves as the cursor, pages bounded by "limite" and
// "limite_appels", the full resend of the "recharge" collections, the
// refusals (another member's call, reserved deletion, reserved profiles and
// objections, calls past retention) and, on demand, error codes, garbage,
// slow and dropped replies.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace kvtest {

class SynchroLocale
{
public:
    struct Membre
    {
        QString organisation;
        QString role; ///< "proprietaire", "manager", "commercial"
    };
    struct Ligne
    {
        QJsonObject enregistrement; ///< with its envelope
        qint64 sequence = 0;
    };
    /// What the next request meets instead of the procedure's work.
    struct Incident
    {
        int statut = 0;            ///< an error status with `code`
        QString code;
        QByteArray corps;          ///< a raw 200 body (garbage, empty, "[]")
        bool brut = false;
        bool couper = false;       ///< connection cut, no reply
        bool apresTraitement = false; ///< the work is done, then the reply is lost
        int delaiMs = 0;           ///< the reply comes late
    };

    void ajouterMembre(const QString &compte, const QString &organisation, const QString &role)
    {
        membres.insert(compte, {organisation, role});
    }

    /// Handles one call for the signed-in account; gives (status, body).
    std::pair<int, QByteArray> traiter(const QString &compte, const QJsonObject &parametres);

    /// The live (not deleted) records of a collection of an organisation.
    QList<QJsonObject> vivants(const QString &organisation, const QString &collection) const;
    std::optional<QJsonObject> enregistrement(const QString &organisation, const QString &collection,
                                              const QString &id) const;
    /// Puts a record in as another device would, with its envelope.
    void inserer(const QString &organisation, const QString &collection, QJsonObject enregistrement);

    QHash<QString, Membre> membres;
    /// organisation → collection → id → record
    QHash<QString, QHash<QString, QHash<QString, Ligne>>> donnees;
    qint64 sequence = 0;
    /// Profiles and objections only a manager may change.
    bool reserveGestionnaire = false;
    /// Collections whose pushes the owner alone may make: refused with
    /// "reserve_proprietaire" for anyone else.
    QSet<QString> reserveesProprietaire;
    /// Calls past retention: refused with "conservation_depassee".
    QSet<QString> appelsExpires;
    /// A batch holding more records than this is refused with "57014".
    int plafondLot = -1;
    /// Incidents consumed one per request, in order.
    QList<Incident> incidents;
    /// Every parameters object received, in order.
    QList<QJsonObject> requetes;
    /// Every request is cut (the network is down) while true.
    bool horsLigne = false;
    /// Whether a "prochain_depuis" of "" is sent (a server that gives no cursor).
    bool sansCurseur = false;
};

} // namespace kvtest
