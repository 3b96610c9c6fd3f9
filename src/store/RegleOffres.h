#pragma once

// The offer rule every part of the store shares: which offer a record belongs
// to, which offer is current, and which offer a new record gets. The default
// offer is the workspace's own, with the empty identifier.

#include "model/Etat.h"

#include <QString>

#include <optional>

namespace regleOffres {

/// The trimmed identifier when an offer, archived or not, has exactly it;
/// otherwise the empty text (the default offer).
QString offreIdExistant(const Etat &etat, const std::optional<QString> &id);
/// True for the default offer and for an offer that is not archived.
bool offreUtilisable(const Etat &etat, const QString &id);
/// The displayed offer; none while all offers are displayed ("*").
std::optional<QString> offreAfficheeId(const Etat &etat);
/// The displayed offer, or while all are displayed the usable offer being
/// configured, else the default offer.
QString offreCourante(const Etat &etat);
/// The offer of a known contact (its offer key), else `offreCourante`.
QString offreDuContact(const Etat &etat, const QString &contactId);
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
    const QString cle = offreIdExistant(etat, offre);
    QList<T> resultat;
    for (const T &r : liste) {
        if (offreIdExistant(etat, r.offreId) == cle)
            resultat.append(r);
    }
    return resultat;
}

} // namespace regleOffres
