// The per-segment path of a live call: a piece of transcript in, its
// provisional piece before it, the echo filter, the rules engine's live
// detectors (questions, objections, qualification heard), the prompt feed
// (talk-time alerts over the whole transcript, snapshot, queue) and the
// transcript assembly, at the 10,000th segment of one call. Goals: under 1 ms
// per segment at the 10,000th, and no segment over 16 ms on the way there.

#include "call/SessionAppel.h"
#include "call/guidage/AssemblageTranscript.h"
#include "call/guidage/FluxNotifications.h"
#include "engine/Moteur.h"
#include "engine/OperationsAppel.h"
#include "model/Etat.h"
#include "ground/PreferencesMemoire.h"
#include "store/Store.h"
#include "support/EtatDemo.h"
#include "support/PlanificateurManuel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

const QStringList phrasesProspect{
    QStringLiteral("On a deux assistantes qui refont le planning à la main dès qu'une urgence tombe."),
    QStringLiteral("Honnêtement le prix me semble trop élevé pour une structure comme la nôtre."),
    QStringLiteral("On a un budget de vingt mille euros pour ce projet cette année."),
    QStringLiteral("C'est notre directeur technique qui décidera au final, pas moi."),
};
const QStringList phrasesVous{
    QStringLiteral("Comment se passe une journée type chez vous aujourd'hui ?"),
    QStringLiteral("Et qu'est-ce que ça vous coûte, à peu près, sur une saison ?"),
    QStringLiteral("Je comprends tout à fait, regardons ensemble ce que ça représente."),
    QStringLiteral("Très bien, on se rappelle mardi prochain pour avancer."),
};

struct Banc
{
    Banc()
        : moteur(SourceScript::ressource(), QStringLiteral("fr"))
        , assemblage([this](const QString &t) { return moteur::compterQuestions(moteur, t); })
        , flux(store, moteur)
    {
        VoisinsStore v;
        v.moteur = [this]() -> Moteur & { return moteur; };
        store.definirVoisins(v);
        contexte.canaux = 2;
        contexte.source = QStringLiteral("micro+mac");
        contexte.filtrageEcho = true;
        contexte.chercherProchaineEtape = false;
        contexte.maintenant = QDateTime(QDate(2026, 12, 18), QTime(10, 0));
        entree.config = ConfigAppel{};
        entree.maintenant = contexte.maintenant;
    }

    // The i-th settled piece of the call and its provisional piece: the two
    // voices take turns every 2.5 s; one salesperson piece in five is the echo
    // of the prospect's last sentence.
    void segment(qint64 i)
    {
        const bool prospect = i % 2 == 0;
        const bool echo = !prospect && i % 10 == 1;
        // An echo follows the far voice by a few hundred milliseconds.
        const qint64 debut = echo ? (i - 1) * 2500 + 300 : i * 2500;
        QString texte = prospect ? phrasesProspect.at((i / 2) % phrasesProspect.size())
                                 : phrasesVous.at((i / 2) % phrasesVous.size());
        if (echo)
            texte = phrasesProspect.at(((i - 1) / 2) % phrasesProspect.size());
        const QString locuteur = prospect ? QStringLiteral("prospect") : QStringLiteral("vous");
        assemblage.recevoir(etat, SegmentLive{locuteur, texte.left(texte.size() / 2), false, debut, debut + 1000, std::nullopt},
                            contexte);
        const SuitesSegment suites =
            assemblage.recevoir(etat, SegmentLive{locuteur, texte, true, debut, debut + 2000, std::nullopt}, contexte);
        if (suites.detecterProspect && suites.nouveauFinal) {
            benchmark::DoNotOptimize(moteur::detecterObjection(moteur, suites.nouveauFinal->texte));
            benchmark::DoNotOptimize(moteur::detecterQualification(moteur, suites.nouveauFinal->texte, QStringLiteral("Claire")));
        }
        // The prompt feed, as the one-second tick runs it.
        entree.finals = etat.finals;
        entree.interims = etat.interims.values();
        entree.derniereQuestionMs = etat.derniereQuestionMs;
        flux.mettreAJourCoaching(coaching, notifications, entree, debut + 2000);
        // Dropped at once, as the session does: kept, it would make the next
        // append copy the whole transcript.
        entree.finals = {};
        entree.interims = {};
    }

    Moteur moteur;
    Store store;
    AssemblageTranscript assemblage;
    FluxNotifications flux;
    EtatTranscript etat;
    ContexteSegment contexte;
    EntreeFlux entree;
    QList<CoachingAlerte> coaching;
    FileNotificationsAppel notifications;
};

// One call of 10,000 settled pieces, every piece timed on its own.
void appel10000Segments(benchmark::State &state)
{
    for (auto _ : state) {
        Banc banc;
        double maxMs = 0, fin100Ms = 0;
        const auto debutTotal = std::chrono::steady_clock::now();
        for (qint64 i = 0; i < 10000; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            banc.segment(i);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            maxMs = std::max(maxMs, ms);
            if (i >= 9900)
                fin100Ms += ms;
        }
        const double totalMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debutTotal).count();
        state.counters["segment_max_ms"] = maxMs;
        state.counters["segments_9901_10000_moyenne_ms"] = fin100Ms / 100;
        state.counters["segment_moyenne_ms"] = totalMs / 10000;
        state.counters["echos_retires"] = double(banc.etat.echosRetires().value_or(0));
    }
}
BENCHMARK(appel10000Segments)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 10,000th piece alone, on a call that already holds 9,999.
void segment10000e(benchmark::State &state)
{
    Banc banc;
    for (qint64 i = 0; i < 9999; ++i)
        banc.segment(i);
    const EtatTranscript avant = banc.etat;
    const QList<CoachingAlerte> coachingAvant = banc.coaching;
    const FileNotificationsAppel notificationsAvant = banc.notifications;
    for (auto _ : state) {
        state.PauseTiming();
        banc.etat = avant;
        banc.etat.finals.detach(); // the copy is the bench's, not the path's
        banc.etat.interims.detach();
        banc.coaching = coachingAvant;
        banc.notifications = notificationsAvant;
        state.ResumeTiming();
        banc.segment(9999);
    }
}
BENCHMARK(segment10000e)->Unit(benchmark::kMicrosecond);

// The same call through the application's own session: every piece goes
// through `SessionAppel::recevoirSegment` (echo filter, settling, the live
// detectors on the rules engine), then the prompt feed runs as the
// one-second tick would.
void sessionAppel10000Segments(benchmark::State &state)
{
    for (auto _ : state) {
        Store store;
        store.remplacerEtat(kvtest::etatDemo());
        PreferencesMemoire preferences;
        PlanificateurManuel plan;
        const QDateTime origine(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);
        SessionAppel session(store, preferences, plan, [&] { return origine; });
        session.scenarioProchain = ScenarioDemo{};
        ConfigAppel config;
        config.source = QStringLiteral("demo");
        session.demarrer(config);
        FluxNotifications flux(store, store.moteur());
        EntreeFlux entree;
        entree.config = session.config();
        entree.maintenant = origine;
        QList<CoachingAlerte> coaching;
        FileNotificationsAppel notifications;

        double maxMs = 0, fin100Ms = 0;
        qint64 indiceMax = 0;
        double maxSessionMs = 0;
        const auto debutTotal = std::chrono::steady_clock::now();
        for (qint64 i = 0; i < 10000; ++i) {
            const bool prospect = i % 2 == 0;
            const bool echo = !prospect && i % 10 == 1;
            const qint64 debut = echo ? (i - 1) * 2500 + 300 : i * 2500;
            QString texte = prospect ? phrasesProspect.at((i / 2) % phrasesProspect.size())
                                     : phrasesVous.at((i / 2) % phrasesVous.size());
            if (echo)
                texte = phrasesProspect.at(((i - 1) / 2) % phrasesProspect.size());
            const QString locuteur = prospect ? QStringLiteral("prospect") : QStringLiteral("vous");
            const auto t0 = std::chrono::steady_clock::now();
            session.recevoirSegment({locuteur, texte.left(texte.size() / 2), false, debut, debut + 1000, std::nullopt});
            session.recevoirSegment({locuteur, texte, true, debut, debut + 2000, std::nullopt});
            const auto t1 = std::chrono::steady_clock::now();
            maxSessionMs = std::max(maxSessionMs, std::chrono::duration<double, std::milli>(t1 - t0).count());
            entree.finals = session.finals();
            entree.interims = session.interims().values();
            entree.derniereQuestionMs = session.derniereQuestionMs();
            flux.mettreAJourCoaching(coaching, notifications, entree, debut + 2000);
            entree.finals = {};
            entree.interims = {};
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ms > maxMs) {
                maxMs = ms;
                indiceMax = i;
            }
            if (i >= 9900)
                fin100Ms += ms;
        }
        const double totalMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debutTotal).count();
        state.counters["segment_max_ms"] = maxMs;
        state.counters["segment_max_indice"] = double(indiceMax);
        state.counters["session_max_ms"] = maxSessionMs;
        state.counters["segments_9901_10000_moyenne_ms"] = fin100Ms / 100;
        state.counters["segment_moyenne_ms"] = totalMs / 10000;
        state.counters["finals"] = double(session.finals().size());
        state.counters["echos_arrivee"] = double(session.echosArrivee());
        session.terminer();
    }
}
BENCHMARK(sessionAppel10000Segments)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
