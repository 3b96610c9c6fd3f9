// Costs of the sales-method rules that run while a call is live: the steps of
// the call type and the phase of a step (asked when a step is ticked), and
// the cleaning of the items an AI help heard (after every answer). Goal: each
// well under a millisecond, so the live helps never wait on them.

#include "model/method/FrameworkVente.h"
#include "model/method/ItemEntendu.h"
#include "engine/Moteur.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

Moteur &moteur()
{
    static Moteur instance(SourceScript::ressource(), QStringLiteral("fr"));
    return instance;
}

const FrameworkVente &methode()
{
    static const FrameworkVente f = FrameworkVente::etapesParDefaut(QStringLiteral("meddic"), false);
    return f;
}

void etapesPourType(benchmark::State &state)
{
    Moteur &m = moteur();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.etapesPourType(methode(), QStringLiteral("decouverte")));
}
BENCHMARK(etapesPourType)->Unit(benchmark::kMicrosecond);

// Without the cache: what the first tick of each step costs.
void phaseEtapeSansCache(benchmark::State &state)
{
    Moteur &m = moteur();
    const EtapeFramework &e = methode().etapes.at(1);
    for (auto _ : state) {
        m.cachePhases().clear();
        benchmark::DoNotOptimize(m.phaseEtape(e, QStringLiteral("decouverte")));
    }
}
BENCHMARK(phaseEtapeSansCache)->Unit(benchmark::kMicrosecond);

void itemsEntendus(benchmark::State &state)
{
    Moteur &m = moteur();
    const GrilleQualification grille = methode().grilleEffective();
    const JSONValeur entendus = JSONValeur::depuisTexte(QStringLiteral(
        R"([{"item":"douleur","valeur":"« On perd 3 deals par mois »"},{"nom":"Champion","valeur":"Marie"},
            {"item":"zz","valeur":"x"},{"item":"metriques","valeur":"20 k€"}])")).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.normaliserQualificationEntendue(entendus, grille));
}
BENCHMARK(itemsEntendus)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
