#pragma once

// What the prompter and the end-of-call screens show once a call ended: its
// figures, the objections heard and, for a conversation long enough, a short
// recap the AI writes in the background.

#include "model/ElementsAppel.h"
#include "model/ResultatsAide.h"

#include <QList>
#include <QString>

#include <optional>

struct SyntheseFin
{
    QString appelId;
    std::optional<ResultatRecap> recap;
    std::optional<Metriques> metriques;
    bool enCours = false; ///< the recap is being prepared
    std::optional<QString> erreur;
    QList<Detection> objections;

    bool operator==(const SyntheseFin &) const = default;
};
