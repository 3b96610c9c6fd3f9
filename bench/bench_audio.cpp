// Hot paths of the capture: converting and metering one hour of 48 kHz
// stereo audio (the sources' blocks), and the work of one 100 ms tick from
// pending samples to the chunk handed to the engine.

#include "audio/CaptureAudio.h"
#include "audio/ConvertisseurAudio.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

class SansSources : public FabriqueSourcesAudio
{
public:
    std::unique_ptr<SourceAudio> micro() override { return nullptr; }
    std::unique_ptr<SourceAudio> sonSysteme() override { return nullptr; }
};

// One hour in blocks of 2,048 frames, as a tap delivers them: conversion to
// 16 kHz mono, then the level of each 100 ms block.
void conversionUneHeure(benchmark::State &etat)
{
    constexpr int trames = 2048;
    std::vector<float> bloc(size_t(trames) * 2);
    for (int i = 0; i < trames; ++i)
        bloc[size_t(2 * i)] = bloc[size_t(2 * i + 1)] = 0.3f * float(std::sin(i * 0.05));
    const int64_t blocs = int64_t(3600) * 48000 / trames;
    std::vector<float> sortie;
    sortie.reserve(4096);
    std::vector<float> cent;
    cent.reserve(1600);
    for (auto _ : etat) {
        ConvertisseurAudio c({48000, 2});
        float niveau = 0;
        for (int64_t b = 0; b < blocs; ++b) {
            sortie.clear();
            c.convertir(bloc.data(), trames, sortie);
            cent.insert(cent.end(), sortie.begin(), sortie.end());
            if (cent.size() >= 1600) {
                niveau += CaptureAudio::niveauSonore(cent, qint64(cent.size()));
                cent.clear();
            }
        }
        benchmark::DoNotOptimize(niveau);
    }
    // Real-time factor: seconds of audio per second of work.
    etat.counters["xTempsReel"] = benchmark::Counter(3600.0 * double(etat.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(conversionUneHeure)->Unit(benchmark::kMillisecond)->Iterations(3);

// One tick: take 1,600 samples of each voice, meter, encode, hand over.
void tickCaptureVersEnvoi(benchmark::State &etat)
{
    CaptureAudio capture(std::make_shared<SansSources>());
    qint64 octets = 0;
    capture.preparerEmission(2, [&](const QByteArray &m) { octets += m.size(); }, 0);
    const std::vector<float> bloc(1600, 0.25f);
    qint64 t = 300000000;
    for (auto _ : etat) {
        capture.tamponVous().ajouter(bloc);
        capture.tamponProspect().ajouter(bloc);
        capture.emettre(t);
        t += 100000000;
    }
    benchmark::DoNotOptimize(octets);
}
BENCHMARK(tickCaptureVersEnvoi)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
