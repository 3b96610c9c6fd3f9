// Costs of the rules engine: one small script call (goal: under a millisecond),
// the reference data, and the push of a large workspace (5,000 contacts).

#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "engine/TexteJSON.h"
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

// The generated workspace of 5,000 contacts, as the push sends it: read as
// the state record, then written by the engine's encoder (keys sorted).
const Etat &etat5000()
{
    static const Etat etat = *Etat::lire(genererEtatJSON(5000, 0, 0));
    return etat;
}

void appelSimple(benchmark::State &state)
{
    Moteur &m = moteur();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.appelerTexte(QStringLiteral("definirLangue"), {QStringLiteral("fr")}));
}
BENCHMARK(appelSimple)->Unit(benchmark::kMicrosecond);

void donneesDeReference(benchmark::State &state)
{
    Moteur &m = moteur();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.appelerJSON(QStringLiteral("donnees")));
}
BENCHMARK(donneesDeReference)->Unit(benchmark::kMicrosecond);

void catalogueComplet(benchmark::State &state)
{
    const JSONValeur donnees = Catalogue::lireDonnees(moteur());
    for (auto _ : state)
        benchmark::DoNotOptimize(Catalogue(donnees, QStringLiteral("fr")));
}
BENCHMARK(catalogueComplet)->Unit(benchmark::kMicrosecond);

// Step of the push on our side: the state written as sorted JSON text.
void encoderEtat5000(benchmark::State &state)
{
    const Etat &etat = etat5000();
    for (auto _ : state)
        benchmark::DoNotOptimize(texteJSON(etat));
}
BENCHMARK(encoderEtat5000)->Unit(benchmark::kMillisecond);

// The push of the written state: the script parses it once.
void chargerEtat5000(benchmark::State &state)
{
    Moteur &m = moteur();
    const EtatTexteMoteur etat(texteJSON(etat5000()));
    state.counters["octets"] = double(etat.texteVuePourOffre({}, false, {}, false).toUtf8().size());
    for (auto _ : state)
        m.chargerEtat(etat, QString(), false, {});
}
BENCHMARK(chargerEtat5000)->Unit(benchmark::kMillisecond);

// With the offer description, which the bridge puts into the settings: one
// more parse and write of the whole text on our side.
void chargerEtat5000AvecOffre(benchmark::State &state)
{
    Moteur &m = moteur();
    const EtatTexteMoteur etat(texteJSON(etat5000()), {QStringLiteral("o1")},
                               JSONValeur::objet({{QStringLiteral("id"), QStringLiteral("o1")},
                                                  {QStringLiteral("nom"), QStringLiteral("Offre")}}));
    for (auto _ : state)
        m.chargerEtat(etat, QStringLiteral("o1"), false, {});
}
BENCHMARK(chargerEtat5000AvecOffre)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
