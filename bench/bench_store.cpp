// Saving a 20 MB workspace state through the store: the main thread's share
// (taking the copy of the state and queueing it for the writer thread) beside
// the whole save (encoding and the atomic write, waited for).

#include "EtatGenere.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The benches call the saves themselves: no delay ever fires.
class SansDelai : public Minuteur
{
public:
    void demarrer(int, std::function<void()>) override {}
    void annuler() override {}
    bool actif() const override { return false; }
};

struct Banc
{
    QTemporaryDir dossier;
    Store store{dossier.filePath(QStringLiteral("etat.json")), std::make_unique<SansDelai>()};

    Banc()
    {
        static const Etat etat = *Etat::lire(genererEtatJSON(5000, 2000, 60));
        store.remplacerEtat(etat);
        store.sauvegarderMaintenant();
    }
    void changer(int64_t n)
    {
        store.modifier([n](Etat &e) { e.migrationProfils = QString::number(n); });
    }
};

void BM_Store_PartDuFilPrincipal(benchmark::State &state)
{
    Banc b;
    int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.changer(++n);
        state.ResumeTiming();
        b.store.sauvegarder(false); // copy of the state, handed to the writer
        state.PauseTiming();
        b.store.sauvegarderMaintenant(); // the write itself, not counted
        state.ResumeTiming();
    }
}

void BM_Store_SauvegardeComplete(benchmark::State &state)
{
    Banc b;
    int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.changer(++n);
        state.ResumeTiming();
        b.store.sauvegarderMaintenant(); // encoded and written, waited for
    }
}

} // namespace

BENCHMARK(BM_Store_PartDuFilPrincipal)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_Store_SauvegardeComplete)->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
