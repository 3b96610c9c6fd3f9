#pragma once

// The serial writer of state files. It runs on its own thread: the main thread
// only hands it a copy of the state (cheap: the records share their data until
// changed), and the encoding and the atomic write happen here, so saving a
// large state never freezes the interface. Jobs run in the order given.

#include "model/Etat.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

class EcrivainEtat : public QObject
{
    Q_OBJECT
public:
    /// How one state reaches its file, run on the writer thread: the error
    /// text, or empty on success.
    using Ecriture = std::function<QString(const Etat &etat, const QString &chemin)>;

    EcrivainEtat();
    ~EcrivainEtat() override;

    /// Replaces the atomic write of `ecrireFichier` for the jobs queued from
    /// now on (tests hand a write that fails on demand); empty: the real one.
    void definirEcriture(Ecriture ecriture) { m_ecriture = std::move(ecriture); }

    /// Queues the write of `etat` to `chemin`; `termine` arrives on the
    /// caller's thread with the job number and the error text (empty on success).
    quint64 ecrire(const Etat &etat, const QString &chemin);
    /// Same, waiting until this job and every earlier one are done; returns the error text.
    QString ecrireEtAttendre(const Etat &etat, const QString &chemin);
    /// Waits until every job queued so far is done.
    void attendre();
    /// Runs `tache` on the writer thread once every job queued so far is done
    /// (a file that must never reach the disk before the state it describes).
    void apres(std::function<void()> tache);
    /// The number of the last job handed over; 0 before the first.
    quint64 dernierNumero() const { return m_dernierNumero; }

    /// Encodes and writes at once on the calling thread; the error text, or empty.
    static QString ecrireFichier(const Etat &etat, const QString &chemin);
    /// Writes `octets` to `chemin` atomically: the old file stays whole unless
    /// every byte reached the disk. The error text, or empty.
    static QString ecrireOctets(const QByteArray &octets, const QString &chemin);

Q_SIGNALS:
    void termine(quint64 numero, const QString &erreur);

private:
    QThread m_fil;
    QObject *m_travailleur = nullptr;
    quint64 m_dernierNumero = 0;
    Ecriture m_ecriture;
};
