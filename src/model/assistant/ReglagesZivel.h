#pragma once

// The assistant's two settings: whether it keeps and uses a memory of the
// user, and the AI model of its page-mode requests.

#include "ground/DecodageSouple.h"
#include "ground/EcrivainJSON.h"

#include <optional>

struct ReglagesZivel
{
    bool memoire = true;
    QString modele = modeleParDefaut();

    static QString modeleParDefaut() { return QStringLiteral("claude-sonnet-5-5"); }

    static std::optional<ReglagesZivel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ReglagesZivel &) const = default;
};
