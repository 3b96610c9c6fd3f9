#pragma once

// The follow-up operations of the rules engine. A contact's follow-up
// sequence is planned and changed only by the rules script: each change hands
// the whole sequence to a script function and gives back the sequence that
// returns, for the caller to store. Around the sequences the script also
// decides the follow-up settings, the rhythms, the working days, the dormant
// contacts, the replies and the channels a contact offers.
//
// Two failure policies: "passing on" operations throw the `ErreurMoteur` of
// the bridge (or `ErreurEncodageJSON` for a record with no JSON form);
// "defaulting" ones swallow every failure and answer their default.

#include "engine/Moteur.h"
#include "model/Contact.h"
#include "model/ReglagesRelances.h"
#include "model/SequenceRelance.h"
#include "model/StatsRelances.h"

#include <QMap>
#include <QUrl>

#include <optional>
#include <variant>

/// A follow-up due on a day.
struct RelanceDuJour
{
    QString contactId;
    QString etapeId;
    bool enRetard = false; ///< the step is overdue
    bool operator==(const RelanceDuJour &) const = default;
};

/// A step whose message must be written now.
struct EtapeAEcrire
{
    QString contactId;
    QString etapeId;
    QString date;
    bool operator==(const EtapeAEcrire &) const = default;
};

/// What a reply of the prospect changes on the contact.
struct ContactApresReponse
{
    JSONValeur patch = JSONValeur::objet({}); ///< contact fields to change
    bool perdu = false; ///< the deal is lost
    QString titreInteraction; ///< history entry to add
    QString resumeInteraction;
};

/// The day a "not now" reply resumes, or why it cannot be read.
struct JourReprise
{
    std::optional<QString> date;
    std::optional<QString> erreur;
};

/// The channels that reach a contact.
struct CanauxContact
{
    bool whatsapp = false;
    bool email = false;
    bool operator==(const CanauxContact &) const = default;
};

class RelancesMoteur
{
public:
    explicit RelancesMoteur(Moteur &moteur) : m_moteur(moteur) {}

    // ---- Sequences (passing on unless stated) ----

    /// The AI's proposal made into a sequence; nothing when the script
    /// answers null.
    std::optional<SequenceRelance> normaliserRelances(const JSONValeur &proposition, const JSONValeur &contexte);
    SequenceRelance activerRelance(const SequenceRelance &sequence, const QString &appelId,
                                   const std::optional<QString> &maintenant = std::nullopt,
                                   const std::optional<QString> &compteId = std::nullopt);
    SequenceRelance relanceEvenement(const SequenceRelance &sequence, const JSONValeur &evenement,
                                     const std::optional<QString> &maintenant = std::nullopt);
    SequenceRelance marquerRelanceEnvoyee(const SequenceRelance &sequence, const QString &etapeId,
                                          const JSONValeur &details);
    SequenceRelance annulerEnvoiRelance(const SequenceRelance &sequence, const QString &etapeId);
    SequenceRelance modifierEtapeRelance(const SequenceRelance &sequence, const QString &etapeId,
                                         const JSONValeur &modifications);
    SequenceRelance supprimerEtapeRelance(const SequenceRelance &sequence, const QString &etapeId,
                                          const std::optional<QString> &maintenant = std::nullopt);
    SequenceRelance changerCanalRelance(const SequenceRelance &sequence, const QString &canal);
    /// The AI's written message put into its step.
    SequenceRelance appliquerRedaction(const SequenceRelance &sequence, const QString &etapeId,
                                       const JSONValeur &reponse,
                                       const std::optional<QString> &maintenant = std::nullopt);

    // ---- Readings ----

    /// Step id to its status on `jour` ("yyyy-MM-dd"); defaulting: empty.
    QMap<QString, QString> statutsRelance(const SequenceRelance &sequence, const QString &jour);
    /// The next follow-on dates; defaulting: empty.
    QStringList apercuSuiteRelance(const SequenceRelance &sequence, int nombre);
    QList<RelanceDuJour> relancesDuJour(const QList<Contact> &contacts, const QString &jour);
    /// Defaulting: empty.
    QList<EtapeAEcrire> etapesAEcrire(const QList<Contact> &contacts,
                                      const std::optional<QString> &maintenant = std::nullopt);
    /// Stop reason to its label; defaulting: empty.
    QMap<QString, QString> libellesArret();
    /// Host of the WhatsApp click-to-chat links; defaulting: empty.
    QString hoteWhatsApp();
    /// Mode "etape" for a step's message, "rdv" (empty step) for the reply
    /// to a prospect who wants a meeting.
    JSONValeur payloadRedaction(const QString &contactId, const QString &etapeId, const QString &mode,
                                const std::optional<QString> &compteId = std::nullopt);
    JSONValeur planRelances(const JSONValeur &demande);
    JSONValeur relancesDemo(const JSONValeur &demande);

    // ---- Settings, rhythms, days (defaulting unless stated) ----

    /// The given settings when the script fails, else the defaults.
    ReglagesRelances normaliserReglagesRelances(const std::optional<ReglagesRelances> &reglages);
    /// Day offsets, or the text saying why the rhythm does not read.
    std::variant<QList<int>, QString> lireRythme(const QString &texte);
    /// "J+1, J+3, …", cut before the quarterly follow-on when `sansSuite`.
    QString texteRythme(const QList<int> &jours, bool sansSuite);
    /// The day itself on a working day, else the next one.
    QString jourOuvre(const QString &jour);
    JourReprise jourReprise(const JSONValeur &details, const std::optional<QString> &maintenant = std::nullopt);

    // ---- Contacts ----

    /// Passing on.
    ContactApresReponse contactApresReponse(const Contact &contact, const QString &type, const JSONValeur &details,
                                            const std::optional<QString> &maintenant = std::nullopt);
    bool doitPasserEnSommeil(const Contact &contact, const QString &jour);
    std::optional<JSONValeur> passerEnSommeil(const Contact &contact,
                                              const std::optional<QString> &maintenant = std::nullopt);
    std::optional<JSONValeur> reveilApresAppel(const Contact &contact, const QString &appelId, const QString &debut);
    CanauxContact canauxContact(const std::optional<Contact> &contact);
    std::optional<QUrl> lienWhatsApp(const QString &numero, const QString &message);
    /// "whatsapp" or "email": the channel a step's send buttons mark first.
    QString canalParDefaut(const std::optional<Contact> &contact);
    /// Steering figures by account id; defaulting: empty.
    QMap<QString, StatsRelances> statsRelances(const QList<Contact> &contacts, const JSONValeur &options);

private:
    QString quand(const std::optional<QString> &maintenant) const;
    SequenceRelance appelerSequence(const QString &fonction, const ArgumentsMoteur &arguments);

    Moteur &m_moteur;
};
