#include "app/AudioAppelReel.h"

#include "audio/CaptureAudio.h"
#include "audio/Deepgram.h"
#include "audio/SourcePulse.h"
#include "audio/EcrivainAudioDiffere.h"
#include "audio/ErreurCaptureAudio.h"
#include "audio/SecoursTranscription.h"
#include "audio/TranscriptionCloud.h"
#include "audio/TranscriptionDifferee.h"

#include <QDir>
#include <QFileInfo>

namespace {

ServiceTranscription serviceDe(const QString &moteur)
{
    return moteur == QLatin1String("soniox") ? ServiceTranscription::Soniox : ServiceTranscription::Deepgram;
}

/// The backend function caller of the engines over the application's.
AppelFonction appelFonction(
    std::function<void(const QString &, const QJsonObject &, int, std::function<void(const ReponseFonctionCloud &)>)> appeler)
{
    return [appeler](const QString &nom, const QJsonObject &corps, int delaiMs,
                     std::function<void(const std::variant<QJsonValue, ErreurFonction> &)> fini) {
        appeler(nom, corps, delaiMs, [fini](const ReponseFonctionCloud &r) {
            if (r.genre == ReponseFonctionCloud::Genre::Ok) {
                fini(r.valeur);
                return;
            }
            ErreurFonction e;
            switch (r.genre) {
            case ReponseFonctionCloud::Genre::Reseau:
                e.genre = ErreurFonction::Genre::Reseau;
                break;
            case ReponseFonctionCloud::Genre::Fonction:
                e.genre = ErreurFonction::Genre::Fonction;
                break;
            case ReponseFonctionCloud::Genre::Annulation:
                e.genre = ErreurFonction::Genre::Annulation;
                break;
            default:
                e.genre = ErreurFonction::Genre::Autre;
                break;
            }
            e.statut = r.statut;
            e.code = r.code;
            e.message = r.message;
            fini(e);
        });
    };
}

class CaptureReelle final : public CaptureAppel
{
public:
    explicit CaptureReelle(std::shared_ptr<FabriqueSourcesAudio> sources) : m_capture(std::move(sources)) {}
    ~CaptureReelle() override { m_capture.arreter(); }

    std::variant<int, QString> demarrer(const QString &source,
                                        std::function<void(const QByteArray &)> rappel) override
    {
        m_capture.surFin = [this](const QString &voix) {
            if (surFin)
                surFin(voix);
        };
        const auto r = m_capture.demarrer(source, std::move(rappel));
        if (const auto *erreur = std::get_if<ErreurCaptureAudio>(&r))
            return erreur->message();
        return std::get<int>(r);
    }
    void arreter() override { m_capture.arreter(); }
    std::pair<float, float> niveaux() const override
    {
        const NiveauxAudio n = m_capture.niveaux();
        return {n.vous, n.prospect};
    }

private:
    CaptureAudio m_capture;
};

/// An engine of the audio area seen through the session's interface.
class TranscripteurReel final : public TranscripteurAppel
{
public:
    /// Builds the backend credential session of a call once its language and
    /// channels are known; null when the credential does not come from the backend.
    using SessionCloud = std::function<std::unique_ptr<TranscriptionCloud>(const QString &langue, int canaux)>;

    TranscripteurReel(std::unique_ptr<MoteurTranscription> moteur, SecoursTranscription *secours,
                      QString fichierDiffere, MoteurTranscription *direct = nullptr, SessionCloud cloud = {})
        : m_moteur(std::move(moteur))
        , m_secours(secours)
        , m_fichierDiffere(std::move(fichierDiffere))
        , m_direct(direct)
        , m_creerCloud(std::move(cloud))
    {
    }
    ~TranscripteurReel() override
    {
        if (m_moteur)
            m_moteur->arreter();
    }

    void demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                  RappelDemarrage fini) override
    {
        m_langue = langue;
        m_canaux = canaux;
        // Every reconnection of the call asks the same backend session.
        if (m_direct && m_creerCloud && (m_cloud = m_creerCloud(langue, canaux)))
            m_cloud->brancher(m_direct);
        m_moteur->demarrer(langue, canaux, std::move(surSegment), std::move(surEtat),
                           [fini](const std::optional<ErreurTranscription> &e) {
                               if (!e)
                                   fini(std::nullopt);
                               else
                                   fini(e->estAnnulation() ? QString() : e->texte());
                           });
    }
    void envoyer(const QByteArray &morceau) override { m_moteur->envoyer(morceau); }
    void terminer(std::function<void()> fini) override { m_moteur->terminer(std::move(fini)); }
    void arreter() override { m_moteur->arreter(); }
    qint64 synchroniser() override
    {
        auto *ecrivain = qobject_cast<EcrivainAudioDiffere *>(m_moteur.get());
        if (!ecrivain)
            return -1;
        ecrivain->synchroniser();
        return ecrivain->ecrits();
    }
    std::optional<AudioDiffere> audioDiffere() const override
    {
        if (m_secours)
            return m_secours->audioDiffere();
        if (m_fichierDiffere.isEmpty())
            return std::nullopt;
        AudioDiffere a;
        a.fichier = m_fichierDiffere;
        a.canaux = canauxNormalises(m_canaux);
        a.langue = m_langue;
        return a;
    }

private:
    // The credential session outlives the engine that asks it.
    std::unique_ptr<TranscriptionCloud> m_cloud;
    std::unique_ptr<MoteurTranscription> m_moteur;
    SecoursTranscription *m_secours;
    QString m_fichierDiffere;
    MoteurTranscription *m_direct;
    SessionCloud m_creerCloud;
    QString m_langue = QStringLiteral("fr");
    int m_canaux = 1;
};

} // namespace

QString AudioAppelReel::chemin(const QString &appelId) const
{
    const QString dossier = m_options.dossierEnregistrements();
    QDir().mkpath(dossier);
    return QDir(dossier).filePath(fichierDiffere(appelId));
}

std::unique_ptr<CaptureAppel> AudioAppelReel::creerCapture()
{
    return std::make_unique<CaptureReelle>(m_options.sources);
}

std::unique_ptr<TranscripteurAppel> AudioAppelReel::creerMoteur(const QString &appelId, bool avecSecours)
{
    TranscripteurReel::SessionCloud cloud;
    if (m_options.parCompte && m_options.appelerFonction)
        cloud = [this, appelId](const QString &langue, int canaux) -> std::unique_ptr<TranscriptionCloud> {
            if (!m_options.parCompte())
                return nullptr;
            return std::make_unique<TranscriptionCloud>(appelFonction(m_options.appelerFonction), m_options.signaler,
                                                        appelId, canaux, langue, serviceDe(m_options.moteur()), false);
        };
    std::unique_ptr<MoteurTranscription> direct = m_options.creerDirect();
    MoteurTranscription *brutDirect = direct.get();
    if (!avecSecours)
        return std::make_unique<TranscripteurReel>(std::move(direct), nullptr, QString(), brutDirect, cloud);
    auto secours = std::make_unique<SecoursTranscription>(std::move(direct), chemin(appelId));
    SecoursTranscription *brut = secours.get();
    auto t = std::make_unique<TranscripteurReel>(std::move(secours), brut, QString(), brutDirect, cloud);
    TranscripteurAppel *cible = t.get();
    brut->surErreur = [cible](const QString &texte) {
        if (cible->surErreur)
            cible->surErreur(texte);
    };
    return t;
}

std::unique_ptr<TranscripteurAppel> AudioAppelReel::creerDiffere(const QString &appelId)
{
    auto ecrivain = std::make_unique<EcrivainAudioDiffere>(chemin(appelId));
    EcrivainAudioDiffere *brut = ecrivain.get();
    auto t = std::make_unique<TranscripteurReel>(std::move(ecrivain), nullptr, fichierDiffere(appelId));
    TranscripteurAppel *cible = t.get();
    brut->surErreur = [cible](const QString &texte) {
        if (cible->surErreur)
            cible->surErreur(texte);
    };
    return t;
}

void AudioAppelReel::transcrireApres(const QString &appelId, const AudioDiffere &audio, qint64 debut, qint64 fin,
                                     FinRattrapage fini)
{
    TranscriptionDifferee::Contexte ctx;
    ctx.creerMoteur = m_options.creerDirect;
    ctx.moteur = serviceDe(m_options.moteur());
    if (m_options.parCompte && m_options.appelerFonction && m_options.parCompte())
        ctx.appelFonction = appelFonction(m_options.appelerFonction);
    ctx.signaler = m_options.signaler;
    TranscriptionDifferee::transcrire(ctx, chemin(appelId), {debut, fin}, audio.canaux, audio.langue, appelId,
                                      &m_proprietaire, [fini](const Resultat<TranscriptionDifferee::Replay> &r) {
                                          if (const auto *e = std::get_if<ErreurTranscription>(&r))
                                              fini(e->texte());
                                          else
                                              fini(std::get<TranscriptionDifferee::Replay>(r).segments);
                                      });
}

std::unique_ptr<AudioAppel> AudioAppelReel::systeme(std::function<QString()> dossierEnregistrements,
                                                    VoisinsTranscription voisins)
{
    AccesTranscription acces;
    // The same order as the sources' choice: the account first, then the
    // user's key, the relay, and the demo. Whether the relay offers the
    // transcription is found by the connection itself.
    acces.source = [parCompte = voisins.parCompte, lireCle = voisins.lireCle, relais = voisins.adresseRelais] {
        if (parCompte && parCompte())
            return SourceCle::Cloud;
        if (lireCle && !lireCle(QStringLiteral("deepgram")).isEmpty())
            return SourceCle::Cle;
        return relais && !relais().isEmpty() ? SourceCle::Relais : SourceCle::Demo;
    };
    if (voisins.lireCle)
        acces.lireCle = voisins.lireCle;
    if (voisins.adresseRelais)
        acces.adresseRelais = voisins.adresseRelais;
    acces.reseau = voisins.reseau;

    Options o;
    o.sources = std::make_shared<SourcesPulse>();
    o.creerDirect = [acces, adresse = voisins.adresseService] {
        auto d = std::make_unique<Deepgram>(acces);
        // A service address of the settings only when encrypted or on this machine.
        const QUrl a = adresse ? adresse() : QUrl();
        if (a.isValid() && (a.scheme() == QLatin1String("wss") || a.scheme() == QLatin1String("ws"))
            && adresseAcceptable(a))
            d->definirAdresse(a);
        return d;
    };
    o.parCompte = std::move(voisins.parCompte);
    o.appelerFonction = std::move(voisins.appelerFonction);
    o.signaler = std::move(voisins.signaler);
    o.dossierEnregistrements = std::move(dossierEnregistrements);
    o.microAutorise = [] { return SourcePulse::microPresent(); };
    return std::make_unique<AudioAppelReel>(std::move(o));
}
