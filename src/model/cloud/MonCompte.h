#pragma once

// The reply of the backend's account procedure "mon_compte": the user's own
// account row, the team organisation, the AI models and speech-to-text engine
// the backend assigns, the in-call assistant settings, the invitations
// waiting for the user and the backend's clock. Read tolerantly: no field
// makes the reply fail, only a reply that is not an object.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QDateTime>
#include <QList>
#include <QMap>

#include <optional>

struct InfosCompte
{
    QString id;
    QString email;
    std::optional<QString> nom;
    std::optional<QString> entreprise;
    QString role = QStringLiteral("utilisateur");
    std::optional<QString> roleOrg;
    std::optional<QString> organisationId;
    std::optional<QDateTime> creeLe;

    static std::optional<InfosCompte> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const InfosCompte &) const = default;
};

struct InfosOrganisation
{
    QString id;
    QString nom;
    qint64 membres = 1;
    std::optional<QDateTime> creeLe;
    /// 3, 6 or 12 months.
    std::optional<qint64> conservationMois;
    std::optional<QString> proprietaireNom;

    static std::optional<InfosOrganisation> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const InfosOrganisation &) const = default;
};

/// In-call assistant settings (camelCase keys).
struct ReglagesZivelAppel
{
    qint64 fenetreContexteSec = 180;
    bool antiRepetition = true;
    QString detection = QStringLiteral("suggerer");
    qint64 silenceAvantAlerteMin = 5;
    qint64 delaiArretMin = 2;
    qint64 dureeMaxMin = 180;

    static std::optional<ReglagesZivelAppel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesZivelAppel &) const = default;
};

struct InvitationRecue
{
    QString id;
    QString organisationId;
    QString organisationNom;
    QString roleOrg = QStringLiteral("commercial");
    std::optional<QDateTime> expireLe;
    std::optional<QDateTime> creeLe;
    std::optional<QString> invitePar;
    std::optional<QString> depart;

    static std::optional<InvitationRecue> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const InvitationRecue &) const = default;
};

struct MonCompte
{
    /// The speech-to-text engine the backend assigns to the account. Read
    /// strictly: a "moteur" that is neither a text nor null fails the object.
    struct Transcription
    {
        std::optional<QString> service; ///< the speech-to-text service, key "moteur"

        static std::optional<Transcription> depuisJSON(const NoeudJSON &v);
        void versJSON(EcrivainJSON &e) const;
        bool operator==(const Transcription &) const = default;
    };

    InfosCompte compte;
    std::optional<InfosOrganisation> organisation;
    QMap<QString, QString> modeles;
    /// "deepgram" or "soniox".
    QString moteurTranscription = QStringLiteral("soniox");
    ReglagesZivelAppel zivelAppel;
    QList<InvitationRecue> invitations;
    QString serveurMaintenant;

    static std::optional<MonCompte> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const MonCompte &) const = default;
};
