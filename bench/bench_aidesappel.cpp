// The in-call AI requests of a long call, at 1,000 segments (over an hour of
// conversation) and 10,000: the payload of a help as sent (assembly, state
// push and the engine's shaping), its assembly alone, the register heard over
// the whole transcript that the assembly asks the engine for, and the word
// count a follow-up pass checks every second. A payload is built once per
// request on the main thread; the goal is under 16 ms at 1,000 segments so a
// request made during an ordinary call never freezes the interface.

#include "../tests/call/SessionEssai.h"
#include "call/aide/PassesSuivi.h"
#include "call/aide/PayloadLive.h"
#include "engine/Moteur.h"
#include "engine/RegistreMoteur.h"
#include "store/Store.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void remplir(SessionEssai &session, int segments)
{
    session.finalsV.clear();
    session.descriptionV->type.clear();
    for (int i = 0; i < segments; ++i)
        session.finalsV.append(SessionEssai::segment(
            i % 2 ? QStringLiteral("prospect") : QStringLiteral("vous"),
            QStringLiteral("Nous regardons le budget pour l'an prochain, phrase %1 de l'appel").arg(i), i * 4000,
            i * 4000 + 3500));
    FrameworkVente f;
    for (int e = 0; e < 6; ++e) {
        EtapeFramework etape;
        etape.id = QStringLiteral("etape%1").arg(e);
        etape.nom = etape.id;
        for (int q = 0; q < 5; ++q)
            etape.questions.append(QStringLiteral("Question %1 de l'étape %2 ?").arg(q).arg(e));
        f.etapes.append(etape);
    }
    session.frameworkV = f;
    session.courante = f.etapes.at(2);
}

void payloadAide(benchmark::State &state)
{
    SessionEssai session;
    remplir(session, int(state.range(0)));
    Store store;
    Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
    PayloadLive payload(session, store, moteur);
    for (auto _ : state) {
        JSONValeur p = payload.construire(QStringLiteral("questions"), QString(), std::nullopt, {});
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(payloadAide)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void assemblage(benchmark::State &state)
{
    SessionEssai session;
    remplir(session, int(state.range(0)));
    Store store;
    Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
    PayloadLive payload(session, store, moteur);
    for (auto _ : state) {
        PayloadLive::Assemblage a = payload.assembler(QStringLiteral("questions"), QString(), std::nullopt, {});
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(assemblage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void registre(benchmark::State &state)
{
    SessionEssai session;
    remplir(session, int(state.range(0)));
    Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
    RegistreMoteur r(moteur);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.detecterRegistre(session.finalsV, QStringLiteral("fr")));
}
BENCHMARK(registre)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void motsDuSuivi(benchmark::State &state)
{
    SessionEssai session;
    remplir(session, int(state.range(0)));
    Store store;
    Moteur moteur(SourceScript::ressource(), QStringLiteral("fr"));
    PayloadLive payload(session, store, moteur);
    PassesSuivi suivi(PassesSuivi::Voisins{&session, &payload, nullptr, nullptr, &store, &moteur, {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(suivi.compterMots());
}
BENCHMARK(motsDuSuivi)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
