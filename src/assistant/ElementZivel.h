#pragma once

// One entry of an assistant conversation thread: a question, an answer, a
// tool line, a navigation, a proposal, a memory line or an error. Only the
// kind and the proposal status are held here so far, which is what the
// pending-proposal test needs.

#include <QString>

#include <optional>

struct ElementZivel
{
    /// The kinds of entries; their JSON form is the case name.
    enum class Genre { question, reponse, outil, navigation, proposition, memoire, erreur };

    Genre genre = Genre::reponse;
    /// State of a proposal or tool line; "attente" while a proposal waits.
    std::optional<QString> statut;

    /// True for a proposal still waiting for the user's answer.
    bool attendReponse() const;

    bool operator==(const ElementZivel &) const = default;
};
