// Costs of the rules engine: one small script call (goal: under a millisecond),
// the reference data, and the push of a large workspace (5,000 contacts).

#include "engine/Catalogue.h"
#include "engine/Moteur.h"
#include "engine/TexteJSON.h"
#include "engine/VueEtatMoteur.h"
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

// Our side of that push: the view of the default offer and its JSON text.
void vueEtat5000(benchmark::State &state)
{
    const VueEtatMoteur vue(etat5000());
    for (auto _ : state)
        benchmark::DoNotOptimize(vue.texteVuePourOffre({}, false, {}, false));
}
BENCHMARK(vueEtat5000)->Unit(benchmark::kMillisecond);

// The push of the state record itself, as the application does it: the view
// of the default offer built, the unused collections emptied, the state
// written as sorted JSON, then parsed by the script.
void chargerEtatReel5000(benchmark::State &state)
{
    Moteur &m = moteur();
    const VueEtatMoteur vue(etat5000());
    state.counters["octets"] = double(vue.texteVuePourOffre({}, false, {}, false).toUtf8().size());
    for (auto _ : state)
        m.chargerEtat(vue, QString(), false, {});
}
BENCHMARK(chargerEtatReel5000)->Unit(benchmark::kMillisecond);

// The same workspace split over three offers (the default one and two
// more): the push of one offer filters the records, and the bridge adds the
// offer's description to the settings.
const Etat &etat5000TroisOffres()
{
    static const Etat etat = [] {
        Etat e = etat5000();
        for (const char *id : {"o1", "o2"}) {
            OffreVente o;
            o.id = QString::fromLatin1(id);
            o.nomCourt = QStringLiteral("Offre ") + o.id;
            e.offres.append(o);
        }
        for (qsizetype i = 0; i < e.contacts.size(); ++i) {
            if (i % 3)
                e.contacts[i].offreId = e.offres.at(i % 3 - 1).id;
        }
        return e;
    }();
    return etat;
}

void chargerEtatReel5000UneOffre(benchmark::State &state)
{
    Moteur &m = moteur();
    const VueEtatMoteur vue(etat5000TroisOffres());
    state.counters["octets"] = double(vue.texteVuePourOffre(QStringLiteral("o1"), false, {}, false).toUtf8().size());
    for (auto _ : state)
        m.chargerEtat(vue, QStringLiteral("o1"), false, {});
}
BENCHMARK(chargerEtatReel5000UneOffre)->Unit(benchmark::kMillisecond);

void chargerEtatReel5000Tous(benchmark::State &state)
{
    Moteur &m = moteur();
    const VueEtatMoteur vue(etat5000TroisOffres());
    for (auto _ : state)
        m.chargerEtat(vue, QStringLiteral("o1"), true, {});
}
BENCHMARK(chargerEtatReel5000Tous)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
