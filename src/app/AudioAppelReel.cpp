#include "app/AudioAppelReel.h"

#include "audio/CaptureAudio.h"
#include "audio/Deepgram.h"
#include "audio/SourcePulse.h"
#include "audio/EcrivainAudioDiffere.h"
#include "audio/ErreurCaptureAudio.h"
#include "audio/SecoursTranscription.h"
#include "audio/TranscriptionDifferee.h"

#include <QDir>
#include <QFileInfo>

namespace {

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
    TranscripteurReel(std::unique_ptr<MoteurTranscription> moteur, SecoursTranscription *secours,
                      QString fichierDiffere)
        : m_moteur(std::move(moteur))
        , m_secours(secours)
        , m_fichierDiffere(std::move(fichierDiffere))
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
    std::unique_ptr<MoteurTranscription> m_moteur;
    SecoursTranscription *m_secours;
    QString m_fichierDiffere;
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
    if (!avecSecours)
        return std::make_unique<TranscripteurReel>(m_options.creerDirect(), nullptr, QString());
    auto secours = std::make_unique<SecoursTranscription>(m_options.creerDirect(), chemin(appelId));
    SecoursTranscription *brut = secours.get();
    auto t = std::make_unique<TranscripteurReel>(std::move(secours), brut, QString());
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
    ctx.moteur = m_options.moteur() == QLatin1String("soniox") ? ServiceTranscription::Soniox
                                                               : ServiceTranscription::Deepgram;
    TranscriptionDifferee::transcrire(ctx, chemin(appelId), {debut, fin}, audio.canaux, audio.langue, appelId,
                                      &m_proprietaire, [fini](const Resultat<TranscriptionDifferee::Replay> &r) {
                                          if (const auto *e = std::get_if<ErreurTranscription>(&r))
                                              fini(e->texte());
                                          else
                                              fini(std::get<TranscriptionDifferee::Replay>(r).segments);
                                      });
}

std::unique_ptr<AudioAppel> AudioAppelReel::systeme(std::function<QString()> dossierEnregistrements)
{
    Options o;
    o.sources = std::make_shared<SourcesPulse>();
    o.creerDirect = [] { return std::make_unique<Deepgram>(AccesTranscription()); };
    o.dossierEnregistrements = std::move(dossierEnregistrements);
    o.microAutorise = [] { return SourcePulse::microPresent(); };
    return std::make_unique<AudioAppelReel>(std::move(o));
}
