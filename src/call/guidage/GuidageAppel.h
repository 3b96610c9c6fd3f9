#pragma once

// What the running call shows for each step of its call flow and what the
// salesperson ticks off while talking: the plan and the questions of a step
// (from the call's brief, the brief produced during the call, or the sales
// method), the qualification grid, ticked questions, criteria, steps and
// favourite questions, quick notes, the next step of the deal, the phase
// trail, and the one-line step guide. It owns that part of the call's state;
// every change is written at once into the call's record through the Store.
//
// The session hands what it knows of the call through `contexte` (live or
// not, the record, the description, the method and its steps, the current
// step, the call time) and is told of step changes through
// `suivreChangementEtape`.

#include "model/Appel.h"
#include "model/Brief.h"
#include "model/ElementsAppel.h"
#include "model/ProchaineAction.h"
#include "model/call/ConfigAppel.h"
#include "model/call/GuideVignette.h"
#include "model/call/NotificationsAppel.h"
#include "model/method/EtapeFramework.h"
#include "model/method/FrameworkVente.h"
#include "model/method/GrilleQualification.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>

#include <functional>
#include <optional>
#include <utility>

class Moteur;
class Store;

/// What the session knows of the call, read at each operation.
struct ContexteGuidage
{
    bool actif = false; ///< the call runs (or is paused)
    std::optional<QString> appelId;
    std::optional<ConfigAppel> config;
    std::optional<FrameworkVente> framework; ///< the call's sales method, when it has one
    QList<EtapeFramework> etapes;            ///< the steps of the call's type
    std::optional<QString> etapeCouranteId;
    QString phaseEtapeCourante; ///< the phase label of the current step
    qint64 maintenantMs = 0;    ///< call time
    QDateTime maintenant;
};

/// The built-in call flows: method id, then call type, then steps.
using TableDeroules = QMap<QString, QMap<QString, QList<EtapeFramework>>>;

class GuidageAppel
{
public:
    GuidageAppel(Store &store, Moteur &moteur, std::function<ContexteGuidage()> contexte);

    /// Empties the call's guidance state (a new call starts).
    void reinitialiser();

    // ---- The call's guidance state ----
    QSet<QString> questionsEtapeCochees;
    QSet<QString> questionsEtapeAuto;
    QSet<QString> questionsEtapeRefusees;
    QSet<QString> criteresCoches;
    QSet<QString> etapesCochees;
    QSet<QString> tempsAuto;
    QSet<QString> tempsRefuses;
    std::optional<QString> etapeChoisie;
    QSet<QString> questionsCochees;
    QList<NoteAppel> notes;
    std::optional<ProchaineAction> prochaineEtape;
    std::optional<Brief> briefAuto;
    /// Per step, set when `briefAuto` arrives: 0 lets its plan replace the
    /// step's; n > 0 keeps the step's first n questions and adds the brief's.
    QHash<QString, int> gelsBriefAuto;
    std::optional<TransitionGuide> transitionGuide;
    std::optional<QuestionProposee> questionProposee;

    /// Told, after a step was ticked, which step was current before.
    std::function<void(const std::optional<QString> &etapeAvant)> suivreChangementEtape;

    // ---- Lookups ----
    /// The step's plan and whether it comes from a brief.
    std::pair<BriefEtape, bool> planEtape(const EtapeFramework &etape) const;
    /// The step's questions for this call.
    QStringList questionsEtape(const EtapeFramework &etape);
    std::optional<GrilleQualification> trouverGrilleQualification() const;

    // ---- Ticks, notes, next step ----
    void basculerQuestionEtape(const QString &etapeId, qsizetype index);
    void basculerCritere(const QString &etapeId, qsizetype index);
    void basculerEtape(const QString &etapeId);
    void basculerQuestion(const QString &question);
    std::optional<NoteAppel> ajouterNote(const QString &texte);
    void supprimerNote(const QString &id);
    std::optional<ProchaineAction> definirProchaineEtape(const QString &texte, const std::optional<QDateTime> &echeance,
                                                         bool avecHeure);
    void noterPhase();

    // ---- Step guide ----
    /// The guide line at call time `tMs` (the call time now when `maintenant`);
    /// `date` is the reference of a next-meeting proposal. `finals` are the
    /// settled pieces of the call.
    std::optional<GuideVignette> construireGuideVignette(qint64 tMs, bool maintenant, const QDateTime &date,
                                                         const QList<Segment> &finals);
    /// The salesperson's words (last 40 pieces) since a proposal.
    static QStringList parolesVousDepuis(const std::optional<QuestionProposee> &proposee, const QList<Segment> &finals);
    /// At least 60 % of the proposal's words of more than three letters were said.
    static bool questionDejaPosee(const QString &proposee, const QString &dit);
    /// The first step not ticked; the last when all are; none for no step.
    std::optional<EtapeFramework> premiereEtapeNonCochee(const QList<EtapeFramework> &etapes) const;
    /// What was agreed in the contact's previous call, read once per call.
    std::optional<QString> faitDernierEchange();
    /// The resume step's first built-in question of the "simple" flow.
    static bool estQuestionRepriseModele(const TableDeroules &table, const QString &texte);
    /// The French and English built-in tables.
    static TableDeroules tableDeroules(bool anglais);

private:
    bool peutModifier(const ContexteGuidage &c) const { return c.actif && c.appelId.has_value(); }
    void ecrireListe(const QString &appelId, const QSet<QString> &ensemble,
                     std::optional<QStringList> Appel::*champ);

    Store &m_store;
    Moteur &m_moteur;
    std::function<ContexteGuidage()> m_contexte;
    // The resume fact of one call: (call id, fact).
    std::optional<std::pair<std::optional<QString>, std::optional<QString>>> m_faitEchangeLu;
};
