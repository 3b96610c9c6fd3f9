#pragma once

// The session's side of the in-call prompts. Once a second the session hands
// the call as it stands (`EntreeFlux`); this piece recomputes the talk-time
// alerts, builds the snapshot of the call, lets the queue pick its prompts and
// says whether the published alerts and queue changed. It keeps what is
// computed once per call (the targeted qualification items, the usual length
// of such calls, the dates of the recaps' next steps).

#include "call/guidage/SituationEtapes.h"
#include "ground/JSONValeur.h"
#include "model/ElementsAppel.h"
#include "model/Contact.h"
#include "model/ProchaineAction.h"
#include "model/call/ConfigAppel.h"
#include "model/call/NotificationsAppel.h"
#include "model/call/SegmentLive.h"
#include "model/method/GrilleQualification.h"
#include "model/method/QualificationAppel.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <optional>

class Moteur;
class Store;

/// A finished recap help of the call (status ok).
struct RecapTermine
{
    QString id;
    JSONValeur resultat;
};

/// What the prompts read of the running call: a snapshot built for one
/// refresh and dropped after it (holding on to the transcript would make the
/// session's next append copy it).
struct EntreeFlux
{
    std::optional<ConfigAppel> config;
    std::optional<QString> appelId;
    QList<Segment> finals;
    QList<SegmentLive> interims;
    qint64 derniereQuestionMs = 0;
    std::optional<ConseilAppel> conseilIA;
    std::optional<RessourceAppel> ressourceProposee;
    std::optional<ProchaineAction> prochaineEtape;
    std::optional<QString> prochaineEtapeEntendue;
    std::optional<qint64> finPrevueMs;
    QList<RecapTermine> recaps;
    SituationEtapes etapes;
    std::optional<GrilleQualification> grille; ///< the call's grid
    QList<QualificationAppel> qualificationAppel; ///< answers recorded in this call
    /// The call's start (the reference day of the recaps); none before it.
    std::optional<QDateTime> debut;
    QDateTime maintenant;
};

class FluxNotifications
{
public:
    FluxNotifications(Store &store, Moteur &moteur);

    /// Forgets what was computed for the previous call.
    void reinitialiser();

    /// The per-second entry: alerts, then queue. True when either changed.
    bool mettreAJourCoaching(QList<CoachingAlerte> &coaching, FileNotificationsAppel &notifications,
                             const EntreeFlux &entree, qint64 maintenantMs);
    /// Refreshes the queue at `maintenantMs`; true when it changed.
    bool mettreAJourNotifications(FileNotificationsAppel &notifications, const QList<CoachingAlerte> &coaching,
                                  const EntreeFlux &entree, qint64 maintenantMs);

    EntreeNotifications construireEntreeNotifications(const QList<CoachingAlerte> &coaching, const EntreeFlux &entree,
                                                      qint64 maintenantMs);
    QList<ItemQualification> listerQualificationManquante(const EntreeFlux &entree);
    static bool estQualificationManquante(const ItemQualification &item, const QSet<QString> &vises,
                                          const QList<QualificationAppel> &qualificationAppel,
                                          const std::optional<Contact> &contact);
    qint64 calculerSeuilProchaineEtape(const EntreeFlux &entree);
    bool aProchaineEtapeDatee(const EntreeFlux &entree);
    static std::optional<QuestionOubliee> trouverQuestionOubliee(const SituationEtapes &etapes);

    /// The median of the first ten past durations (seconds) of five minutes or
    /// more, in milliseconds; none with fewer than three such calls.
    static std::optional<qint64> medianeDureesHabituelles(const QList<double> &dureesSec);

private:
    Store &m_store;
    Moteur &m_moteur;
    std::optional<QStringList> m_itemsVises;
    bool m_itemsVisesLus = false;
    std::optional<qint64> m_dureeHabituelle;
    bool m_dureeHabituelleLue = false;
    QHash<QString, bool> m_recapsDates;
};
