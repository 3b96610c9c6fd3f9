#pragma once

// Where AI requests go, and the facts of one generation that a caller may
// read back after a task: the source, the model, how fast the first text
// came, the token figures and the prompt the backend reports.

#include "engine/TextesNeutres.h" // SourceIA: relay, own key, demo, backend

#include <QMap>
#include <QString>

#include <memory>
#include <optional>


QString texteSourceIA(SourceIA s);
std::optional<SourceIA> sourceIADepuisTexte(const QString &texte);

struct InfosGeneration
{
    SourceIA source = SourceIA::Demo;
    std::optional<QString> modele;
    std::optional<qint64> latenceMs;
    std::optional<QString> prompt;
    std::optional<QMap<QString, qint64>> usage;
    bool operator==(const InfosGeneration &) const = default;
};

/// A holder the caller hands to a task and reads afterwards: the facts of the
/// last successful generation made through it.
struct SuiviGeneration
{
    std::optional<InfosGeneration> infos;
};
using SuiviPartage = std::shared_ptr<SuiviGeneration>;
