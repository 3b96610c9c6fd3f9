#pragma once

// The backend AI function's channel for the AI client, over the backend
// client: a streamed edge-function call under the session guard, its
// failures in the AI client's terms, and the service-error reports. Its
// header names no backend type, so it sits beside the workspace records.

#include "ai/CanalFonctionIA.h"

#include <QHash>

#include <functional>
#include <memory>

class ClientSupabase;
class FluxFonction;

class CanalFonctionCloud : public CanalFonctionIA
{
public:
    using Signalement = std::function<void(const QString &source, const QString &message, const JSONValeur::Objet &)>;
    /// `client` gives the account's backend client, absent without a backend;
    /// `signalement` queues a service report (the backend's report queue).
    explicit CanalFonctionCloud(std::function<ClientSupabase *()> client, Signalement signalement = {});
    ~CanalFonctionCloud() override;

    bool sessionPresente() const override;
    int ouvrirFlux(const QString &nom, const QByteArray &corps, int delaiMs, QObject *contexte,
                   Rappels rappels) override;
    void fermer(int id) override;
    void signaler(const QString &source, const QString &message, const JSONValeur &details) override;

private:
    struct Ouvert
    {
        std::function<void()> annulerAppel;
        std::shared_ptr<FluxFonction> flux;
    };
    std::function<ClientSupabase *()> m_client;
    Signalement m_signalement;
    QHash<int, Ouvert> m_ouverts;
    int m_suivant = 1;
};
