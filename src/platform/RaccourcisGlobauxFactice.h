#pragma once

// Global shortcuts for tests: records what is held, can refuse combinations
// (as when another application holds them), and lets the test press one.

#include "platform/RaccourcisGlobaux.h"

#include <QMetaObject>

class RaccourcisGlobauxFactice : public RaccourcisGlobaux
{
    Q_OBJECT

public:
    using RaccourcisGlobaux::RaccourcisGlobaux;

    QList<QKeyCombination> refuses;
    QList<RaccourciGlobal> tenus;
    int enregistrements = 0;

    bool disponible() const override { return true; }
    QList<RaccourciGlobal> enregistrer(const QList<RaccourciGlobal> &raccourcis) override
    {
        ++enregistrements;
        QList<RaccourciGlobal> acceptes;
        for (const RaccourciGlobal &r : raccourcis) {
            if (!refuses.contains(r.combinaison))
                acceptes.append(r);
        }
        tenus += acceptes;
        return acceptes;
    }
    void retirerTout() override { tenus.clear(); }

    /// A press of a held combination, delivered on the next turn of the event
    /// loop as the desktop would.
    void presser(QKeyCombination combinaison)
    {
        for (const RaccourciGlobal &r : std::as_const(tenus)) {
            if (r.combinaison == combinaison) {
                const quint32 action = r.action;
                QMetaObject::invokeMethod(this, [this, action] { emit raccourciPresse(action); }, Qt::QueuedConnection);
                return;
            }
        }
    }
};
