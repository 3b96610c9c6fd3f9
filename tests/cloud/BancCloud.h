#pragma once

// What the backend client's tests share: a local backend, a client over an
// in-memory session store with a clock the test moves, and a wait for one
// callback that runs the event loop (the replies come from a real socket).

#include "cloud/ClientSupabase.h"
#include "support/BackendLocal.h"

#include <QJsonDocument>
#include <QTest>

#include <memory>
#include <optional>

namespace kvtest {

template<typename T>
Resultat<T> attendre(const std::function<OperationCloud(Rappel<T>)> &lancer, int delaiMs = 10000)
{
    std::optional<Resultat<T>> r;
    lancer([&r](Resultat<T> x) { r.emplace(std::move(x)); });
    (void)QTest::qWaitFor([&r] { return r.has_value(); }, delaiMs);
    if (!r)
        return ErreurCloud{ErreurCloud::Genre::Illisible, -1, QStringLiteral("test_sans_reponse"), {}, {}};
    return std::move(*r);
}

struct BancCloud
{
    BackendLocal backend;
    MemoireSession stockage;
    QDateTime horloge = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC);
    std::unique_ptr<ClientSupabase> client;
    QList<QPair<std::optional<SessionAuth>, ClientSupabase::Evenement>> evenements;

    explicit BancCloud(ClientSupabase::Options options = {})
    {
        backend.demarrer();
        backend.ajouterCompte({QStringLiteral("u1"), QStringLiteral("ana@exemple.fr"), QStringLiteral("secret-ana-1"), {}});
        backend.ajouterCompte({QStringLiteral("u2"), QStringLiteral("bob@exemple.fr"), QStringLiteral("secret-bob-2"), {}});
        ConfigCloud config;
        config.supabaseUrl = QUrl(backend.url());
        config.anonKey = QStringLiteral("cle-publique");
        options.version = QStringLiteral("2.5.1");
        options.horloge = [this] { return horloge; };
        client = ClientSupabase::creer(config, stockage, options);
        client->surSession = [this](const std::optional<SessionAuth> &s, ClientSupabase::Evenement e) {
            evenements.append({s, e});
        };
    }

    /// Signs an account in as the backend would have, with the given lifetime left.
    SessionAuth connecter(const QString &compte, int secondesRestantes = 3600)
    {
        const QJsonObject jetons = backend.emettreJetons(compte);
        auto s = SessionAuth::depuisReponseJeton(
            *JSONValeur::depuisDonnees(QJsonDocument(jetons).toJson(QJsonDocument::Compact)), std::nullopt, horloge);
        s->expireLe = horloge.addSecs(secondesRestantes);
        client->installerSession(*s, ClientSupabase::Evenement::Connexion);
        evenements.clear();
        return *s;
    }
};

} // namespace kvtest
