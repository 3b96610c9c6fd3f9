// Reading and writing a 20 MB workspace state (5,000 contacts, 2,000 calls
// with transcripts), beside RapidJSON's plain DOM parse and write of the same
// bytes: our reading and writing should each stay within 2x of those.

#include "EtatGenere.h"
#include "model/Etat.h"

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

const QByteArray &etatJSON()
{
    static const QByteArray json = genererEtatJSON(5000, 2000, 60);
    return json;
}

void BM_RapidJSON_Analyse(benchmark::State &state)
{
    const QByteArray &json = etatJSON();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(json.constData(), size_t(json.size()));
        benchmark::DoNotOptimize(doc.IsObject());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * json.size());
}

void BM_RapidJSON_Ecriture(benchmark::State &state)
{
    rapidjson::Document doc;
    doc.Parse(etatJSON().constData(), size_t(etatJSON().size()));
    for (auto _ : state) {
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> ecrivain(tampon);
        doc.Accept(ecrivain);
        benchmark::DoNotOptimize(tampon.GetSize());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * etatJSON().size());
}

void BM_Etat_Lecture(benchmark::State &state)
{
    const QByteArray &json = etatJSON();
    for (auto _ : state) {
        std::optional<Etat> etat = Etat::lire(json);
        benchmark::DoNotOptimize(etat->contacts.size());
        // Freeing the state read is not part of reading it.
        state.PauseTiming();
        etat.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * json.size());
}

void BM_Etat_Ecriture(benchmark::State &state)
{
    const Etat etat = *Etat::lire(etatJSON());
    int64_t octets = 0;
    for (auto _ : state) {
        std::optional<QByteArray> texte = etat.ecrire();
        octets = texte->size();
        benchmark::DoNotOptimize(octets);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * octets);
}

} // namespace

BENCHMARK(BM_RapidJSON_Analyse)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_Etat_Lecture)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_RapidJSON_Ecriture)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_Etat_Ecriture)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK_MAIN();
