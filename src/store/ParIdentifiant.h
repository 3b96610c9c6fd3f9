#pragma once

// Lookups by identifier shared by the store's record kinds: identifiers are
// compared as exact texts and the first matching record wins. And the rule of
// every dated record the store inserts or updates.

#include <QList>
#include <QString>

#include "store/Store.h"

namespace parIdentifiant {

/// The position of the first record with that `id`; -1 when none has it or
/// the identifier is empty.
template<typename T>
qsizetype position(const QList<T> &liste, const QString &id)
{
    if (id.isEmpty())
        return -1;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].id == id)
            return i;
    }
    return -1;
}

/// Replaces the first record with the same `id`, else appends it.
template<typename T>
void remplacerOuAjouter(QList<T> &liste, const T &r)
{
    const qsizetype i = position(liste, r.id);
    if (i >= 0)
        liste[i] = r;
    else
        liste.append(r);
}

/// An empty `id` gets a new identifier with the prefix, an empty `creeLe`
/// the stamp; `majLe` always gets the stamp.
template<typename T>
void dater(T &r, const QString &prefixe, const QString &horodatage)
{
    if (r.id.isEmpty())
        r.id = Store::nouvelIdentifiant(prefixe);
    if (r.creeLe.isEmpty())
        r.creeLe = horodatage;
    r.majLe = horodatage;
}

} // namespace parIdentifiant
