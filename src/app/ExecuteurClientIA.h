#pragma once

// The call's AI pieces reach the AI client through this adapter: one task
// per request, the facts of the generation read back from its tracker, the
// client's failure worded for the user, and cancellation through the task's
// handle.

#include "call/aide/ExecuteurIA.h"

class ClientIA;

class ExecuteurClientIA final : public ExecuteurIA
{
public:
    explicit ExecuteurClientIA(ClientIA &client) : m_client(client) {}

    std::shared_ptr<RequeteIA> generer(const DemandeIA &demande, Partiel partiel, Fin fin,
                                       QObject *contexte) override;

private:
    ClientIA &m_client;
};
