#pragma once

// One assistant conversation: the history sent back to the AI model (one JSON
// text per message) and the thread the user sees.

#include "model/assistant/ElementZivel.h"

#include <QList>
#include <QStringList>

#include <optional>

struct ConversationZivel
{
    QString id;
    QString titre;
    QString mode = QStringLiteral("page"); ///< "page" or "appel"
    QString creeLe;
    QString majLe;
    QStringList messages;
    QList<ElementZivel> affichage;
    std::optional<QString> aujourdhui;
    std::optional<QStringList> memoire;
    std::optional<QString> appelId;
    std::optional<QStringList> enAttente;
    std::optional<QStringList> notesApp;
    std::optional<QString> offreId;

    static std::optional<ConversationZivel> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ConversationZivel &) const = default;
};
