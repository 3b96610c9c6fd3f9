#pragma once

// The in-call prompts: a hint written by the AI, a resource worth sending, a
// talk-time remark, a missing dated next step, a forgotten question, the
// qualification items still missing. Once a second the session gathers a
// snapshot of the call (`EntreeNotifications`), asks it for its candidate
// prompts and applies them to the call's queue (`FileNotificationsAppel`),
// which keeps the prompts that apply and picks, at most every 45 seconds, one
// of them to show as a bubble. Plain values, no timers: the session drives them.

#include "model/prompter/ReglagesNotificationsAppel.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

/// A talk-time alert raised by the live coaching.
struct CoachingAlerte
{
    enum class Genre { Monologue, PartParole, SansQuestion };
    Genre type = Genre::Monologue;
    QString texte;
    qint64 depuisMs = 0; ///< when the situation began; keys its prompt
    bool operator==(const CoachingAlerte &) const = default;
};

/// A question of an earlier step that was neither asked nor refused.
struct QuestionOubliee
{
    QString etapeId;
    QString etapeNom;
    qint64 rang = 0; ///< position of the question in the step's list
    QString question; ///< trimmed
    bool operator==(const QuestionOubliee &) const = default;

    /// "Posez : « … »".
    QString texteGuide() const;
    /// "Pensez à poser : « … » (étape …)", or its English form.
    QString texteRappel() const;
};

/// The AI's hint of the call.
struct ConseilAppel
{
    QString moment;
    QString texte;
    qint64 tMs = 0;
    bool operator==(const ConseilAppel &) const = default;
};

/// A library resource proposed for the call.
struct RessourceAppel
{
    QString id;
    QString titre;
    QString raison;
    qint64 tMs = 0;
    bool operator==(const RessourceAppel &) const = default;

    /// "Vous avez une ressource pour ça : …", or its English form.
    QString texteNotification() const;
};

/// A question proposed for the current step.
struct QuestionProposee
{
    QString etapeId;
    QString texte;
    qint64 tMs = 0;
    bool operator==(const QuestionProposee &) const = default;
};

/// When the step guide moved to a step.
struct TransitionGuide
{
    QString etapeId;
    qint64 tMs = 0;
    bool operator==(const TransitionGuide &) const = default;
};

/// One in-call prompt.
struct NotificationAppel
{
    /// Declaration order is the queue's priority order (first = most urgent).
    enum class Genre { Conseil, Ressource, Monologue, ProchaineEtape, QuestionOubliee, Qualification, SansQuestion, PartParole };

    Genre genre = Genre::Conseil;
    QString cle; ///< two prompts of one kind with the same key are one prompt
    QString texte;
    std::optional<QString> ressourceId;
    bool operator==(const NotificationAppel &) const = default;

    /// The kind's name, "|" and the key: "conseil|372000".
    QString id() const;
    /// The hint and the resource are written by the AI; the others are computed.
    bool estEcriteParIA() const;

    static QString nomGenre(Genre genre);
    static QList<Genre> genres();
    /// How long a kind rests after one of its prompts was a bubble.
    static qint64 pauseGenre(Genre genre);
};

/// The queue of a call's prompts.
struct FileNotificationsAppel
{
    QList<NotificationAppel> actives; ///< sorted by priority
    std::optional<QString> bulleId;
    qint64 bulleDebutMs = 0;
    QSet<QString> montrees; ///< every prompt that has been a bubble; only grows
    std::optional<qint64> derniereBulleMs;
    QMap<QString, qint64> derniereParGenre;
    bool operator==(const FileNotificationsAppel &) const = default;

    /// Applies the candidates of one second of call time `maintenantMs`.
    void actualiser(const QList<NotificationAppel> &candidates, qint64 maintenantMs);
    std::optional<NotificationAppel> trouverBulle() const;
    QList<NotificationAppel> listerSansBulle() const;

    /// A bubble stays at least this long while its prompt applies.
    static constexpr qint64 dureeBulleMs = 8000;
    /// Two bubbles start at least this far apart (exclusive bound 44,999).
    static constexpr qint64 ecartBullesMs = 45000;
};

/// A snapshot of the call from which the candidate prompts are read.
struct EntreeNotifications
{
    ReglagesNotificationsAppel reglages;
    qint64 maintenantMs = 0;
    QList<CoachingAlerte> coaching;
    QStringList qualificationManquante;
    std::optional<qint64> prochaineEtapeSeuilMs;
    bool prochaineEtapeDatee = false;
    std::optional<QuestionOubliee> questionOubliee;
    std::optional<ConseilAppel> conseil;
    std::optional<RessourceAppel> ressource;
    bool guide = false;
    QString questionQualification;
    QString creneau;
    QString questionOuverte;
    bool operator==(const EntreeNotifications &) const = default;

    QList<NotificationAppel> listerCandidates() const;
};

/// Words of the prompts, French or English after the interface language.
namespace textesNotifications {

/// The open question's fallback: "Et de votre côté, comment ça se passe aujourd'hui ?".
QString questionOuverteParDefaut();
/// What a talk-time prompt says in guided mode.
QString texteRelanceParole(NotificationAppel::Genre genre, const QString &question);
/// "Il vous manque encore le budget et le décideur", or "Still missing: …".
QString texteQualificationManquante(const QStringList &noms);
QString texteQualificationManquante(const QStringList &noms, bool anglais);
/// "a, b et c".
QString joindreAvecConjonction(const QStringList &elements, const QString &conjonction);
/// True when the interface speaks English.
bool interfaceAnglaise();

} // namespace textesNotifications
