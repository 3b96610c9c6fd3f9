// Reading a streamed AI answer: 1 MB of server-sent text deltas (the longest
// answers, a method import or an analysis) delivered in 1-byte chunks (the
// worst a network can do) and in 16 KB chunks (the usual case), through the
// line reader, the event parser and the watchdog's bookkeeping. Goal: at
// least 100 MB/s for 16 KB chunks.

#include "ai/EcritureJSON.h"
#include "ai/LectureFlux.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The read never waits here: a clock that only counts.
class HorlogeFixe : public Horloge
{
public:
    qint64 maintenantMs() const override { return ++m_t; }
    int programmer(qint64, QObject *, std::function<void()>) override { return 1; }
    void annuler(int) override {}

private:
    mutable qint64 m_t = 0;
};

const QByteArray &fluxUnMo()
{
    static const QByteArray flux = [] {
        QByteArray f = "event: message_start\ndata: {\"type\":\"message_start\",\"message\":{\"usage\":{\"input_tokens\":900}}}\n\n";
        const QString morceau = QStringLiteral("Le prospect a évoqué un budget \"serré\" pour l'année, ");
        int i = 0;
        while (f.size() < 1024 * 1024) {
            f += "event: content_block_delta\ndata: {\"type\":\"content_block_delta\",\"index\":0,\"delta\":{\"type\":"
                 "\"text_delta\",\"text\":"
                + encoderChaineJSON(morceau + QString::number(i++)).toUtf8() + "}}\n\n";
            if (i % 50 == 0)
                f += "event: ping\ndata: {\"type\": \"ping\"}\n\n";
        }
        f += "event: message_stop\ndata: {\"type\":\"message_stop\"}\n\n";
        return f;
    }();
    return flux;
}

void lireFlux(benchmark::State &state)
{
    const QByteArray &flux = fluxUnMo();
    const qsizetype taille = state.range(0);
    HorlogeFixe horloge;
    qsizetype texte = 0;
    for (auto _ : state) {
        bool fini = false;
        LectureFlux lecture(horloge, DelaisFlux::pourTache(QStringLiteral("analyse"), {}),
                            [&texte](const QString &f) { texte += f.size(); },
                            [&fini](const FinLecture &) { fini = true; });
        lecture.demarrer();
        for (qsizetype i = 0; i < flux.size() && !fini; i += taille)
            lecture.recevoirOctets(QByteArrayView(flux).sliced(i, std::min(taille, flux.size() - i)));
        if (!fini || !lecture.flux().termine)
            state.SkipWithError("flux incomplet");
        benchmark::DoNotOptimize(texte);
    }
    state.SetBytesProcessed(state.iterations() * flux.size());
}
BENCHMARK(lireFlux)->Arg(1)->Arg(16 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
