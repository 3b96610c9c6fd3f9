#include "audio/CaptureAudio.h"

#include "audio/SourcePulse.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

qint64 maintenantMonotone()
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t.nsecsElapsed();
}

} // namespace

CaptureAudio::CaptureAudio(std::shared_ptr<FabriqueSourcesAudio> sources, QObject *parent)
    : QObject(parent), m_sources(std::move(sources)), m_fil(new QThread), m_contexteFil(new QObject),
      m_horloge(&maintenantMonotone)
{
    m_fil->setObjectName(QStringLiteral("io.korvalis.capture"));
    m_contexteFil->moveToThread(m_fil);
    m_fil->start(QThread::TimeCriticalPriority);
}

CaptureAudio::~CaptureAudio()
{
    arreter();
    QMetaObject::invokeMethod(m_contexteFil, [c = m_contexteFil] { delete c; }, Qt::BlockingQueuedConnection);
    m_fil->quit();
    m_fil->wait();
    delete m_fil;
}

template<typename F>
void CaptureAudio::surFileHorloge(F f)
{
    if (QThread::currentThread() == m_fil)
        f();
    else
        QMetaObject::invokeMethod(m_contexteFil, f, Qt::BlockingQueuedConnection);
}

void CaptureAudio::recevoir(TamponAudio &tampon, std::unique_ptr<ConvertisseurAudio> &conv,
                            const FormatAudio &format, const float *donnees, qint64 trames)
{
    // The converter keeps its resampling state while the format stays the same.
    if (!conv || !(conv->entree() == format))
        conv = std::make_unique<ConvertisseurAudio>(format);
    auto &sortie = &tampon == &m_tamponVous ? m_convertis : m_convertisSon;
    sortie.clear();
    conv->convertir(donnees, trames, sortie);
    if (!sortie.empty())
        tampon.ajouter(sortie);
}

std::optional<ErreurCaptureAudio> CaptureAudio::ouvrirMicro()
{
    auto micro = m_sources->micro();
    m_convMicro.reset();
    auto erreur = micro->ouvrir(
        [this](const FormatAudio &f, const float *d, qint64 n) { recevoir(m_tamponVous, m_convMicro, f, d, n); },
        [this] {
            // Hop onto the capture's thread; the receiver may be gone by then.
            QMetaObject::invokeMethod(m_contexteFil, [this] { planifierRebranchement(); }, Qt::QueuedConnection);
        });
    if (erreur)
        return erreur;
    m_micro = std::move(micro);
    return std::nullopt;
}

std::variant<int, ErreurCaptureAudio> CaptureAudio::demarrer(const QString &source, Rappel rappel)
{
    if (m_actif)
        arreter();
    int canaux = 1;
    if (source != QLatin1String("micro") && source != QLatin1String("telephone")) {
        // The computer's sound first: its failure ends the start before the
        // microphone is touched.
        auto son = m_sources->sonSysteme();
        m_convSon.reset();
        auto erreur = son->ouvrir(
            [this](const FormatAudio &f, const float *d, qint64 n) { recevoir(m_tamponProspect, m_convSon, f, d, n); },
            [this] {
                QMetaObject::invokeMethod(m_contexteFil, [this] {
                    if (m_actif && surFin)
                        surFin(QStringLiteral("mac"));
                }, Qt::QueuedConnection);
            });
        if (erreur) {
            arreter();
            return *erreur;
        }
        m_son = std::move(son);
        canaux = 2;
    }
    if (auto erreur = ouvrirMicro()) {
        arreter();
        return *erreur;
    }
    surFileHorloge([&] {
        m_canaux = canaux;
        m_rappel = std::move(rappel);
        m_debut = m_horloge();
        m_emis = 0;
        m_actif = true;
        lancerHorloge();
    });
    return canaux;
}

void CaptureAudio::preparerEmission(int canaux, Rappel rappel, qint64 debutNs)
{
    m_canaux = canaux;
    m_rappel = std::move(rappel);
    m_debut = debutNs;
    m_emis = 0;
    m_actif = true;
}

void CaptureAudio::lancerHorloge()
{
    m_minuteur = new QTimer(m_contexteFil);
    m_minuteur->setTimerType(Qt::PreciseTimer);
    m_minuteur->setInterval(100);
    connect(m_minuteur, &QTimer::timeout, m_contexteFil, [this] { emettre(m_horloge()); });
    m_minuteur->start();
}

void CaptureAudio::arreter()
{
    std::unique_ptr<SourceAudio> micro, son;
    surFileHorloge([&] {
        m_actif = false;
        ++m_demandeRebranchement; // a pending restart then does nothing
        m_rappel = nullptr;
        m_mixage = nullptr;
        delete m_minuteur;
        m_minuteur = nullptr;
        micro = std::move(m_micro);
        son = std::move(m_son);
    });
    if (micro)
        micro->fermer();
    if (son)
        son->fermer();
    micro.reset();
    son.reset();
    m_tamponVous.vider();
    m_tamponProspect.vider();
    QMutexLocker l(&m_verrou);
    m_niveaux = {};
}

void CaptureAudio::definirMixage(Mixage mixage)
{
    surFileHorloge([&] { m_mixage = std::move(mixage); });
}

QString CaptureAudio::nomMicro()
{
    QString nom;
    surFileHorloge([&] { nom = m_micro ? m_micro->nom() : QString(); });
    return nom;
}

NiveauxAudio CaptureAudio::niveaux() const
{
    QMutexLocker l(&m_verrou);
    return m_niveaux;
}

void CaptureAudio::planifierRebranchement()
{
    const qint64 jeton = ++m_demandeRebranchement;
    QTimer::singleShot(m_delais.regroupementMs, m_contexteFil, [this, jeton] {
        if (jeton == m_demandeRebranchement)
            rebrancherMicro(1, jeton);
    });
}

void CaptureAudio::rebrancherMicro(int essai, qint64 demande)
{
    if (!m_actif || demande != m_demandeRebranchement)
        return;
    if (m_micro) {
        m_micro->fermer();
        m_micro.reset();
    }
    // The pending samples stay: while the microphone is away its channel is
    // padded with zeros.
    if (!ouvrirMicro())
        return;
    if (essai > 2) {
        if (surFin)
            surFin(QStringLiteral("micro"));
        return;
    }
    QTimer::singleShot(m_delais.entreEssaisMs, m_contexteFil, [this, essai, demande] {
        rebrancherMicro(essai + 1, demande);
    });
}

void CaptureAudio::emettre(qint64 maintenantNs)
{
    if (!m_actif || !m_rappel)
        return;
    // Frames that should have left by now, 200 ms behind real time; in whole
    // numbers, so that 300 ms gives exactly 1,600 frames.
    const qint64 du = (maintenantNs - m_debut - 200000000) * 16 / 1000000;
    qint64 n = du - m_emis;
    if (n < 160)
        return;
    n = std::min<qint64>(n, 32000);
    m_emis += n;

    const qint64 reelsVous = m_tamponVous.prendre(n, m_blocVous);
    const bool avecMac = m_canaux >= 2;
    qint64 reelsProspect = 0;
    if (avecMac)
        reelsProspect = m_tamponProspect.prendre(n, m_blocProspect);

    const float nv = niveauSonore(m_blocVous, reelsVous);
    const float np = avecMac ? niveauSonore(m_blocProspect, reelsProspect) : 0.0f;
    {
        QMutexLocker l(&m_verrou);
        auto suivre = [](float actuel, float nouveau) {
            return nouveau >= actuel ? nouveau : 0.35f * nouveau + 0.65f * actuel;
        };
        m_niveaux.vous = suivre(m_niveaux.vous, nv);
        m_niveaux.prospect = avecMac ? suivre(m_niveaux.prospect, np) : 0.0f;
    }
    versPCM16(m_blocVous, avecMac ? &m_blocProspect : nullptr, m_morceau);
    m_rappel(m_morceau);
    if (m_mixage)
        m_mixage(mixer(m_blocVous, avecMac ? &m_blocProspect : nullptr));
}

float CaptureAudio::niveauSonore(const std::vector<float> &bloc, qint64 reels)
{
    if (reels < 1 || bloc.empty())
        return 0;
    double somme = 0;
    for (float x : bloc)
        somme += double(x) * double(x);
    const double rms = std::sqrt(somme / double(bloc.size()));
    if (!(rms > 0) || !std::isfinite(rms))
        return 0;
    return float(std::min(1.0, 1.6 * std::sqrt(rms)));
}

std::vector<float> CaptureAudio::mixer(const std::vector<float> &micro, const std::vector<float> *mac)
{
    if (!mac || micro.empty())
        return micro;
    std::vector<float> sortie(micro.size());
    for (size_t i = 0; i < micro.size(); ++i) {
        float s = micro[i] + (i < mac->size() ? (*mac)[i] : 0.0f);
        if (!std::isfinite(s))
            s = 0;
        sortie[i] = std::clamp(s, -1.0f, 1.0f);
    }
    return sortie;
}

namespace {
inline qint16 versEntier(float x)
{
    if (!std::isfinite(x))
        return 0;
    if (x >= 1.0f)
        return 32767;
    if (x < -1.0f)
        return -32768;
    return x >= 0 ? qint16(x * 32767.0f) : qint16(x * 32768.0f);
}
} // namespace

void CaptureAudio::versPCM16(const std::vector<float> &micro, const std::vector<float> *mac, QByteArray &sortie)
{
    const qsizetype trames = qsizetype(micro.size());
    const int canaux = mac ? 2 : 1;
    sortie.resize(trames * canaux * 2);
    auto *o = reinterpret_cast<uchar *>(sortie.data());
    for (qsizetype i = 0; i < trames; ++i) {
        const qint16 v = versEntier(micro[size_t(i)]);
        *o++ = uchar(v & 0xff);
        *o++ = uchar((quint16(v) >> 8) & 0xff);
        if (mac) {
            const qint16 m = size_t(i) < mac->size() ? versEntier((*mac)[size_t(i)]) : 0;
            *o++ = uchar(m & 0xff);
            *o++ = uchar((quint16(m) >> 8) & 0xff);
        }
    }
}

QByteArray CaptureAudio::versPCM16(const std::vector<float> &micro, const std::vector<float> *mac)
{
    QByteArray sortie;
    versPCM16(micro, mac, sortie);
    return sortie;
}
