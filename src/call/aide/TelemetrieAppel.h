#pragma once

// The backend's service tables as the call's AI pieces write to them: rows
// merged per account and key (help feedback and latency), and service-error
// reports. The application hands an adapter over the report queue.

#include "ground/JSONValeur.h"

#include <QString>

class TelemetrieAppel
{
public:
    virtual ~TelemetrieAppel() = default;
    /// A signed-in backend session exists: rows may be queued.
    virtual bool peutEnvoyer() const = 0;
    virtual void mettreEnFile(const QString &table, const JSONValeur &ligne, const QString &surConflit) = 0;
    virtual void signaler(const QString &source, const QString &message, const JSONValeur::Objet &details) = 0;
};
