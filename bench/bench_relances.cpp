// Costs of the follow-up and register operations on the paths that run
// often: the register heard in a running call (asked again as the transcript
// grows; goal: a 90-minute transcript well under 50 ms, so the call window
// never stalls), and the follow-ups of the day over a workspace of 5,000
// contacts each with a running sequence (the today page; goal: under 50 ms
// on an ordinary day).

#include "engine/RegistreMoteur.h"
#include "engine/RelancesMoteur.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

Moteur &moteur()
{
    static Moteur instance(SourceScript::ressource(), QStringLiteral("fr"));
    return instance;
}

// 90 minutes of turns, one every six seconds, alternately the salesperson's
// and the prospect's.
QList<Segment> transcript90Minutes()
{
    QList<Segment> segments;
    for (int i = 0; i < 900; ++i) {
        Segment s;
        s.id = QStringLiteral("s%1").arg(i);
        s.locuteur = i % 2 ? QStringLiteral("prospect") : QStringLiteral("vous");
        s.texte = i % 2 ? QStringLiteral("On perd une heure par technicien certains jours, surtout en saison.")
                        : QStringLiteral("Et comment vous gérez les urgences quand deux techniciens se croisent ?");
        s.debutMs = i * 6000;
        s.finMs = s.debutMs + 5000;
        segments.append(s);
    }
    return segments;
}

void registreDUnAppelDe90Minutes(benchmark::State &state)
{
    const QList<Segment> segments = transcript90Minutes();
    RegistreMoteur r(moteur());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.detecterRegistre(segments, QStringLiteral("fr")));
}
BENCHMARK(registreDUnAppelDe90Minutes)->Unit(benchmark::kMillisecond);

// `nombre` contacts with a running sequence; one in `dues` has its first
// step due on the day asked, the others later.
QList<Contact> contactsAvecRelances(int nombre, int dues)
{
    RelancesMoteur r(moteur());
    const JSONValeur proposition = *JSONValeur::depuisTexte(QStringLiteral(
        "{\"note\":\"\",\"etapes\":[{\"jour\":1,\"message\":\"Merci.\"},{\"jour\":7,\"message\":\"Et alors ?\"}]}"));
    const SequenceRelance s = r.activerRelance(
        *r.normaliserRelances(proposition, JSONValeur::objet({{QStringLiteral("dateAppel"), QStringLiteral("2026-10-09")}})),
        QStringLiteral("ap1"), QStringLiteral("2026-10-09T15:00:00.000Z"));
    QList<Contact> contacts;
    for (int i = 0; i < nombre; ++i) {
        Contact c;
        c.id = QStringLiteral("ct_%1").arg(i);
        c.prenom = QStringLiteral("Prénom %1").arg(i);
        c.relance = s;
        if (i % dues) {
            for (EtapeRelance &e : c.relance->etapes)
                e.date = QStringLiteral("2026-11-%1").arg(10 + e.jour);
        }
        contacts.append(c);
    }
    return contacts;
}

void relancesDuJour5000(benchmark::State &state)
{
    const QList<Contact> contacts = contactsAvecRelances(5000, int(state.range(0)));
    RelancesMoteur r(moteur());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.relancesDuJour(contacts, QStringLiteral("2026-10-12")));
}
// One contact in 20 due (an ordinary day), then every contact due.
BENCHMARK(relancesDuJour5000)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
