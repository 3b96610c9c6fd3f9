#pragma once

// The follow-up plan sent to a prospect after a call: dated steps, the moments
// of the year heard in the call, the prospect's reply and the sequence's state.
// The rules engine creates and changes sequences; the application reads what it
// returns with the tolerant readers below and asks the derived questions the
// follow-up views, the planning and the notifications need.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <QList>
#include <QString>

#include <optional>

/// One step of a sequence: a message planned for a day on a channel.
struct EtapeRelance
{
    QString id;
    QString date; ///< "yyyy-MM-dd"
    qint64 jour = 0; ///< days after the call
    QString canal = QStringLiteral("email"); ///< "email", "whatsapp" or "copier"
    QString objet;
    QString message; ///< empty while not yet written
    QString raison;
    QString statut = QStringLiteral("a_venir"); ///< "a_venir" or "envoyee"
    std::optional<QString> envoyeeLe;
    std::optional<QString> canalEnvoi;
    std::optional<QString> interactionId;
    std::optional<QString> motif; ///< "j3", "confirmation", "moment", "trimestre"...
    std::optional<QString> moment;
    std::optional<QString> ecriteLe;

    /// Not sent yet and its message is still blank.
    bool estAEcrire() const;
    /// The day offset used for "J+3" labels and ordering: the number of a "j<n>"
    /// motif, else `jour` raised to at least 1.
    qint64 joursMotif() const;
    /// A step far enough ahead (over 14 days, or a moment / quarterly step) that
    /// its message is written the day before sending.
    bool estLointaine() const;

    static std::optional<EtapeRelance> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const EtapeRelance &) const = default;
};

/// A moment of the year spotted during the call (a trade fair, a budget date).
struct MomentRelance
{
    QString libelle;
    QString date; ///< "yyyy-MM-dd"

    static std::optional<MomentRelance> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const MomentRelance &) const = default;
};

/// The prospect's answer to a sequence.
struct ReponseRelance
{
    QString type; ///< "interesse", "pas_maintenant", "pas_interesse", or empty when unreadable
    QString le;
    std::optional<QString> reprise;
    std::optional<QString> raison;
    std::optional<QString> objet;
    std::optional<QString> message;

    static std::optional<ReponseRelance> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReponseRelance &) const = default;
};

struct SequenceRelance
{
    QList<EtapeRelance> etapes;
    QString note;
    QString source = QStringLiteral("analyse");
    QString preparee;
    QString dateAppel;
    std::optional<QString> issue; ///< "gagne" or "perdu"
    std::optional<QString> appelId;
    std::optional<QString> statut; ///< absent (proposed), "active", "arretee", "terminee"
    std::optional<QString> activeLe;
    std::optional<QString> arreteeLe;
    std::optional<QString> raisonArret;
    std::optional<QString> termineeLe;
    std::optional<qint64> version; ///< 2 or more: messages may be written later
    std::optional<QString> type;
    std::optional<qint64> puisTousLes; ///< days between follow-ups after the last step
    std::optional<QList<MomentRelance>> moments;
    std::optional<QString> compteId;
    std::optional<ReponseRelance> reponse;
    std::optional<QList<EtapeRelance>> sautees;

    bool estActive() const;
    /// The first unsent step of a running sequence.
    std::optional<EtapeRelance> prochaineEtape() const;
    /// Whether some messages are written later rather than when the sequence is prepared.
    bool aEtapesAEcrire() const;
    /// The first unsent step of a running sequence when it is due on or before
    /// `jour` ("yyyy-MM-dd"); a later step is never returned, even when due.
    std::optional<EtapeRelance> etapeSuivante(const QString &jour) const;

    static std::optional<SequenceRelance> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const SequenceRelance &) const = default;
};
