// Costs of the rules engine: one small script call (goal: under a millisecond),
// the reference data, and the push of a large workspace (5,000 contacts).

#include "engine/Catalogue.h"
#include "engine/Moteur.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

Moteur &moteur()
{
    static Moteur instance(SourceScript::ressource(), QStringLiteral("fr"));
    return instance;
}

// A workspace of `n` contacts, each with a few interactions, as JSON text.
QString etatGenere(int n)
{
    QString texte = QStringLiteral(R"({"reglages":{"langue":"fr","methode":"aucune","onboarde":true},"contacts":[)");
    for (int i = 0; i < n; ++i) {
        if (i)
            texte += QLatin1Char(',');
        texte += QStringLiteral(R"({"id":"c%1","prenom":"Camille","nom":"Martin %1","societe":"Société %2",)"
                                R"("poste":"Directrice commerciale","email":"camille.martin%1@exemple.fr",)"
                                R"("tel":"+33 6 12 34 56 78","etape":"decouverte","valeur":%3,)"
                                R"("notes":"Rappeler après le comité / budget à confirmer.",)"
                                R"("interactions":[{"id":"i%1a","type":"appel","date":"2026-03-04T09:05:00.000Z","texte":"Premier échange"},)"
                                R"({"id":"i%1b","type":"email","date":"2026-03-06T14:30:00.000Z","texte":"Envoi de la proposition"}]})")
                     .arg(i)
                     .arg(i % 300)
                     .arg(1000 + i * 7);
    }
    texte += QStringLiteral(R"(],"appels":[],"frameworks":[]})");
    return texte;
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

// The push as it runs when no offer description is added: the script parses
// the state once.
void chargerEtat5000(benchmark::State &state)
{
    Moteur &m = moteur();
    const EtatTexteMoteur etat(etatGenere(5000));
    state.counters["octets"] = double(etat.texteVuePourOffre({}, false, {}, false).toUtf8().size());
    for (auto _ : state)
        m.chargerEtat(etat, QString(), false, {});
}
BENCHMARK(chargerEtat5000)->Unit(benchmark::kMillisecond);

// With the offer description, which the bridge puts into the settings: one
// more parse and write of the whole state on our side.
void chargerEtat5000AvecOffre(benchmark::State &state)
{
    Moteur &m = moteur();
    const EtatTexteMoteur etat(etatGenere(5000), {QStringLiteral("o1")},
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
