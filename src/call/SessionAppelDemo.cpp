// The demo call: the written scenario played as if it were transcribed live,
// word by word as provisional pieces then settled, through the same segment
// handler as the engines. It runs in call time: it follows the demo speed and
// stands still while the call is paused.

#include "call/SessionAppel.h"

#include "call/guidage/TextesAppel.h"
#include "engine/Moteur.h"
#include "store/Store.h"
#include "toasts/Planificateur.h"

#include <QRegularExpression>

#include <cmath>

using namespace std::chrono_literals;

struct SessionAppel::LectureDemo
{
    ScenarioDemo scenario;
    qint64 generation = 0;
    int tour = 0;
    QStringList mots;
    int mot = 0;
    qint64 t0 = 0;
    qint64 finInterim = 0;
    int arretFait = -1; ///< turn whose guided stop was made
};

/// Delay of a word in the demo: longer words and punctuation take longer.
static qint64 delaiMotDemo(const QString &mot)
{
    return std::llround(textesAppel::delaiMotDemo(mot));
}

std::optional<ScenarioDemo> SessionAppel::scenarioDemo() const
{
    try {
        return m_store.moteur().appelerEnregistrement<ScenarioDemo>(QStringLiteral("scenarioDemo"));
    } catch (...) {
        return std::nullopt;
    }
}

void SessionAppel::lancerLecteurDemo()
{
    definirEtatTranscription(QStringLiteral("demo"));
    std::optional<ScenarioDemo> scenario;
    if (m_guide)
        scenario = m_guide->scenario;
    else if (scenarioProchain)
        scenario = std::exchange(scenarioProchain, std::nullopt);
    else
        scenario = personnaliserScenarioDemo(m_config ? std::optional<QString>(m_config->contactId) : std::nullopt);
    if (!scenario) {
        definirEtatTranscription(QStringLiteral("demo_fini"));
        return;
    }
    auto lecture = std::make_shared<LectureDemo>();
    lecture->scenario = *scenario;
    lecture->generation = m_generation;
    m_lecteurDemo = lecture;
    // The first turn starts once the start is complete.
    m_planificateur.planifier(0ns, this, [this, lecture] { jouerTour(lecture); });
}

void SessionAppel::jouerTour(std::shared_ptr<LectureDemo> l)
{
    if (l != m_lecteurDemo)
        return; // cancelled: a stopped or newer call
    if (l->tour >= l->scenario.tours.size()) {
        m_lecteurDemo.reset();
        if (l->generation == m_generation && estActif())
            definirEtatTranscription(QStringLiteral("demo_fini"));
        return;
    }
    if (m_guide && m_guide->arret == l->tour && l->arretFait != l->tour) {
        l->arretFait = l->tour;
        definirAttenteGuide(true);
    }
    if (m_attenteGuide) {
        m_planificateur.planifier(100ms, this, [this, l] { jouerTour(l); });
        return;
    }
    const TourDemo &tour = l->scenario.tours.at(l->tour);
    attendreDemo(l, std::max<qint64>(0, tour.pauseMs), [this, l] {
        const TourDemo &tour = l->scenario.tours.at(l->tour);
        l->mots = tour.texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        l->mot = 0;
        if (l->mots.isEmpty()) {
            ++l->tour;
            l->t0 = 0;
            jouerTour(l);
            return;
        }
        l->t0 = maintenantMs();
        auto motSuivant = std::make_shared<std::function<void()>>();
        *motSuivant = [this, l, motSuivant] {
            if (l != m_lecteurDemo)
                return;
            if (l->mot >= l->mots.size()) {
                attendreDemo(l, 260, [this, l] {
                    const TourDemo &t = l->scenario.tours.at(l->tour);
                    recevoirSegment(SegmentLive{t.locuteur, l->mots.join(QLatin1Char(' ')), true, l->t0,
                                                l->finInterim, std::nullopt});
                    ++l->tour;
                    l->mots.clear();
                    l->mot = 0;
                    l->t0 = 0;
                    jouerTour(l);
                });
                return;
            }
            attendreDemo(l, delaiMotDemo(l->mots.at(l->mot)), [this, l, motSuivant] {
                ++l->mot;
                l->finInterim = maintenantMs();
                const TourDemo &t = l->scenario.tours.at(l->tour);
                recevoirSegment(SegmentLive{t.locuteur, l->mots.mid(0, l->mot).join(QLatin1Char(' ')), false,
                                            l->t0, l->finInterim, std::nullopt});
                (*motSuivant)();
            });
        };
        (*motSuivant)();
    });
}

void SessionAppel::attendreDemo(std::shared_ptr<LectureDemo> l, qint64 ms, std::function<void()> suite)
{
    attendreDemoDepuis(std::move(l), calculerDureeEcoulee(), ms, std::move(suite));
}

void SessionAppel::attendreDemoDepuis(std::shared_ptr<LectureDemo> l, double debutSec, qint64 ms,
                                      std::function<void()> suite)
{
    if (l != m_lecteurDemo)
        return;
    double vitesse = vitesseDemo;
    if (m_guide)
        vitesse *= m_guide->vitesse;
    const double reste = ms / std::max(vitesse, 0.01) + debutSec * 1000.0 - calculerDureeEcoulee() * 1000.0;
    const bool enPause = m_etat == EtatSession::Pause;
    if (reste <= 0 && !enPause) {
        suite();
        return;
    }
    std::chrono::nanoseconds attente;
    if (enPause)
        attente = 50ms;
    else if (reste <= 1)
        attente = 1ms;
    else
        attente = std::chrono::nanoseconds(static_cast<qint64>(std::min(reste, 50.0) * 1e6));
    m_planificateur.planifier(attente, this, [this, l, debutSec, ms, suite = std::move(suite)]() mutable {
        attendreDemoDepuis(l, debutSec, ms, std::move(suite));
    });
}
