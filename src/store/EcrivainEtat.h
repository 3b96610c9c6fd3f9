#pragma once

// The serial writer of state files. It runs on its own thread: the main thread
// only hands it a copy of the state (cheap: the records share their data until
// changed), and the encoding and the atomic write happen here, so saving a
// large state never freezes the interface. Jobs run in the order given.

#include "model/Etat.h"

#include <QObject>
#include <QString>
#include <QThread>

class EcrivainEtat : public QObject
{
    Q_OBJECT
public:
    EcrivainEtat();
    ~EcrivainEtat() override;

    /// Queues the write of `etat` to `chemin`; `termine` arrives on the
    /// caller's thread with the job number and the error text (empty on success).
    quint64 ecrire(const Etat &etat, const QString &chemin);
    /// Same, waiting until this job and every earlier one are done; returns the error text.
    QString ecrireEtAttendre(const Etat &etat, const QString &chemin);
    /// Waits until every job queued so far is done.
    void attendre();
    /// The number of the last job handed over; 0 before the first.
    quint64 dernierNumero() const { return m_dernierNumero; }

    /// Encodes and writes at once on the calling thread; the error text, or empty.
    static QString ecrireFichier(const Etat &etat, const QString &chemin);

Q_SIGNALS:
    void termine(quint64 numero, const QString &erreur);

private:
    QThread m_fil;
    QObject *m_travailleur = nullptr;
    quint64 m_dernierNumero = 0;
};
