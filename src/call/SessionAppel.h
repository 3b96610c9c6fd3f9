#pragma once

// The one object that holds a live call: its state, its description, the
// transcript as it grows, what the call screens and the prompter show, and the
// handles of the capture, the transcription and the timers. Calls follow one
// another on the same object: each start resets the per-call state and bumps
// `generation`, which every delayed step and callback of a call compares, so
// a late result of an abandoned start or of an ended call changes nothing.
//
// Every timer (word pacing of the demo, delayed and periodic saves, levels,
// the automatic answer) runs on the injected `Planificateur`, and every time
// is read from the injected clock, so tests drive a whole call without sleep.
// The session never throws to the views: a failure becomes a French sentence
// in `erreur`, `erreurEnregistrement` or the transcription label.

#include "call/AudioAppel.h"
#include "call/EtatSession.h"
#include "call/guidage/AssemblageTranscript.h"
#include "call/guidage/GuidageAppel.h"
#include "call/aide/BriefAutoAppel.h"
#include "model/Appel.h"
#include "model/Contact.h"
#include "model/ElementsAppel.h"
#include "model/ScenarioDemo.h"
#include "model/call/ConfigAppel.h"
#include "model/call/SegmentLive.h"
#include "model/call/PropositionQualification.h"
#include "model/call/SyntheseFin.h"
#include "model/call/NotificationsAppel.h"
#include "model/method/FrameworkVente.h"
#include "model/method/ItemEntendu.h"
#include "model/method/QualificationAppel.h"
#include "model/crm/RegistreDetecte.h"
#include "ground/JSONValeur.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AidesEnAppel;
class BriefAutoAppel;
class ExecuteurIA;
class Planificateur;
class PassesSuivi;
class PayloadLive;
class FluxNotifications;
class PontIASession;
class Preferences;
class RecapFinAppel;
class Store;
class TelemetrieAppel;

/// Routes each captured chunk to the transcription in use. Shared with the
/// capture's thread: `cible` and `ouvert` are read and written under the lock,
/// and the target is called outside it.
class AiguillageAudio
{
public:
    void transmettre(const QByteArray &morceau);
    void definirCible(std::shared_ptr<TranscripteurAppel> cible);
    void definirOuvert(bool ouvert);
    bool ouvert() const;
    bool aCible() const;

private:
    mutable QMutex m_verrou;
    std::shared_ptr<TranscripteurAppel> m_cible;
    bool m_ouvert = false;
};

/// The two level meters of the running call, published apart so their
/// frequent updates reach only the gauges.
class Vumetres : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float vous READ vous NOTIFY niveauxChange)
    Q_PROPERTY(float prospect READ prospect NOTIFY niveauxChange)
public:
    using QObject::QObject;
    float vous() const { return m_vous; }
    float prospect() const { return m_prospect; }
    void definir(float vous, float prospect);
Q_SIGNALS:
    void niveauxChange();

private:
    float m_vous = 0;
    float m_prospect = 0;
};

class SessionAppel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString etat READ texteEtat NOTIFY etatChange)
    Q_PROPERTY(bool actif READ estActif NOTIFY etatChange)
    Q_PROPERTY(QString appelId READ appelIdTexte NOTIFY appelIdChange)
    Q_PROPERTY(QString etatTranscription READ etatTranscription NOTIFY transcriptionChange)
    Q_PROPERTY(QString codeTranscription READ codeTranscription NOTIFY transcriptionChange)
    Q_PROPERTY(QString erreur READ erreurTexte NOTIFY erreurChange)
    Q_PROPERTY(QString erreurEnregistrement READ erreurEnregistrement NOTIFY enregistrementChange)
    Q_PROPERTY(bool appelEnregistre READ appelEnregistre NOTIFY enregistrementChange)
    Q_PROPERTY(bool differe READ differe NOTIFY differeChange)
    Q_PROPERTY(bool attenteGuide READ attenteGuide WRITE definirAttenteGuide NOTIFY guideChange)
    Q_PROPERTY(Vumetres *vumetres READ vumetres CONSTANT)

public:
    /// A demo scenario prepared for a guided demo call.
    struct ScenarioGuide
    {
        ScenarioDemo scenario;
        std::optional<int> arret; ///< index of the turn before which the playback waits
        double vitesse = 1.0;
    };

    /// `audio` may be null: only demo calls and practice calls without
    /// transcription can then start. `maintenant` is the wall clock.
    SessionAppel(Store &store, Preferences &preferences, Planificateur &planificateur,
                 std::function<QDateTime()> maintenant, AudioAppel *audio = nullptr, QObject *parent = nullptr);
    ~SessionAppel() override;

    /// Key of the call record last opened on this computer.
    static inline const QString cleAppelIci = QStringLiteral("kv.appelEnregistreIci");

    // ---- Published state ----
    EtatSession etat() const { return m_etat; }
    QString texteEtat() const { return texteEtatSession(m_etat); }
    bool estActif() const { return etatActif(m_etat); }
    const std::optional<QString> &appelId() const { return m_appelId; }
    QString appelIdTexte() const { return m_appelId.value_or(QString()); }
    const std::optional<ConfigAppel> &config() const { return m_config; }
    const QList<Segment> &finals() const { return m_tr.finals; }
    const QHash<QString, SegmentLive> &interims() const { return m_tr.interims; }
    const QList<Detection> &detections() const { return m_detections; }
    const std::optional<Detection> &derniereDetection() const { return m_derniereDetection; }
    QString etatTranscription() const { return m_etatTranscription; }
    QString codeTranscription() const { return m_codeTranscription; }
    const std::optional<QString> &erreur() const { return m_erreur; }
    QString erreurTexte() const { return m_erreur.value_or(QString()); }
    const QList<MomentMarque> &momentsMarques() const { return m_momentsMarques; }
    const QList<PropositionQualification> &propositionsQualification() const { return m_propositions; }
    const QList<QualificationAppel> &qualificationAppel() const { return m_qualificationAppel; }
    const std::optional<QString> &prochaineEtapeEntendue() const { return m_prochaineEtapeEntendue; }
    qint64 derniereQuestionMs() const { return m_tr.derniereQuestionMs; }
    const std::optional<SyntheseFin> &syntheseFin() const { return m_syntheseFin; }
    bool differe() const { return m_differe; }
    bool appelGuide() const { return m_appelGuide; }
    bool attenteGuide() const { return m_attenteGuide; }
    void definirAttenteGuide(bool attente);
    Vumetres *vumetres() const { return m_vumetres; }
    /// The sentence shown when the call in progress could not be written; empty otherwise.
    QString erreurEnregistrement() const { return m_erreurEnregistrement; }
    /// True only once the ended call was really written to the state file.
    bool appelEnregistre() const { return m_appelEnregistre; }
    qint64 generation() const { return m_generation; }
    int canaux() const { return m_canaux; }
    qint64 echosArrivee() const { return m_tr.echosArrivee; }
    /// Settled pieces of the salesperson cleaned of echo afterwards.
    qsizetype phrasesEcho() const { return m_tr.phrasesEcho.size(); }
    /// Detection waiting for its automatic answer.
    const std::optional<Detection> &reponseAutoEnAttente() const { return m_reponseAutoEnAttente; }
    const QList<qint64> &reponsesAutoMs() const { return m_reponsesAutoMs; }

    // ---- Settings of the object ----
    double vitesseDemo = 1.0;
    /// The call's global shortcuts are held while a call runs.
    bool avecRaccourcis = true;
    std::optional<ScenarioGuide> guidePrepare;
    /// Scenario to play at the next demo call instead of the rules script's.
    std::optional<ScenarioDemo> scenarioProchain;
    /// Asks the in-call AI help of task "objection" for an objection heard;
    /// set by whoever owns the AI help.
    std::function<void(const Detection &)> demanderAideObjection;
    /// Reports a service error (source, message, details as JSON text).
    std::function<void(const QString &, const QString &, const QString &)> signalerService;

    /// The call's ticks, notes, chosen step and next step, for the views.
    GuidageAppel &guidage() const { return *m_guidage; }
    /// Coaching alerts currently raised, and the queue of in-call prompts.
    const QList<CoachingAlerte> &coaching() const { return m_coaching; }
    const FileNotificationsAppel &notifications() const { return m_notifications; }
    PassesSuivi *passesSuivi() const { return m_passes.get(); }
    /// The one-second work: coaching alerts and the prompt queue at `tMs`.
    void actualiserNotifications(std::optional<qint64> tMs = std::nullopt);
    const QSet<QString> &questionsEtapeCochees() const { return m_guidage->questionsEtapeCochees; }
    const QSet<QString> &questionsEtapeAuto() const { return m_guidage->questionsEtapeAuto; }
    /// The in-call AI helps of the call; null until `brancherIA`.
    AidesEnAppel *aides() const { return m_aides.get(); }
    RecapFinAppel *recap() const { return m_recap.get(); }

    /// Gives the session its road to the AI client: in-call helps, the
    /// automatic answer to objections and the end-of-call recap then run.
    /// `genererBrief` writes the automatic brief of a call started without
    /// one; without it no automatic brief is made.
    void brancherIA(ExecuteurIA &ia, TelemetrieAppel *telemetrie, const QStringList &tachesLive,
                    std::function<void(const ParametresBriefAuto &, std::function<void(std::optional<Brief>, bool)>)>
                        genererBrief = {});
    /// Starts the automatic brief of the running call when its conditions hold.
    bool lancerBriefAuto();

    // ---- Operations ----
    /// Starts a call; never fails towards the caller: watch `etat`, `erreur`.
    void demarrer(const ConfigAppel &config);
    /// Ends the call; `fini` gets the identifier of the call ended (none when
    /// a connection was abandoned).
    void terminer(std::function<void(const std::optional<QString> &)> fini = {});
    Q_INVOKABLE void terminerAppel() { terminer(); }
    Q_INVOKABLE void mettreEnPause();
    Q_INVOKABLE void reprendre();
    /// Reconnects a cut transcription; `fini` gets whether one runs afterwards.
    void relancerTranscription(std::function<void(bool)> fini = {});
    /// The segment handler: every piece of transcript of the call comes here,
    /// from the engines and from the demo player alike.
    void recevoirSegment(const SegmentLive &segment);
    /// Marks a moment of the call; none when no call is active or has no record.
    std::optional<MomentMarque> marquerMoment(const std::optional<QString> &note = std::nullopt);
    void marquerDetectionTraitee(const std::optional<Detection> &detection);
    /// The call's answer for a grid item.
    std::optional<QualificationAppel> trouverQualification(const QString &item) const;
    /// Ticks or unticks a grid item by hand.
    Q_INVOKABLE void basculerQualification(const QString &item);
    /// Writes the live state into the stored call.
    void sauvegarderAppelEnCours();
    /// Closes the call records left "en_cours" that no running call owns.
    void cloreAppelsInterrompus();
    void reinitialiser();
    /// Seconds of call time: since the start minus pauses, frozen at the end.
    double calculerDureeEcoulee() const;
    qint64 maintenantMs() const;
    void definirEtatTranscription(const QString &code);
    void traiterReponseAutoEnAttente(std::optional<qint64> maintenantMs);
    /// Records answers heard for the call's grid; see the qualification rules.
    void enregistrerQualifications(const QList<ItemEntendu> &items, const QString &source, qint64 tMs,
                                   bool depuisChrono);

    /// Ticks step questions ("etape#rang") heard in the call; the ids ticked now.
    QStringList cocherQuestionsEtape(const QStringList &ids);
    /// The prospect's latest words, at most 60 words.
    QString texteDernierProspect() const;
    /// The sales method of the call, none for a free call.
    std::optional<FrameworkVente> trouverFramework() const;
    QList<EtapeFramework> listerEtapes() const;
    /// The call's context for AI requests, computed once per call.
    std::optional<JSONValeur> contexteAppel();
    /// Transcribes what the deferred call already wrote; `fin` gets the
    /// sentence of a failure, or nothing.
    void rattraperTranscription(std::function<void(std::optional<QString>)> fin);

    /// The address register in force for the call, and the one heard.
    const RegistreEffectif &registre() const { return m_registre; }
    const std::optional<RegistreDetecte> &registreDetecte() const { return m_registreDetecte; }
    /// Recomputes the register in force from the contact, what was heard and the choice.
    void actualiserRegistre();
    /// The salesperson's choice of register ("tu", "vous", or none for automatic).
    void choisirRegistre(const std::optional<QString> &registre);
    /// The demo scenario with the call's contact and the salesperson's first names.
    std::optional<ScenarioDemo> personnaliserScenarioDemo(const std::optional<QString> &contactId) const;

    /// The comparison form of a transcript text: case and accents folded,
    /// typographic apostrophes straightened, white space collapsed.
    static QString normaliserTexteComparaison(const QString &texte);

Q_SIGNALS:
    /// Every state change, with the previous and the new state.
    void etatChange(EtatSession ancien, EtatSession nouveau);
    void appelIdChange();
    void configChange();
    void transcriptChange();
    void transcriptionChange();
    void erreurChange();
    void detectionsChange();
    void momentsChange();
    void qualificationChange();
    void syntheseChange();
    void registreChange();
    void notificationsChange();
    void differeChange();
    void guideChange();
    void enregistrementChange();

private:
    friend class PontIASession;
    struct LectureDemo;

    void changerEtat(EtatSession nouveau);
    void definirErreur(const std::optional<QString> &erreur);
    void definirAppelId(const std::optional<QString> &id);
    void demarrerAudio(const ConfigAppel &config, std::function<void(const std::optional<QString> &)> fini);
    void ouvrirAppel(const ConfigAppel &config, const std::optional<QString> &id);
    void completerDemarrage(qint64 g);
    void echecDemarrage(qint64 g, const std::optional<QString> &message);
    void arreterAudio();
    void arreterMinuteurs();
    void demarrerMinuteurs();
    void traiterEtatTranscription(qint64 g, const QString &code);
    void signalerCoupure();
    void signalerPerteCapture(const QString &source);
    void finirSequence(const std::optional<QString> &id, std::function<void(const std::optional<QString> &)> fini);

    // Segments
    bool filtreEchoActif() const;
    void planifierSauvegarde();
    void repererProchaineEtape(const Segment &s);
    void repererObjection(const Segment &s);
    void repererQualification(const Segment &s);
    std::optional<Segment> precedentMemeVoix(const Segment &s) const;
    std::optional<Contact> contactAppel() const;
    bool typeReunion() const;

    // Demo
    std::optional<ScenarioDemo> scenarioDemo() const;
    void lancerLecteurDemo();
    void jouerTour(std::shared_ptr<LectureDemo> l);
    void attendreDemo(std::shared_ptr<LectureDemo> l, qint64 ms, std::function<void()> suite);
    void attendreDemoDepuis(std::shared_ptr<LectureDemo> l, double debutSec, qint64 ms, std::function<void()> suite);

    // Saving
    void surEchecSauvegardeStore(const QString &message);
    void ajouterNotesAuContact(const QString &appelId);
    void enregistrerRegistre(const QString &appelId, const QList<Segment> &segments);
    QList<Aide> aidesTerminees() const;
    void preparerSyntheseFin(const QString &appelId);
    void battement(qint64 g);
    void niveaux(qint64 g);
    void seconde(qint64 g);
    ContexteGuidage contexteGuidage() const;

    Store &m_store;
    Preferences &m_preferences;
    Planificateur &m_planificateur;
    std::function<QDateTime()> m_maintenant;
    AudioAppel *m_audio;

    EtatSession m_etat = EtatSession::Inactif;
    std::optional<QString> m_appelId;
    std::optional<ConfigAppel> m_config;
    /// The transcript as it grows: settled and provisional pieces, echo.
    EtatTranscript m_tr;
    AssemblageTranscript m_assemblage;
    /// Ticks, notes, chosen step and next step of the call.
    std::unique_ptr<GuidageAppel> m_guidage;
    std::optional<Detection> m_derniereDetection;
    Vumetres *m_vumetres;
    QString m_etatTranscription;
    std::optional<QString> m_erreur;
    QString m_codeTranscription = QStringLiteral("inactif");
    QList<Detection> m_detections;
    QList<MomentMarque> m_momentsMarques;
    QList<PropositionQualification> m_propositions;
    QList<QualificationAppel> m_qualificationAppel;
    QSet<QString> m_qualificationsVues;
    std::optional<Detection> m_reponseAutoEnAttente;
    QSet<qint64> m_detectionsAutoTraitees;
    QList<qint64> m_reponsesAutoMs;
    std::optional<SyntheseFin> m_syntheseFin;
    bool m_differe = false;
    bool m_appelGuide = false;
    bool m_attenteGuide = false;
    std::optional<ScenarioGuide> m_guide;
    std::optional<QDateTime> m_debut;
    std::optional<QDateTime> m_debutPause;
    double m_cumulPause = 0;
    std::optional<double> m_chronoFige;
    std::optional<QString> m_prochaineEtapeEntendue;
    qint64 m_decalageMs = 0;
    int m_canaux = 1;
    bool m_arretEnCours = false;
    qint64 m_generation = 0;
    QString m_moteurAppel = QStringLiteral("deepgram");
    QString m_erreurEnregistrement;
    /// Monotonic milliseconds for the follow-up passes' pacing.
    qint64 monotoneMs() const;
    bool m_appelEnregistre = false;

    AiguillageAudio m_aiguillage;
    std::unique_ptr<CaptureAppel> m_capture;
    std::shared_ptr<TranscripteurAppel> m_transcription;
    /// A live engine cut during the call that keeps the audio of the gap.
    std::shared_ptr<TranscripteurAppel> m_secours;
    /// Audio left for after the call by an engine cut during the call.
    std::optional<AudioDiffere> m_audioDiffere;
    std::shared_ptr<LectureDemo> m_lecteurDemo;
    QList<CoachingAlerte> m_coaching;
    FileNotificationsAppel m_notifications;
    std::unique_ptr<FluxNotifications> m_flux;
    std::unique_ptr<PassesSuivi> m_passes;
    std::optional<JSONValeur> m_contexte;
    std::optional<RegistreDetecte> m_registreDetecte;
    RegistreEffectif m_registre = RegistreEffectif::parDefaut();
    std::optional<QString> m_registreChoisi;
    bool m_registrePrevu = false;
    quint64 m_jetonRegistre = 0;
    qint64 m_octetsTranscrits = 0;
    bool m_rattrapageEnCours = false;

    std::unique_ptr<PontIASession> m_pontIA;
    std::unique_ptr<PayloadLive> m_payload;
    std::unique_ptr<AidesEnAppel> m_aides;
    std::unique_ptr<RecapFinAppel> m_recap;
    std::unique_ptr<BriefAutoAppel> m_briefAuto;

    // Timers: a planned action runs only while its token is current.
    quint64 m_jetonSauvegarde = 0;
    bool m_sauvegardePrevue = false;
    quint64 m_jetonMinuteurs = 0;
    quint64 m_jetonInitial = 0;
};
