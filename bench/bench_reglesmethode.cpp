// Costs of the sales-method rules that run while a call is live: the steps of
// the call type and the phase of a step (asked when a step is ticked), the
// cleaning of the items an AI help heard (after every answer), and the whole
// request of a live help on the demo call, with its process, ticked steps
// and qualification grid. Goal: each well under a millisecond, the request
// of a help within a few milliseconds, so the live helps never wait on them.

#include "model/method/FrameworkVente.h"
#include "model/method/ItemEntendu.h"
#include "engine/Moteur.h"
#include "engine/OperationsAppel.h"
#include "engine/VueEtatMoteur.h"
#include "model/Etat.h"
#include "model/ScenarioDemo.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

Moteur &moteur()
{
    static Moteur instance(SourceScript::ressource(), QStringLiteral("fr"));
    return instance;
}

const FrameworkVente &methode()
{
    static const FrameworkVente f = FrameworkVente::etapesParDefaut(QStringLiteral("meddic"), false);
    return f;
}

void etapesPourType(benchmark::State &state)
{
    Moteur &m = moteur();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.etapesPourType(methode(), QStringLiteral("decouverte")));
}
BENCHMARK(etapesPourType)->Unit(benchmark::kMicrosecond);

// Without the cache: what the first tick of each step costs.
void phaseEtapeSansCache(benchmark::State &state)
{
    Moteur &m = moteur();
    const EtapeFramework &e = methode().etapes.at(1);
    for (auto _ : state) {
        m.cachePhases().clear();
        benchmark::DoNotOptimize(m.phaseEtape(e, QStringLiteral("decouverte")));
    }
}
BENCHMARK(phaseEtapeSansCache)->Unit(benchmark::kMicrosecond);

void itemsEntendus(benchmark::State &state)
{
    Moteur &m = moteur();
    const GrilleQualification grille = methode().grilleEffective();
    const JSONValeur entendus = JSONValeur::depuisTexte(QStringLiteral(
        R"([{"item":"douleur","valeur":"« On perd 3 deals par mois »"},{"nom":"Champion","valeur":"Marie"},
            {"item":"zz","valeur":"x"},{"item":"metriques","valeur":"20 k€"}])")).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.normaliserQualificationEntendue(entendus, grille));
}
BENCHMARK(itemsEntendus)->Unit(benchmark::kMicrosecond);

// The payload and request of the "questions" help, as sent every few
// seconds during the demo call: the process of the call type, two ticked
// steps, the contact's grid with one item obtained, twelve turns.
void requeteQuestionsLive(benchmark::State &state)
{
    Moteur &m = moteur();
    const std::optional<Etat> etat = Etat::lire(m.appelerTexte(QStringLiteral("etatDemo")).toUtf8());
    const std::optional<ScenarioDemo> scenario = m.appelerEnregistrement<ScenarioDemo>(QStringLiteral("scenarioDemo"));
    if (!etat) {
        state.SkipWithError("données de démo illisibles");
        return;
    }
    m.chargerEtat(VueEtatMoteur(*etat), QString(), false, {});
    moteur::DemandeContexteAppel d;
    d.contactId = scenario->contactId;
    d.methode = scenario->methode;
    const JSONValeur contexte = moteur::contexteAppel(m, d);
    JSONValeur::Tableau transcript;
    for (qsizetype i = 0; i < std::min<qsizetype>(12, scenario->tours.size()); ++i)
        transcript.append(JSONValeur::objet({{QStringLiteral("locuteur"), scenario->tours.at(i).locuteur},
                                             {QStringLiteral("texte"), scenario->tours.at(i).texte},
                                             {QStringLiteral("debutMs"), qint64(i) * 8000}}));
    const JSONValeur demande = JSONValeur::objet({
        {QStringLiteral("contexte"), contexte},
        {QStringLiteral("transcript"), JSONValeur(transcript)},
        {QStringLiteral("etapesCochees"), JSONValeur::tableauDeTextes({QStringLiteral("accroche"), QStringLiteral("douleur")})},
        {QStringLiteral("qualificationObtenue"), JSONValeur::tableauDeTextes({QStringLiteral("besoin")})},
    });
    for (auto _ : state) {
        const JSONValeur live = moteur::payloadLive(m, demande);
        benchmark::DoNotOptimize(moteur::requete(m, QStringLiteral("questions"), live, QStringLiteral("claude-haiku-4-5"), true));
    }
}
BENCHMARK(requeteQuestionsLive)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
