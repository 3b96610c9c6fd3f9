#pragma once

// The call's rows and service-error reports go to the backend through the
// report queue.

#include "call/aide/TelemetrieAppel.h"

class Qualite;

class TelemetrieQualite final : public TelemetrieAppel
{
public:
    explicit TelemetrieQualite(Qualite &qualite) : m_qualite(qualite) {}

    bool peutEnvoyer() const override;
    void mettreEnFile(const QString &table, const JSONValeur &ligne, const QString &surConflit) override;
    void signaler(const QString &source, const QString &message, const JSONValeur::Objet &details) override;

private:
    Qualite &m_qualite;
};
