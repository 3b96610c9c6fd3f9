// Hot paths of the capture: converting and metering one hour of 48 kHz
// stereo audio (the sources' blocks), and the work of one 100 ms tick from
// pending samples to the chunk handed to the engine.

#include "audio/CaptureAudio.h"
#include "audio/ConvertisseurAudio.h"
#include "audio/Deepgram.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>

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

// From the tick to the bytes received by a websocket service on 127.0.0.1:
// the chunk is built, handed to the Deepgram engine from the capture's
// thread, queued onto the engine's thread and sent.
void captureVersService(benchmark::State &etat)
{
    QWebSocketServer serveur(QStringLiteral("bench"), QWebSocketServer::NonSecureMode);
    serveur.listen(QHostAddress::LocalHost, 0);
    qint64 recus = 0;
    QObject::connect(&serveur, &QWebSocketServer::newConnection, [&] {
        QWebSocket *s = serveur.nextPendingConnection();
        QObject::connect(s, &QWebSocket::binaryMessageReceived, [&](const QByteArray &b) { recus += b.size(); });
    });
    AccesTranscription acces;
    Deepgram moteur(acces);
    moteur.definirAdresse(QUrl(QStringLiteral("ws://127.0.0.1:%1/v1/listen").arg(serveur.serverPort())));
    bool ouvert = false;
    moteur.demarrer(QStringLiteral("fr"), 2, {}, {}, [&](const auto &) { ouvert = true; });
    while (!ouvert)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    CaptureAudio capture(std::make_shared<SansSources>());
    capture.preparerEmission(2, [&](const QByteArray &m) { moteur.envoyer(m); }, 0);
    const std::vector<float> bloc(1600, 0.25f);
    qint64 t = 300000000;
    for (auto _ : etat) {
        const qint64 attendu = recus + 1600 * 4;
        capture.tamponVous().ajouter(bloc);
        capture.tamponProspect().ajouter(bloc);
        capture.emettre(t);
        t += 100000000;
        while (recus < attendu)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    moteur.arreter();
}
BENCHMARK(captureVersService)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
