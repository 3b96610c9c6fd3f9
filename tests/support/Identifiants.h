#pragma once

// The identifiers of a list of records, in order: what a test compares to see
// which records a function kept, dropped or reordered.

#include <QList>
#include <QStringList>

namespace kvtest {

template<typename T>
QStringList ids(const QList<T> &liste)
{
    QStringList r;
    r.reserve(liste.size());
    for (const T &e : liste)
        r.append(e.id);
    return r;
}

} // namespace kvtest
