// The backend client's hot path: authenticated table reads against a loopback
// backend speaking the real protocol, one after the other, 1,000 per run;
// once with a valid session throughout and once with the access token
// refused halfway, so the run includes a 401, one refresh and the retry.

#include "cloud/ClientSupabase.h"
#include "support/BackendLocal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

struct Banc
{
    kvtest::BackendLocal backend;
    MemoireSession stockage;
    std::unique_ptr<ClientSupabase> client;

    Banc()
    {
        backend.demarrer();
        backend.ajouterCompte({QStringLiteral("u1"), QStringLiteral("a@b.fr"), QStringLiteral("x"), {}});
        backend.tables.insert(QStringLiteral("consommations"),
                              R"([{"id":"c1","jetons":1200,"cree_le":"2026-03-05 14:07:09.123456+00"},)"
                              R"({"id":"c2","jetons":800,"cree_le":"2026-03-04 09:00:00+00"}])");
        ConfigCloud config;
        config.supabaseUrl = QUrl(backend.url());
        config.anonKey = QStringLiteral("cle-publique");
        client = ClientSupabase::creer(config, stockage);
        const QJsonObject jetons = backend.emettreJetons(QStringLiteral("u1"));
        const auto s = SessionAuth::depuisReponseJeton(
            *JSONValeur::depuisDonnees(QJsonDocument(jetons).toJson(QJsonDocument::Compact)), std::nullopt,
            QDateTime::currentDateTimeUtc());
        client->installerSession(*s, ClientSupabase::Evenement::Connexion);
    }

    /// Reads the table `n` times in a row; `refuserA` refuses the token before that read.
    int lire(int n, int refuserA)
    {
        int reussies = 0;
        int restantes = n;
        QEventLoop boucle;
        std::function<void()> suivante = [&] {
            if (restantes == 0) {
                boucle.quit();
                return;
            }
            if (n - restantes == refuserA)
                backend.jetonsAcces.remove(client->session()->accessToken);
            --restantes;
            client->lireTable(QStringLiteral("consommations"), QStringLiteral("id,jetons,cree_le"),
                              {{QStringLiteral("order"), QStringLiteral("cree_le.desc")},
                               {QStringLiteral("limit"), QStringLiteral("5000")}},
                              [&](Resultat<JSONValeur> r) {
                                  reussies += r.ok();
                                  QMetaObject::invokeMethod(&boucle, suivante, Qt::QueuedConnection);
                              });
        };
        suivante();
        boucle.exec();
        return reussies;
    }
};

void BM_LecturesAuthentifiees(benchmark::State &state)
{
    Banc banc;
    const bool avecRafraichissement = state.range(0) != 0;
    for (auto _ : state) {
        const int ok = banc.lire(1000, avecRafraichissement ? 500 : -1);
        if (ok != 1000)
            state.SkipWithError("lecture en échec");
    }
    state.counters["lectures/s"] =
        benchmark::Counter(double(state.iterations()) * 1000, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_LecturesAuthentifiees)->Arg(0)->Arg(1)->ArgNames({"rafraichissement"})->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
