#pragma once

// What the call's AI pieces (helps, payload, follow-up passes, recap,
// automatic brief) read of the running call and ask of it. The call session
// implements it over its own fields; the pieces keep only the state they own
// (the helps, the synthesis, the automatic brief, the passes) and never hold
// the session's records themselves.

#include "model/Brief.h"
#include "model/Contact.h"
#include "model/ElementsAppel.h"
#include "model/ReglagesSouffleur.h"
#include "model/call/SegmentLive.h"
#include "model/method/EtapeFramework.h"
#include "model/method/FrameworkVente.h"
#include "model/method/GrilleQualification.h"
#include "model/method/ItemEntendu.h"
#include "model/method/ProfilAcheteur.h"
#include "model/method/QualificationAppel.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

/// The description of the running call, as far as the AI pieces read it.
struct DescriptionAppelIA
{
    QString type;   ///< "decouverte", "libre", "reunion"...
    QString langue = QStringLiteral("fr");
    QString objectif;
    QString methode;
    QString source; ///< "demo", "entrainement"... or empty
    std::optional<QString> contactId;
    std::optional<QString> offre;
    std::optional<Brief> brief; ///< the brief the call started with
};

class SessionPourIA
{
public:
    virtual ~SessionPourIA() = default;

    // ---- The call ----
    /// The call runs (not paused).
    virtual bool enCours() const = 0;
    /// The call runs or is paused.
    virtual bool actif() const = 0;
    virtual std::optional<QString> appelId() const = 0;
    virtual std::optional<DescriptionAppelIA> description() const = 0;
    /// Changes when a call starts and when it ends.
    virtual quint64 generation() const = 0;
    virtual double dureeEcouleeSec() const = 0;
    virtual bool appelGuide() const = 0;
    virtual bool traiterCommeVraiAppel() const = 0;
    virtual double vitesseDemo() const = 0;
    /// The session's running counter; one more for every accepted help.
    virtual void incrementerCompteur() = 0;

    // ---- What was heard ----
    virtual const QList<Segment> &finals() const = 0;
    /// The words still being spoken by "vous" or "prospect".
    virtual std::optional<SegmentLive> interim(const QString &locuteur) const = 0;
    virtual const QList<Detection> &detections() const = 0;
    virtual QString derniereParoleProspect() const = 0;

    // ---- Deferred transcription ----
    virtual bool differe() const = 0;
    virtual const QList<Segment> &segmentsDifferes() const = 0;
    virtual bool avecEcrivainDiffere() const = 0;
    virtual bool rattrapageEnCours() const = 0;
    /// Runs the catch-up transcription; `fin` gets the failure sentence, or nothing.
    virtual void rattraperTranscription(std::function<void(std::optional<QString>)> fin) = 0;
    /// The sentence refusing a help when nothing usable was transcribed.
    virtual std::optional<QString> refuserSansTranscription(const std::optional<QString> &echec,
                                                            qsizetype segments) const = 0;

    // ---- Context and register ----
    /// The cached call context, computed and kept for the call when absent.
    virtual std::optional<JSONValeur> contexteAppel() = 0;
    virtual std::optional<QString> offreDeLAppel() const = 0;
    virtual std::optional<QString> registreChoisi() const = 0;
    virtual std::optional<Contact> contact() const = 0;
    /// The in-call settings of the account, when the application works with the backend.
    virtual std::optional<ReglagesSouffleur> reglagesCompte() const = 0;
    /// Signed in and offline.
    virtual bool horsLigne() const = 0;

    // ---- The sales method ----
    virtual std::optional<FrameworkVente> framework() const = 0;
    virtual QList<EtapeFramework> etapes() const = 0;
    virtual QStringList questionsEtape(const EtapeFramework &etape) const = 0;
    virtual std::optional<EtapeFramework> etapeCourante() const = 0;
    /// The step's guidance of the brief the call started with, else of the automatic brief.
    virtual std::optional<BriefEtape> briefEtape(const QString &etapeId) const = 0;
    virtual std::optional<GrilleQualification> grilleQualification() const = 0;
    virtual bool qualificationTrouvee(const QString &itemId) const = 0;
    virtual QSet<QString> etapesCochees() const = 0;
    virtual QSet<QString> questionsEtapeCochees() const = 0;
    virtual QSet<QString> questionsEtapeRefusees() const = 0;
    virtual QSet<QString> tempsRefuses() const = 0;
    virtual QList<QualificationAppel> qualificationAppel() const = 0;
    /// The buyer lever heard, as the follow-up passes publish it.
    virtual std::optional<ProfilAcheteurDetecte> levierAppel() const = 0;
    /// Steps ticked by the follow-up passes.
    virtual QSet<QString> tempsAuto() const = 0;

    // ---- What the pieces change ----
    virtual void enregistrerQualifications(const QList<ItemEntendu> &items, const QString &source, qint64 tMs,
                                           bool depuisChrono) = 0;
    virtual void cocherQuestionsEtape(const QStringList &ids) = 0;
    /// The debounced save of the call in progress.
    virtual void planifierSauvegarde() = 0;
    /// A pass judged the step done: ticked, remembered as ticked by the AI,
    /// and no longer the step chosen by hand.
    virtual void cocherEtapeAuto(const QString &etapeId) = 0;
    /// Stores the ticked steps on the call record and records the step progress.
    virtual void enregistrerEtapes() = 0;
    /// The prompt queue is refreshed for that call time.
    virtual void mettreAJourNotifications(qint64 tMs) = 0;
    /// The prompter's permission for a help of that task (no refusal shown).
    virtual bool aideAutorisee(const QString &tache) const = 0;
};
