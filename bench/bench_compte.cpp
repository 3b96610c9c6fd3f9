// The account's hot paths: the gate's choice of screen, evaluated again at
// every change of the account, the sync or the store, read from a live
// account holding a session and its record; and the second-factor test,
// which decodes the access token at every account reload and at start-up.

#include "cloud/compte/Compte.h"
#include "cloud/compte/EcranPorte.h"
#include "support/BackendLocal.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

void BM_ChoixDeLEcran(benchmark::State &state)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    kvtest::BackendLocal backend;
    backend.demarrer();
    backend.ajouterCompte({QStringLiteral("u1"), QStringLiteral("a@b.fr"), QStringLiteral("x"), {}});
    auto stockage = std::make_unique<MemoireSession>();
    const QDateTime maintenant = QDateTime::currentDateTimeUtc();
    stockage->enregistrerCourante(*SessionAuth::depuisReponseJeton(
        *JSONValeur::depuisDonnees(QJsonDocument(backend.emettreJetons(QStringLiteral("u1"))).toJson()), std::nullopt,
        maintenant));
    ConfigCloud config;
    config.supabaseUrl = QUrl(backend.url());
    config.anonKey = QStringLiteral("cle");
    Compte compte(config, VoisinsCompte(), std::move(stockage));
    for (auto _ : state) {
        const EcranPorte e = EcranPorte::calculer(compte, nullptr, false, false);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_ChoixDeLEcran);

void BM_CodeRequis(benchmark::State &state)
{
    kvtest::BackendLocal backend;
    const QString jeton = backend.emettreJetons(QStringLiteral("u1")).value(QStringLiteral("access_token")).toString();
    const std::optional<QList<FacteurMFA>> facteurs =
        QList<FacteurMFA>{{QStringLiteral("f1"), QStringLiteral("totp"), QStringLiteral("verified"), std::nullopt}};
    for (auto _ : state)
        benchmark::DoNotOptimize(DoubleAuth::codeRequis(jeton, facteurs));
}
BENCHMARK(BM_CodeRequis);

} // namespace

BENCHMARK_MAIN();
