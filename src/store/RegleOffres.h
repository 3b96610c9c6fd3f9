#pragma once

// The offer rule every part of the store shares: which offer a record belongs
// to, which offer is current, and which offer a new record gets. The default
// offer is the workspace's own, with the empty identifier.

#include "model/Etat.h"

#include <QString>

#include <optional>

namespace regleOffres {

/// The offer a new record that names none gets: the current offer, none for
/// the default offer.
std::optional<QString> offreNouvelEnregistrement(const Etat &etat);
/// An identifier as the caller gave it, trimmed; none when empty or "*".
std::optional<QString> offreOuAucune(const QString &id);
/// The records whose offer key is that of `offre`; all of them while the
/// workspace has no offer at all.
template<typename T>
QList<T> deLOffre(const Etat &etat, const QList<T> &liste, const std::optional<QString> &offre)
{
    if (etat.offres.isEmpty())
        return liste;
    const QString cle = etat.offreIdExistant(offre);
    QList<T> resultat;
    for (const T &r : liste) {
        if (etat.offreIdExistant(r.offreId) == cle)
            resultat.append(r);
    }
    return resultat;
}

} // namespace regleOffres
