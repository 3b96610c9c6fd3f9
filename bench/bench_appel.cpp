// Costs of the call operations of the rules engine: the live detectors on
// one transcript sentence (goal: under a millisecond), the talk metrics of a
// 90-minute call, and each main-thread step of an analysis on a workspace of
// 5,000 contacts (goal: no step over 50 ms), the state push included.

#include "engine/MiroirEtatMoteur.h"
#include "engine/OperationsAnalyse.h"
#include "engine/OperationsAppel.h"
#include "model/Etat.h"

#include "EtatGenere.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

Moteur &moteur()
{
    static Moteur instance(SourceScript::ressource(), QStringLiteral("fr"));
    return instance;
}

// 5,000 contacts and 400 calls of 300 segments.
const Etat &etat5000()
{
    static const Etat etat = *Etat::lire(genererEtatJSON(5000, 400, 300));
    return etat;
}

QList<Segment> transcript90Minutes()
{
    static const QStringList phrases{
        QStringLiteral("Comment se passe une journée type chez vous aujourd'hui ?"),
        QStringLiteral("On a deux assistantes qui refont le planning à la main dès qu'une urgence tombe."),
        QStringLiteral("Et qu'est-ce que ça vous coûte, à peu près, sur une saison ?"),
        QStringLiteral("Honnêtement, je dirais une heure par technicien certains jours, c'est énorme.")};
    QList<Segment> segments;
    for (qint64 t = 0, i = 0; t < 90 * 60 * 1000; t += 5000, ++i) {
        Segment s;
        s.id = QStringLiteral("s%1").arg(i);
        s.locuteur = i % 2 ? QStringLiteral("prospect") : QStringLiteral("vous");
        s.texte = phrases.at(i % phrases.size());
        s.debutMs = t;
        s.finMs = t + 4500;
        segments.append(s);
    }
    return segments;
}

void detecteursUnePhrase(benchmark::State &state)
{
    Moteur &m = moteur();
    const QString phrase = QStringLiteral("Honnêtement, on a prévu environ 20 000 € par an, mais c'est mon associé qui valide.");
    for (auto _ : state) {
        benchmark::DoNotOptimize(moteur::detecterObjection(m, phrase));
        benchmark::DoNotOptimize(moteur::detecterQualification(m, phrase, QString()));
    }
}
BENCHMARK(detecteursUnePhrase)->Unit(benchmark::kMicrosecond);

void metriques90Minutes(benchmark::State &state)
{
    Moteur &m = moteur();
    const QList<Segment> segments = transcript90Minutes();
    state.counters["segments"] = double(segments.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(moteur::metriques(m, segments, 5400));
}
BENCHMARK(metriques90Minutes)->Unit(benchmark::kMillisecond);

// The push for an analysis, first time (or after a change of the call's contact).
void pousseePourAppel5000(benchmark::State &state)
{
    Moteur &m = moteur();
    MiroirEtatMoteur miroir(m);
    const Etat &etat = etat5000();
    const QString id = etat.appels.constLast().id;
    for (auto _ : state) {
        miroir.oublier();
        miroir.pourAppel(etat, id);
    }
}
BENCHMARK(pousseePourAppel5000)->Unit(benchmark::kMillisecond);

// The same request when nothing changed: no push.
void pousseePourAppel5000Inchangee(benchmark::State &state)
{
    Moteur &m = moteur();
    MiroirEtatMoteur miroir(m);
    const Etat &etat = etat5000();
    const QString id = etat.appels.constLast().id;
    miroir.pourAppel(etat, id);
    for (auto _ : state)
        miroir.pourAppel(etat, id);
}
BENCHMARK(pousseePourAppel5000Inchangee)->Unit(benchmark::kMillisecond);

// The push of the whole offer, for comparison: what every analysis would
// cost without the mirror.
void pousseeOffreEntiere5000(benchmark::State &state)
{
    Moteur &m = moteur();
    MiroirEtatMoteur miroir(m);
    const Etat &etat = etat5000();
    for (auto _ : state) {
        miroir.oublier();
        miroir.pourOffre(etat, QString());
    }
}
BENCHMARK(pousseeOffreEntiere5000)->Unit(benchmark::kMillisecond);

void payloadAnalyse5000(benchmark::State &state)
{
    Moteur &m = moteur();
    MiroirEtatMoteur miroir(m);
    const Etat &etat = etat5000();
    const QString id = etat.appels.constLast().id;
    miroir.pourAppel(etat, id);
    for (auto _ : state)
        benchmark::DoNotOptimize(moteur::payloadAnalyse(m, id, std::nullopt));
}
BENCHMARK(payloadAnalyse5000)->Unit(benchmark::kMillisecond);

void finaliserEtEffets5000(benchmark::State &state)
{
    Moteur &m = moteur();
    MiroirEtatMoteur miroir(m);
    const Etat &etat = etat5000();
    const Appel appel = etat.appels.constLast();
    miroir.pourAppel(etat, appel.id);
    const moteur::PayloadAnalyse p = moteur::payloadAnalyse(m, appel.id, std::nullopt);
    const JSONValeur brut = moteur::analyseDemo(m, appel);
    for (auto _ : state) {
        const Analyse a = moteur::finaliserAnalyse(m, brut, p.metriques, std::nullopt, appel.type, std::nullopt, appel);
        benchmark::DoNotOptimize(moteur::effetsAnalyse(m, appel.id, a, false));
    }
}
BENCHMARK(finaliserEtEffets5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
