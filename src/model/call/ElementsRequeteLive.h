#pragma once

// The pieces an in-call AI request is assembled from: one entry of the
// transcript sent, one question of the call flow still to ask.

#include "ground/JSONValeur.h"

#include <QString>

#include <optional>

struct EntreeTranscript
{
    QString locuteur; ///< "vous" or "prospect"
    QString texte;
    qint64 debutMs = 0;
    std::optional<qint64> interlocuteur;

    /// "interlocuteur" only for the prospect's side.
    JSONValeur versJSON() const;
    bool operator==(const EntreeTranscript &) const = default;
};

struct QuestionAReperer
{
    QString etapeId;
    qint64 rang = 0; ///< position in its step, from 0
    QString question;

    JSONValeur versJSON() const;
    bool operator==(const QuestionAReperer &) const = default;
};
