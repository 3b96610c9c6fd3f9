#pragma once

// One offer's ecosystem at one moment: its company, customer profiles,
// objections and methods, the method setting, its form of address and its
// saved pitch path. The pages take one before an edit so that the edit can be
// compared and undone as a whole.

#include "model/Etat.h"

#include <QList>
#include <QString>

#include <optional>

struct InstantaneEcosysteme
{
    QString offre; ///< the offer's identifier; empty for the default offer
    Entreprise entreprise;
    QList<ProfilClient> profils;
    QList<ObjectionLib> objections;
    QList<FrameworkVente> frameworks;
    QString methode;
    std::optional<QString> registre;
    std::optional<ParcoursArgumentaireSauve> parcours;

    /// The ecosystem of `offre` in `etat` (the records of that offer only).
    static InstantaneEcosysteme capturer(const Etat &etat, const QString &offre);
    /// Same offer and same content, the modification dates of the records set aside.
    bool memeContenu(const InstantaneEcosysteme &autre) const;
    /// Puts this ecosystem back into `etat`; what changes is stamped `le`.
    /// Nothing happens when the snapshot's offer no longer exists: its
    /// records would otherwise replace those of the default offer.
    void restaurer(Etat &etat, const QString &le) const;

    bool operator==(const InstantaneEcosysteme &) const = default;
};
