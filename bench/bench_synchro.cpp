// Cloud synchronisation against the loopback backend (run on a thread of its
// own, so that its work is not counted as ours): the first sync of a
// workspace holding 5,000 contacts and 2,000 calls (pushed), the first load
// of those records on a second computer (pulled), and an incremental pass
// with 10 changed records. Beside the time of each, "gel_max_ms" is the main
// thread's longest freeze during the runs, measured by a 2 ms heartbeat
// timer: the interface must never stop for more than 50 ms.

#include "cloud/ClientSupabase.h"
#include "cloud/synchro/Synchro.h"
#include "store/Store.h"
#include "support/BackendLocal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// The longest gap between two beats of a timer on the main thread.
class Veilleur
{
public:
    Veilleur()
    {
        m_battement.setTimerType(Qt::PreciseTimer);
        m_battement.setInterval(2);
        QObject::connect(&m_battement, &QTimer::timeout, [this] {
            m_max = std::max(m_max, m_horloge.restart());
        });
    }
    void demarrer()
    {
        m_max = 0;
        m_horloge.start();
        m_battement.start();
    }
    qint64 arreter()
    {
        m_battement.stop();
        return m_max;
    }

private:
    QTimer m_battement;
    QElapsedTimer m_horloge;
    qint64 m_max = 0;
};

/// The loopback backend on its own thread.
struct BackendAuLoin
{
    QThread fil;
    kvtest::BackendLocal *backend = nullptr;

    BackendAuLoin()
    {
        fil.start();
        QObject contexte;
        contexte.moveToThread(&fil);
        QMetaObject::invokeMethod(
            &contexte,
            [this] {
                backend = new kvtest::BackendLocal();
                backend->demarrer();
                backend->synchro.ajouterMembre("ua", "org", "manager");
                backend->synchro.ajouterMembre("ub", "org", "manager");
            },
            Qt::BlockingQueuedConnection);
    }
    ~BackendAuLoin()
    {
        QMetaObject::invokeMethod(backend, [this] { delete backend; }, Qt::BlockingQueuedConnection);
        fil.quit();
        fil.wait();
    }
    QJsonObject jetons(const QString &compte)
    {
        QJsonObject r;
        QMetaObject::invokeMethod(backend, [&] { r = backend->emettreJetons(compte); }, Qt::BlockingQueuedConnection);
        return r;
    }
};

struct Poste
{
    QTemporaryDir dossier;
    MemoireSession stockage;
    std::unique_ptr<ClientSupabase> client;
    std::unique_ptr<Store> store;
    std::unique_ptr<Synchro> synchro;
    QString compte;

    Poste(BackendAuLoin &b, const QString &id) : compte(id)
    {
        ConfigCloud config;
        config.supabaseUrl = QUrl(b.backend->url());
        config.anonKey = QStringLiteral("cle-publique");
        client = ClientSupabase::creer(config, stockage);
        const auto s = SessionAuth::depuisReponseJeton(
            *JSONValeur::depuisDonnees(QJsonDocument(b.jetons(id)).toJson(QJsonDocument::Compact)), std::nullopt,
            QDateTime::currentDateTimeUtc());
        client->installerSession(*s, ClientSupabase::Evenement::Connexion);
        store = std::make_unique<Store>(dossier.filePath(QStringLiteral("etat.json")));
        Synchro::Voisins v;
        v.store = [this] { return store.get(); };
        v.client = [this] { return client.get(); };
        v.dossierEspace = [this] { return dossier.path(); };
        v.utilisateur = [this] { return std::optional(compte); };
        v.compte = [this] { return std::optional(monCompte()); };
        synchro = std::make_unique<Synchro>(std::move(v));
    }
    MonCompte monCompte() const
    {
        MonCompte m;
        m.compte.id = compte;
        m.compte.organisationId = QStringLiteral("org");
        m.compte.roleOrg = QStringLiteral("manager");
        return m;
    }
    /// Runs `lancer` and the event loop until the pass loop is idle.
    void attendre(const std::function<void(std::function<void()>)> &lancer)
    {
        bool fini = false;
        lancer([&fini] { fini = true; });
        while (!fini)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
};

Etat etatVolumineux()
{
    Etat e;
    const QString stamp = QStringLiteral("2026-03-01T10:00:00.000Z");
    for (int i = 0; i < 5000; ++i) {
        Contact c;
        c.id = QStringLiteral("ct_%1").arg(i, 6, 10, QLatin1Char('0'));
        c.prenom = QStringLiteral("Camille");
        c.nom = QStringLiteral("Martin %1").arg(i);
        c.societe = QStringLiteral("Société %1").arg(i % 400);
        c.email = QStringLiteral("camille.%1@exemple.fr").arg(i);
        c.notes = QStringLiteral("Rappeler après le salon ; intéressée par l'offre annuelle.");
        c.tags = {QStringLiteral("salon"), QStringLiteral("2026")};
        c.creeLe = c.majLe = stamp;
        e.contacts.append(c);
    }
    for (int i = 0; i < 2000; ++i) {
        Appel a;
        a.id = QStringLiteral("ap_%1").arg(i, 6, 10, QLatin1Char('0'));
        a.contactId = e.contacts[i].id;
        a.creeLe = a.majLe = stamp;
        // About 10 kB of transcript each: 20 MB for the whole push.
        for (int s = 0; s < 40; ++s) {
            Segment seg;
            seg.id = QStringLiteral("s%1").arg(s);
            seg.locuteur = s % 2 ? QStringLiteral("vous") : QStringLiteral("prospect");
            seg.texte = QStringLiteral("Oui, nous regardons plusieurs solutions, surtout pour l'équipe commerciale, "
                                       "et le budget sera validé en fin de trimestre. ")
                            .repeated(2);
            seg.debutMs = s * 4000;
            seg.finMs = s * 4000 + 3500;
            a.transcript.append(seg);
        }
        e.appels.append(a);
    }
    return e;
}

void publierGel(benchmark::State &state, qint64 gel)
{
    state.counters["gel_max_ms"] = benchmark::Counter(double(gel), benchmark::Counter::kAvgThreads);
}

void BM_PremiereSynchroEnvoi(benchmark::State &state)
{
    const Etat etat = etatVolumineux();
    qint64 gel = 0;
    bool complet = true;
    for (auto _ : state) {
        state.PauseTiming();
        BackendAuLoin b;
        Poste a(b, "ua");
        a.store->remplacerEtat(etat);
        a.synchro->demarrer(a.monCompte());
        Veilleur veilleur;
        veilleur.demarrer();
        state.ResumeTiming();
        a.attendre([&](std::function<void()> fini) { a.synchro->envoyerDonneesLocales(std::move(fini)); });
        // A pass sends at most 20 batches; the next ones take the rest.
        while (a.synchro->enAttente() > 0)
            a.attendre([&](std::function<void()> fini) { a.synchro->synchroniser(true, std::move(fini)); });
        state.PauseTiming();
        gel = std::max(gel, veilleur.arreter());
        complet = complet && a.synchro->disque().nombreConnus() == 7000;
        state.ResumeTiming();
    }
    if (!complet)
        state.SkipWithError("envoi incomplet");
    publierGel(state, gel);
}

void BM_PremiereSynchroChargement(benchmark::State &state)
{
    const Etat etat = etatVolumineux();
    BackendAuLoin b;
    {
        Poste a(b, "ua");
        a.store->remplacerEtat(etat);
        a.synchro->demarrer(a.monCompte());
        a.attendre([&](std::function<void()> fini) { a.synchro->envoyerDonneesLocales(std::move(fini)); });
        while (a.synchro->enAttente() > 0)
            a.attendre([&](std::function<void()> fini) { a.synchro->synchroniser(true, std::move(fini)); });
    }
    qint64 gel = 0;
    bool complet = true;
    for (auto _ : state) {
        state.PauseTiming();
        Poste p(b, "ub");
        Veilleur veilleur;
        veilleur.demarrer();
        state.ResumeTiming();
        p.attendre([&](std::function<void()> fini) {
            p.synchro->demarrer(p.monCompte());
            p.synchro->synchroniser(false, std::move(fini));
        });
        state.PauseTiming();
        gel = std::max(gel, veilleur.arreter());
        complet = complet && p.store->etat().contacts.size() == 5000 && p.store->etat().appels.size() == 2000;
        state.ResumeTiming();
    }
    if (!complet)
        state.SkipWithError("chargement incomplet");
    publierGel(state, gel);
}

void BM_PasseIncrementale(benchmark::State &state)
{
    BackendAuLoin b;
    Poste a(b, "ua");
    a.store->remplacerEtat(etatVolumineux());
    a.synchro->demarrer(a.monCompte());
    a.attendre([&](std::function<void()> fini) { a.synchro->envoyerDonneesLocales(std::move(fini)); });
    while (a.synchro->enAttente() > 0)
        a.attendre([&](std::function<void()> fini) { a.synchro->synchroniser(true, std::move(fini)); });
    qint64 gel = 0;
    bool complet = true;
    int tour = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++tour;
        const QString stamp = QDateTime::currentDateTimeUtc().addSecs(tour).toString(Qt::ISODateWithMs);
        a.store->modifier([&](Etat &e) {
            for (int i = 0; i < 10; ++i) {
                Contact &c = e.contacts[(tour * 37 + i * 491) % e.contacts.size()];
                c.notes = QStringLiteral("Relance %1").arg(tour);
                c.majLe = stamp;
            }
        });
        Veilleur veilleur;
        veilleur.demarrer();
        state.ResumeTiming();
        a.attendre([&](std::function<void()> fini) { a.synchro->synchroniser(false, std::move(fini)); });
        state.PauseTiming();
        gel = std::max(gel, veilleur.arreter());
        complet = complet && a.synchro->enAttente() == 0;
        state.ResumeTiming();
    }
    if (!complet)
        state.SkipWithError("passe incomplete");
    publierGel(state, gel);
}

/// The main thread's share of a reply: merging a page of 500 received
/// contacts into a state of 5,000 whose lists the store's writer still shares.
void BM_FusionPage(benchmark::State &state)
{
    const Etat base = etatVolumineux();
    QByteArray page = "{\"contacts\":[";
    for (int i = 0; i < 500; ++i) {
        Contact c = base.contacts[i * 7];
        c.notes = QStringLiteral("Vu au salon");
        c.majLe = QStringLiteral("2026-03-02T10:00:00.000Z");
        c.creePar = QStringLiteral("ub");
        page += (i ? "," : "") + QByteArray::fromStdString(*ecrireJSON(c));
    }
    page += "]}";
    const synchro::ChangementsRecus recus = synchro::decoderChangements(*JSONValeur::depuisDonnees(page));
    for (auto _ : state) {
        state.PauseTiming();
        Etat etat = base;
        const Etat partage = etat;
        EtatDisqueSynchro disque = EtatDisqueSynchro::lie("ua", "org", "manager");
        synchro::Reprises reprises;
        state.ResumeTiming();
        synchro::appliquerChangements(etat, disque, reprises, recus, LotEnvoi(), QStringLiteral("ua"));
        benchmark::DoNotOptimize(etat.contacts.size());
    }
}

} // namespace

BENCHMARK(BM_FusionPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PremiereSynchroEnvoi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PremiereSynchroChargement)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PasseIncrementale)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
