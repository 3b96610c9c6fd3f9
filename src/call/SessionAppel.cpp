// The life of a call on the session: construction, start (demo, practice and
// real calls), the audio path and its transcription states, pause and resume,
// the end of the call.

#include "call/SessionAppel.h"

#include "engine/EntreesCatalogue.h"
#include "ground/DecodageSouple.h"
#include "ground/Preferences.h"
#include "store/Store.h"
#include "toasts/Planificateur.h"
#include "call/PontIASession.h"
#include "call/aide/AidesEnAppel.h"
#include "call/aide/PayloadLive.h"
#include "call/aide/RecapFinAppel.h"
#include "call/aide/BriefAutoAppel.h"
#include "call/aide/PassesSuivi.h"
#include "call/guidage/FluxNotifications.h"
#include "call/guidage/NiveauxAppel.h"
#include "call/guidage/ResolutionAppel.h"
#include "engine/OperationsAppel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

qint64 arrondiMs(double secondes)
{
    return static_cast<qint64>(std::llround(secondes * 1000.0));
}

QString libelleTranscription(const QString &code)
{
    static const QHash<QString, const char *> libelles = {
        {QStringLiteral("connexion"), QT_TRANSLATE_NOOP("SessionAppel", "Connexion à la transcription…")},
        {QStringLiteral("ouvert"), QT_TRANSLATE_NOOP("SessionAppel", "Transcription en direct")},
        {QStringLiteral("reconnexion"), QT_TRANSLATE_NOOP("SessionAppel", "Reconnexion de la transcription…")},
        {QStringLiteral("coupee"), QT_TRANSLATE_NOOP("SessionAppel", "Transcription coupée")},
        {QStringLiteral("demo"), QT_TRANSLATE_NOOP("SessionAppel", "Appel simulé")},
        {QStringLiteral("demo_fini"), QT_TRANSLATE_NOOP("SessionAppel", "Appel simulé terminé")},
        {QStringLiteral("differe"), QT_TRANSLATE_NOOP("SessionAppel", "Enregistré sur ce Mac, transcrit après l'appel")},
        {QStringLiteral("entrainement"),
         QT_TRANSLATE_NOOP("SessionAppel", "Appel d'entraînement : la voix du prospect vient de la vidéo")},
    };
    const auto it = libelles.constFind(code);
    return it == libelles.constEnd() ? QString() : QCoreApplication::translate("SessionAppel", it.value());
}

QString tr(const char *texte)
{
    return QCoreApplication::translate("SessionAppel", texte);
}

} // namespace

// ---- Router and meters ----

void AiguillageAudio::transmettre(const QByteArray &morceau)
{
    std::shared_ptr<TranscripteurAppel> cible;
    {
        QMutexLocker verrou(&m_verrou);
        if (!m_ouvert)
            return;
        cible = m_cible;
    }
    if (cible)
        cible->envoyer(morceau);
}

void AiguillageAudio::definirCible(std::shared_ptr<TranscripteurAppel> cible)
{
    std::shared_ptr<TranscripteurAppel> ancienne;
    QMutexLocker verrou(&m_verrou);
    ancienne = std::exchange(m_cible, std::move(cible));
    verrou.unlock(); // the old target may die here, never under the lock
}

void AiguillageAudio::definirOuvert(bool ouvert)
{
    QMutexLocker verrou(&m_verrou);
    m_ouvert = ouvert;
}

bool AiguillageAudio::ouvert() const
{
    QMutexLocker verrou(&m_verrou);
    return m_ouvert;
}

bool AiguillageAudio::aCible() const
{
    QMutexLocker verrou(&m_verrou);
    return m_cible != nullptr;
}

void Vumetres::definir(float vous, float prospect)
{
    if (vous == m_vous && prospect == m_prospect)
        return;
    m_vous = vous;
    m_prospect = prospect;
    Q_EMIT niveauxChange();
}

// ---- Construction ----

SessionAppel::SessionAppel(Store &store, Preferences &preferences, Planificateur &planificateur,
                           std::function<QDateTime()> maintenant, AudioAppel *audio, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_preferences(preferences)
    , m_planificateur(planificateur)
    , m_maintenant(std::move(maintenant))
    , m_audio(audio)
    , m_assemblage([this](const QString &texte) { return moteur::compterQuestions(m_store.moteur(), texte); })
    , m_guidage(std::make_unique<GuidageAppel>(store, store.moteur(), [this] { return contexteGuidage(); }))
    , m_vumetres(new Vumetres(this))
    , m_flux(std::make_unique<FluxNotifications>(store, store.moteur()))
{
    connect(&m_store, &Store::echecSauvegarde, this, &SessionAppel::surEchecSauvegardeStore);
    connect(&m_store, &Store::erreurSauvegardeChange, this, [this] {
        if (!m_store.erreurSauvegarde().isEmpty())
            surEchecSauvegardeStore(m_store.erreurSauvegarde());
        else if (estActif() && !m_erreurEnregistrement.isEmpty()) {
            // A later write went through: what the call holds is on disk.
            m_erreurEnregistrement.clear();
            Q_EMIT enregistrementChange();
        }
    });
    // Calls left "en_cours" by a previous run are closed now, and once more a
    // little later for a record whose last save was still recent at start.
    cloreAppelsInterrompus();
    const quint64 jeton = ++m_jetonInitial;
    m_planificateur.planifier(105s, this, [this, jeton] {
        if (jeton == m_jetonInitial)
            cloreAppelsInterrompus();
    });
}

SessionAppel::~SessionAppel()
{
    // The AI pieces read the session through the bridge: they go first.
    m_briefAuto.reset();
    m_passes.reset();
    m_recap.reset();
    m_aides.reset();
    m_payload.reset();
    m_aiguillage.definirOuvert(false);
    if (m_capture)
        m_capture->arreter();
    if (m_transcription)
        m_transcription->arreter();
    m_aiguillage.definirCible(nullptr);
}

void SessionAppel::changerEtat(EtatSession nouveau)
{
    if (nouveau == m_etat)
        return;
    const EtatSession ancien = std::exchange(m_etat, nouveau);
    Q_EMIT etatChange(ancien, nouveau);
}

void SessionAppel::definirErreur(const std::optional<QString> &erreur)
{
    if (erreur == m_erreur)
        return;
    m_erreur = erreur;
    Q_EMIT erreurChange();
}

void SessionAppel::definirAppelId(const std::optional<QString> &id)
{
    if (id == m_appelId)
        return;
    m_appelId = id;
    Q_EMIT appelIdChange();
}

void SessionAppel::definirAttenteGuide(bool attente)
{
    if (attente == m_attenteGuide)
        return;
    m_attenteGuide = attente;
    Q_EMIT guideChange();
}

qint64 SessionAppel::maintenantMs() const
{
    return arrondiMs(calculerDureeEcoulee());
}

double SessionAppel::calculerDureeEcoulee() const
{
    if (m_chronoFige)
        return *m_chronoFige;
    if (!m_debut) {
        if (!estActif())
            return 0;
        qint64 fin = m_tr.finals.isEmpty() ? 0 : m_tr.finals.last().finMs;
        for (const SegmentLive &s : m_tr.interims)
            fin = std::max(fin, s.finMs);
        return fin / 1000.0;
    }
    const QDateTime reference = m_debutPause ? *m_debutPause : m_maintenant();
    return std::max(0.0, m_debut->msecsTo(reference) / 1000.0 - m_cumulPause);
}

void SessionAppel::definirEtatTranscription(const QString &code)
{
    const QString libelle = libelleTranscription(code);
    if (code == m_codeTranscription && libelle == m_etatTranscription)
        return;
    m_codeTranscription = code;
    m_etatTranscription = libelle;
    Q_EMIT transcriptionChange();
}

// ---- Per-call reset ----

void SessionAppel::reinitialiser()
{
    m_detections.clear();
    m_derniereDetection.reset();
    m_vumetres->definir(0, 0);
    definirErreur(std::nullopt);
    definirEtatTranscription(QStringLiteral("inactif"));
    m_debut.reset();
    m_debutPause.reset();
    m_chronoFige.reset();
    m_cumulPause = 0;
    m_decalageMs = 0;
    m_canaux = 1;
    m_arretEnCours = false;
    m_prochaineEtapeEntendue.reset();
    m_momentsMarques.clear();
    m_propositions.clear();
    m_qualificationsVues.clear();
    m_qualificationAppel.clear();
    m_reponseAutoEnAttente.reset();
    m_detectionsAutoTraitees.clear();
    m_reponsesAutoMs.clear();
    m_syntheseFin.reset();
    definirAttenteGuide(false);
    m_tr = EtatTranscript();
    if (m_differe) {
        m_differe = false;
        Q_EMIT differeChange();
    }
    m_audioDiffere.reset();
    m_guidage->reinitialiser();
    m_coaching.clear();
    m_notifications = FileNotificationsAppel();
    m_flux->reinitialiser();
    if (m_passes)
        m_passes->reinitialiser();
    Q_EMIT notificationsChange();
    m_contexte.reset();
    ++m_jetonRegistre;
    m_registrePrevu = false;
    m_registreDetecte.reset();
    m_registreChoisi.reset();
    m_registre = RegistreEffectif::parDefaut();
    Q_EMIT registreChange();
    m_octetsTranscrits = 0;
    m_rattrapageEnCours = false;
    if (m_aides)
        m_aides->reinitialiser();
    if (m_recap)
        m_recap->reinitialiser();
    if (m_briefAuto)
        m_briefAuto->reinitialiser();
    m_sauvegardePrevue = false;
    ++m_jetonSauvegarde;
    m_erreurEnregistrement.clear();
    m_appelEnregistre = false;
    Q_EMIT enregistrementChange();
    Q_EMIT transcriptChange();
    Q_EMIT detectionsChange();
    Q_EMIT momentsChange();
    Q_EMIT qualificationChange();
    Q_EMIT syntheseChange();
}

// ---- Start ----

void SessionAppel::demarrer(const ConfigAppel &demande)
{
    if (m_etat == EtatSession::Connexion || estActif()) {
        definirErreur(tr("Un appel est déjà en cours. Terminez-le avant d'en lancer un autre."));
        return;
    }
    ConfigAppel config = demande;
    const Reglages &reglages = m_store.etat().reglages;
    config.source = resolutionAppel::resoudreSource(demande.source, demande.type);
    const bool reunion = TypeAppel::estReunion(config.type);
    if (!config.aidesTempsReel)
        config.aidesTempsReel = reunion ? reglages.aidesTempsReelReunion : reglages.aidesTempsReelVente;

    const bool reel = config.source != QLatin1String("demo");
    if (reel) {
        const bool micro = m_audio && m_audio->microAutorise();
        const bool ecran = config.source == QLatin1String("telephone") || (m_audio && m_audio->ecranAutorise());
        if (!micro || !ecran) {
            definirErreur(tr("Autorisez le micro et l'enregistrement de l'écran et de l'audio du système avant "
                             "l'appel : « Prêt pour l'appel » vous guide."));
            return;
        }
    }
    const std::optional<TypeAppel> type = TypeAppel::trouver(config.type);
    if (!type)
        config.type = QStringLiteral("decouverte");
    config.objectif = demande.objectif.trimmed();
    if (config.objectif.isEmpty()) {
        const std::optional<TypeAppel> t = TypeAppel::trouver(config.type);
        config.objectif = t ? t->objectif : QString();
    }
    config.methode = resolutionAppel::resoudreMethode(m_store, demande.methode, config);
    if (config.type == QLatin1String("libre") || TypeAppel::estReunion(config.type))
        config.methode = QStringLiteral("aucune");
    if (config.langue.isEmpty())
        config.langue = reglages.langue.isEmpty() ? QStringLiteral("fr") : reglages.langue;
    if (!config.enregistrer)
        config.enregistrer = reglages.enregistrement.actif;
    if (!reel)
        config.enregistrer = false;

    cloreAppelsInterrompus();
    reinitialiser();
    m_guide = reel ? std::nullopt : guidePrepare;
    guidePrepare.reset();
    if (!reel && config.contactId.isEmpty() && !config.prospection && !TypeAppel::estReunion(config.type)) {
        const std::optional<ScenarioDemo> s = scenarioProchain ? scenarioProchain : scenarioDemo();
        if (s && m_store.contact(s->contactId))
            config.contactId = s->contactId;
    }
    m_appelGuide = m_guide.has_value();
    Q_EMIT guideChange();
    const bool differe = *config.aidesTempsReel == false && !m_appelGuide;
    if (differe != m_differe) {
        m_differe = differe;
        Q_EMIT differeChange();
    }
    const qint64 g = ++m_generation;
    m_config = config;
    Q_EMIT configChange();
    definirAppelId(std::nullopt);
    changerEtat(EtatSession::Connexion);

    if (!reel) {
        ouvrirAppel(config, std::nullopt);
        lancerLecteurDemo();
        completerDemarrage(g);
        return;
    }
    demarrerAudio(config, [this, g](const std::optional<QString> &erreur) {
        if (erreur)
            echecDemarrage(g, erreur);
        else
            completerDemarrage(g);
    });
}

void SessionAppel::completerDemarrage(qint64 g)
{
    if (g != m_generation || m_etat != EtatSession::Connexion)
        return;
    contexteAppel();
    actualiserRegistre();
    demarrerMinuteurs();
    changerEtat(EtatSession::EnCours);
    lancerBriefAuto();
}

void SessionAppel::echecDemarrage(qint64 g, const std::optional<QString> &message)
{
    if (g != m_generation)
        return;
    arreterAudio();
    reinitialiser();
    m_config.reset();
    Q_EMIT configChange();
    definirAppelId(std::nullopt);
    changerEtat(EtatSession::Inactif);
    definirErreur(message && !message->isEmpty() ? *message : tr("L'appel n'a pas pu démarrer. Réessayez."));
}

void SessionAppel::ouvrirAppel(const ConfigAppel &config, const std::optional<QString> &id)
{
    m_debut = m_maintenant();
    Appel a;
    a.id = id.value_or(QString());
    if (!config.contactId.isEmpty())
        a.contactId = config.contactId;
    a.type = config.type;
    a.objectif = config.objectif;
    a.methode = config.methode;
    a.langue = config.langue;
    a.source = config.source;
    a.debut = m_debut->toUTC().toString(Qt::ISODateWithMs);
    a.duree = 0;
    a.statut = QStringLiteral("en_cours");
    a.brief = config.brief;
    const Etat &etat = m_store.etat();
    if (!etat.questionsFavorites.isEmpty())
        a.questionsCochees = QStringList();
    if (m_store.framework(config.methode) && config.type != QLatin1String("libre")
        && !TypeAppel::estReunion(config.type))
        a.etapesCochees = QStringList();
    if (config.source == QLatin1String("demo") || !m_transcription)
        a.serviceTranscription = QStringLiteral("demo");
    else
        a.serviceTranscription = m_moteurAppel;
    if (config.titre) {
        const QString titre = config.titre->trimmed();
        if (!titre.isEmpty())
            a.titre = titre;
    }
    if (config.objectifsAjoutes && !config.objectifsAjoutes->isEmpty())
        a.objectifsAjoutes = config.objectifsAjoutes;
    if (config.questionsAjoutees && !config.questionsAjoutees->isEmpty())
        a.questionsAjoutees = config.questionsAjoutees;
    if (config.participants && !config.participants->isEmpty())
        a.participants = config.participants;
    if (m_differe)
        a.differe = true;
    a.prospection = config.prospection;
    const Appel stocke = m_store.ajouterAppel(a, config.offreId);
    definirAppelId(stocke.id);
    m_preferences.definir(cleAppelIci, stocke.id);
}

// ---- Audio path ----

void SessionAppel::demarrerAudio(const ConfigAppel &config,
                                 std::function<void(const std::optional<QString> &)> fini)
{
    const qint64 g = m_generation;
    m_aiguillage.definirCible(nullptr);
    m_aiguillage.definirOuvert(false);
    std::unique_ptr<CaptureAppel> capture = m_audio->creerCapture();
    QPointer<SessionAppel> moi(this);
    capture->surFin = [moi, g](const QString &source) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [moi, g, source] {
                if (moi && moi->m_generation == g)
                    moi->signalerPerteCapture(source);
            },
            Qt::QueuedConnection);
    };
    AiguillageAudio *aiguillage = &m_aiguillage;
    const auto canaux = capture->demarrer(config.source, [aiguillage](const QByteArray &m) {
        aiguillage->transmettre(m);
    });
    if (const QString *erreur = std::get_if<QString>(&canaux)) {
        fini(*erreur);
        return;
    }
    m_capture = std::move(capture);
    m_canaux = std::get<int>(canaux);
    definirEtatTranscription(QStringLiteral("connexion"));
    m_moteurAppel = m_audio->moteur();

    // The call's identifier is chosen now: the deferred file and the audio
    // kept across a cut are named after it.
    const QString id = Store::nouvelIdentifiant(QStringLiteral("ap"));
    std::shared_ptr<TranscripteurAppel> moteur =
        m_differe ? std::shared_ptr<TranscripteurAppel>(m_audio->creerDiffere(id))
                  : std::shared_ptr<TranscripteurAppel>(m_audio->creerMoteur(id));
    const bool differe = m_differe;
    moteur->surErreur = [moi, g](const QString &texte) {
        if (moi && moi->m_generation == g && moi->estActif())
            moi->definirErreur(texte);
    };
    moteur->demarrer(
        config.langue, m_canaux,
        [moi, g](const SegmentLive &s) {
            if (moi && moi->m_generation == g)
                moi->recevoirSegment(s);
        },
        [moi, g](const QString &code) {
            if (moi)
                moi->traiterEtatTranscription(g, code);
        },
        [moi, g, moteur, config, id, differe, fini](const std::optional<QString> &erreur) {
            if (!moi)
                return;
            if (erreur) {
                // A newer start or an end already stopped this call's capture.
                if (moi->m_generation == g && moi->m_capture) {
                    moi->m_capture->arreter();
                    moi->m_capture.reset();
                }
                fini(*erreur);
                return;
            }
            if (moi->m_generation != g) {
                moteur->arreter();
                fini(QString());
                return;
            }
            moi->m_transcription = moteur;
            moi->ouvrirAppel(config, id);
            if (differe) {
                if (const auto audio = moteur->audioDiffere())
                    moi->m_store.modifierAppel(id, [&](Appel &a) { a.audioDiffere = audio; });
            }
            moi->definirEtatTranscription(differe ? QStringLiteral("differe") : QStringLiteral("ouvert"));
            moi->m_aiguillage.definirCible(moteur);
            moi->m_aiguillage.definirOuvert(true);
            fini(std::nullopt);
        });
}

void SessionAppel::traiterEtatTranscription(qint64 g, const QString &code)
{
    if (g != m_generation || m_arretEnCours || m_etat == EtatSession::Termine)
        return;
    if (code == QLatin1String("ouvert") || code == QLatin1String("reconnexion")
        || code == QLatin1String("connexion")) {
        if (!m_differe)
            definirEtatTranscription(code);
    } else if (code == QLatin1String("coupee"))
        signalerCoupure();
}

void SessionAppel::signalerCoupure()
{
    // The live engine gave up. What is said from now on must not be lost:
    // when the engine keeps the audio of the gap on disk, the audio keeps
    // flowing to it until a reconnection, and the call records the gap.
    // Otherwise nothing can take the audio until a reconnection.
    if (m_transcription && m_transcription->audioDiffere()) {
        m_secours = m_transcription;
        m_audioDiffere = m_secours->audioDiffere();
        // Written on the record at once: a call a crash interrupts still
        // has its gap transcribed afterwards.
        if (m_appelId)
            m_store.modifierAppel(*m_appelId, [&](Appel &a) {
                if (!a.audioDiffere)
                    a.audioDiffere = m_audioDiffere;
            });
    } else {
        m_aiguillage.definirCible(nullptr);
    }
    m_transcription.reset();
    definirEtatTranscription(QStringLiteral("coupee"));
    if (signalerService) {
        const QString moteur = m_moteurAppel == QLatin1String("soniox") ? QStringLiteral("Soniox")
                                                                        : QStringLiteral("Deepgram");
        signalerService(QStringLiteral("transcription_coupee"),
                        QStringLiteral("WebSocket %1 fermé après 3 essais").arg(moteur),
                        QStringLiteral("{\"appel_id\":%1,\"canaux\":%2,\"moteur\":\"%3\"}")
                            .arg(m_appelId ? QStringLiteral("\"%1\"").arg(*m_appelId) : QStringLiteral("null"))
                            .arg(m_canaux)
                            .arg(m_moteurAppel));
    }
    definirErreur(tr("La transcription est coupée. L'appel continue : vérifiez votre connexion, puis relancez "
                     "la transcription."));
}

void SessionAppel::relancerTranscription(std::function<void(bool)> fini)
{
    auto repondre = [fini](bool ok) {
        if (fini)
            fini(ok);
    };
    if (!estActif() || !m_capture || !m_audio)
        return repondre(false);
    if (m_transcription && m_codeTranscription != QLatin1String("coupee"))
        return repondre(true);
    const qint64 g = m_generation;
    definirEtatTranscription(QStringLiteral("connexion"));
    m_decalageMs = maintenantMs();
    std::shared_ptr<TranscripteurAppel> moteur(m_audio->creerMoteur(m_appelId.value_or(QString())));
    QPointer<SessionAppel> moi(this);
    moteur->demarrer(
        m_config ? m_config->langue : QStringLiteral("fr"), m_canaux,
        [moi, g](const SegmentLive &s) {
            if (moi && moi->m_generation == g)
                moi->recevoirSegment(s);
        },
        [moi, g](const QString &code) {
            if (moi)
                moi->traiterEtatTranscription(g, code);
        },
        [moi, g, moteur, repondre](const std::optional<QString> &erreur) {
            if (!moi)
                return repondre(false);
            if (erreur) {
                if (moi->m_generation == g && moi->estActif()) {
                    moi->definirEtatTranscription(QStringLiteral("coupee"));
                    moi->definirErreur(!erreur->isEmpty() ? *erreur
                                                          : tr("La transcription n'a pas pu redémarrer."));
                }
                return repondre(false);
            }
            if (moi->m_generation != g || !moi->estActif()) {
                moteur->arreter();
                return repondre(false);
            }
            moi->m_transcription = moteur;
            moi->m_aiguillage.definirCible(moteur);
            moi->m_aiguillage.definirOuvert(moi->m_etat == EtatSession::EnCours);
            moi->definirEtatTranscription(QStringLiteral("ouvert"));
            moi->definirErreur(std::nullopt);
            repondre(true);
        });
}

void SessionAppel::signalerPerteCapture(const QString &source)
{
    if (m_arretEnCours || !estActif())
        return;
    definirErreur(source == QLatin1String("mac")
                      ? tr("Le son du Mac n'est plus capté : la voix du prospect manque. Terminez l'appel ou "
                           "relancez-le.")
                      : tr("Le micro est coupé : votre voix n'est plus captée. Vérifiez votre micro."));
}

void SessionAppel::arreterAudio()
{
    arreterMinuteurs();
    if (m_aides)
        m_aides->annulerEnVol();
    m_lecteurDemo.reset();
    m_aiguillage.definirOuvert(false);
    m_aiguillage.definirCible(nullptr);
    if (m_capture) {
        m_capture->arreter();
        m_capture.reset();
    }
    if (m_transcription) {
        m_transcription->arreter();
        m_transcription.reset();
    }
    if (m_secours) {
        m_secours->arreter();
        m_secours.reset();
    }
}

// ---- Timers ----

void SessionAppel::demarrerMinuteurs()
{
    const quint64 jeton = ++m_jetonMinuteurs;
    const qint64 g = m_generation;
    m_planificateur.planifier(20s, this, [this, jeton, g] {
        if (jeton == m_jetonMinuteurs)
            battement(g);
    });
    m_planificateur.planifier(100ms, this, [this, jeton, g] {
        if (jeton == m_jetonMinuteurs)
            niveaux(g);
    });
    m_planificateur.planifier(1s, this, [this, jeton, g] {
        if (jeton == m_jetonMinuteurs)
            seconde(g);
    });
}

void SessionAppel::arreterMinuteurs()
{
    ++m_jetonMinuteurs;
    ++m_jetonSauvegarde;
    m_sauvegardePrevue = false;
}

void SessionAppel::battement(qint64 g)
{
    if (g != m_generation || !estActif())
        return;
    sauvegarderAppelEnCours();
    const quint64 jeton = m_jetonMinuteurs;
    m_planificateur.planifier(20s, this, [this, jeton, g] {
        if (jeton == m_jetonMinuteurs)
            battement(g);
    });
}

void SessionAppel::niveaux(qint64 g)
{
    if (g != m_generation || !estActif())
        return;
    if (m_etat == EtatSession::EnCours) {
        float vous = 0, prospect = 0;
        if (m_capture) {
            std::tie(vous, prospect) = m_capture->niveaux();
        } else {
            // A call without capture (the demo) shows lively meters while a
            // voice speaks.
            const QDateTime maintenant = m_maintenant();
            auto activite = [&](const QString &voix) -> std::optional<QDateTime> {
                const auto it = m_tr.activite.constFind(voix);
                return it == m_tr.activite.constEnd() ? std::nullopt : std::optional<QDateTime>(*it);
            };
            vous = niveauxAppel::niveauSimule(activite(QStringLiteral("vous")), maintenant,
                                              QRandomGenerator::global()->generateDouble());
            prospect = niveauxAppel::niveauSimule(activite(QStringLiteral("prospect")), maintenant,
                                                  QRandomGenerator::global()->generateDouble());
        }
        m_vumetres->definir(niveauxAppel::lisserNiveau(m_vumetres->vous(), vous),
                            niveauxAppel::lisserNiveau(m_vumetres->prospect(), prospect));
    }
    traiterReponseAutoEnAttente(std::nullopt);
    const quint64 jeton = m_jetonMinuteurs;
    m_planificateur.planifier(100ms, this, [this, jeton, g] {
        if (jeton == m_jetonMinuteurs)
            niveaux(g);
    });
}

// ---- Pause ----

void SessionAppel::mettreEnPause()
{
    if (m_etat != EtatSession::EnCours)
        return;
    m_debutPause = m_maintenant();
    m_aiguillage.definirOuvert(false);
    m_vumetres->definir(0, 0);
    changerEtat(EtatSession::Pause);
    sauvegarderAppelEnCours();
}

void SessionAppel::reprendre()
{
    if (m_etat != EtatSession::Pause)
        return;
    if (m_debutPause) {
        m_cumulPause += m_debutPause->msecsTo(m_maintenant()) / 1000.0;
        m_debutPause.reset();
    }
    m_aiguillage.definirOuvert(m_transcription != nullptr);
    changerEtat(EtatSession::EnCours);
}

// ---- End ----

void SessionAppel::terminer(std::function<void(const std::optional<QString> &)> fini)
{
    auto repondre = [fini](const std::optional<QString> &id) {
        if (fini)
            fini(id);
    };
    if (m_etat == EtatSession::Connexion) {
        ++m_generation;
        arreterAudio();
        reinitialiser();
        m_config.reset();
        Q_EMIT configChange();
        definirAppelId(std::nullopt);
        changerEtat(EtatSession::Inactif);
        return repondre(std::nullopt);
    }
    if (!estActif() || m_arretEnCours)
        return repondre(m_appelId);

    m_arretEnCours = true;
    const std::optional<QString> id = m_appelId;
    m_chronoFige = calculerDureeEcoulee();
    if (m_debutPause) {
        m_cumulPause += m_debutPause->msecsTo(m_maintenant()) / 1000.0;
        m_debutPause.reset();
    }
    arreterMinuteurs();
    if (m_aides)
        m_aides->annulerEnVol();
    m_lecteurDemo.reset();
    definirAttenteGuide(false);
    m_aiguillage.definirOuvert(false);
    changerEtat(EtatSession::Termine);
    m_coaching.clear();
    Q_EMIT notificationsChange();

    std::shared_ptr<TranscripteurAppel> moteur = m_transcription;
    if (!moteur)
        return finirSequence(id, fini);
    QPointer<SessionAppel> moi(this);
    // Pieces the engine delivers while it closes still join the transcript.
    moteur->terminer([moi, id, fini, moteur] {
        if (moi)
            moi->finirSequence(id, fini);
    });
}

void SessionAppel::finirSequence(const std::optional<QString> &id,
                                 std::function<void(const std::optional<QString> &)> fini)
{
    if (m_transcription) {
        if (!m_audioDiffere)
            m_audioDiffere = m_transcription->audioDiffere();
        m_transcription.reset();
    }
    m_aiguillage.definirCible(nullptr);
    if (m_secours) {
        // The gap's file is complete: written out and closed.
        m_audioDiffere = m_secours->audioDiffere();
        m_secours->arreter();
        m_secours.reset();
    }
    if (m_capture) {
        m_capture->arreter();
        m_capture.reset();
    }
    if (m_differe) {
        m_tr.finals = m_tr.segmentsDifferes;
        m_tr.compteur = std::max<qint64>(m_tr.compteur, m_tr.segmentsDifferes.size());
    }
    // What is still being said is settled as it stands, the prospect first.
    for (const QString cle : {QStringLiteral("prospect"), QStringLiteral("vous")}) {
        const auto it = m_tr.interims.constFind(cle);
        if (it == m_tr.interims.constEnd() || it->texte.isEmpty())
            continue;
        Segment s;
        s.locuteur = cle;
        s.texte = it->texte;
        s.debutMs = it->debutMs;
        s.finMs = it->finMs;
        if (filtreEchoActif() && cle == QLatin1String("prospect"))
            m_tr.filtreEcho.ajouter(s.texte, s.debutMs, s.finMs, true);
        else if (filtreEchoActif()) {
            const VerdictEcho v = m_tr.filtreEcho.filtrer(s.texte, s.debutMs, s.finMs);
            if (v.genre == VerdictEcho::Genre::Retirer) {
                ++m_tr.echosArrivee;
                continue;
            }
            if (v.genre == VerdictEcho::Genre::Remplacer) {
                ++m_tr.echosArrivee;
                s.texte = v.texte;
                s.debutMs = v.debutMs;
                s.finMs = v.finMs;
            }
        }
        s.id = QStringLiteral("sg%1").arg(++m_tr.compteur);
        m_tr.finals.append(s);
    }
    m_tr.interims.clear();
    std::stable_sort(m_tr.finals.begin(), m_tr.finals.end(),
                     [](const Segment &a, const Segment &b) { return a.debutMs < b.debutMs; });
    Q_EMIT transcriptChange();
    m_vumetres->definir(0, 0);
    definirEtatTranscription(QStringLiteral("inactif"));

    if (id) {
        if (m_preferences.texte(cleAppelIci) == *id)
            m_preferences.retirer(cleAppelIci);
        if (m_store.appel(*id)) {
            const qint64 echos = m_tr.echosArrivee + m_tr.phrasesEcho.size();
            const QList<Aide> aides = aidesTerminees();
            const QString horodatage = m_store.horodatage();
            m_store.modifierAppel(*id, [&](Appel &a) {
                a.statut = QStringLiteral("analyse_en_cours");
                a.duree = std::max<double>(1, std::llround(*m_chronoFige));
                a.transcript = m_tr.finals;
                a.aides = aides;
                a.detections = m_detections;
                a.momentsMarques = m_momentsMarques;
                a.notes = m_guidage->notes;
                a.erreur.reset();
                if (echos > 0)
                    a.echosRetires = echos;
                else
                    a.echosRetires.reset();
                if (m_differe) {
                    a.differe = true;
                    if (a.audioDiffere)
                        a.audioDiffere->octetsTranscrits = m_octetsTranscrits;
                }
                // Audio the live engine could not transcribe (a cut) stays
                // attached to the call, so the gap is transcribed after it.
                if (m_audioDiffere && !a.audioDiffere)
                    a.audioDiffere = m_audioDiffere;
                a.majLe = horodatage;
            });
            ajouterNotesAuContact(*id);
            enregistrerRegistre(*id, m_tr.finals);
            m_store.sauvegarder(true);
            // Never report a call saved when the state file was not written.
            const bool ecrit = m_store.fichier().isEmpty() || !m_store.modifie();
            m_appelEnregistre = ecrit && m_store.erreurSauvegarde().isEmpty();
            if (!m_appelEnregistre)
                surEchecSauvegardeStore(m_store.erreurSauvegarde());
            Q_EMIT enregistrementChange();
            preparerSyntheseFin(*id);
        }
    }
    m_arretEnCours = false;
    if (fini)
        fini(id);
}
