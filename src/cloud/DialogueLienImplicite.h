#pragma once

// A link from the browser that carries its own tokens would sign the
// application in as whoever it belongs to. Before its session is installed the
// link's user is compared with the one signed in; unless they are the same,
// the user is asked, with texts that say the link comes from the browser.
// When another account is signed in, the warning can only be confirmed with
// an explicit click: Return and Escape both cancel.

#include <QString>

#include <optional>

struct DialogueLienImplicite
{
    /// `Confirmer`: nobody signed in, ask first. `Silencieux`: the same user,
    /// no question. `Avertir`: another user, or a link user without identifier.
    enum class Decision { Confirmer, Silencieux, Avertir };

    Decision decision = Decision::Confirmer;
    QString titre;
    QString message;
    QString boutonConfirmer;
    QString boutonAnnuler;

    /// Return answers "Se connecter" only when the decision is `Confirmer`.
    bool confirmerAuClavier() const { return decision == Decision::Confirmer; }
    /// The alert's style: critical for a warning.
    bool critique() const { return decision != Decision::Confirmer; }

    static Decision decider(const std::optional<QString> &idConnecte, const QString &idDuLien);
    static DialogueLienImplicite construire(Decision decision, const std::optional<QString> &emailConnecte,
                                            const QString &emailDuLien);
    bool operator==(const DialogueLienImplicite &) const = default;
};
