#pragma once

// Reads a workspace's state file off the main thread. Reading and decoding a
// large "etat.json" takes a few hundred milliseconds: done on the main thread
// it would freeze the window on its loading screen. The loader runs
// `Store::charger` on a worker and tells the main thread when the state is
// read (`lu`); the state is then taken once with `prendre`, which waits for
// the worker when it has not finished. Dropping the loader abandons the
// reading's result.

#include "model/Etat.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>

/// A state file as `Store::charger` read it.
struct EtatLu
{
    QString fichier;
    Etat etat;
    /// The file exists but could not be read nor set aside: never write over it.
    bool ecritureBloquee = false;
    /// What the user is told about the reading, empty when all went well.
    QString message;

    /// Reads `fichier` as the store does (safe from any thread).
    static EtatLu lire(const QString &fichier);
};

class ChargeurEtat : public QObject
{
    Q_OBJECT

public:
    /// Starts reading `fichier` on a worker thread.
    explicit ChargeurEtat(const QString &fichier, QObject *parent = nullptr);
    ~ChargeurEtat() override;

    QString fichier() const { return m_fichier; }
    /// `lu` has been sent.
    bool estLu() const { return m_signale; }
    /// The state read, waiting for the worker when it has not finished. Called
    /// once: the loader keeps no copy, so the state is not held twice. When
    /// it had to wait, `lu` still comes, from the event loop.
    EtatLu prendre();

signals:
    /// The reading is over; always from the main thread's event loop, once.
    void lu();

private:
    void signalerLu();

    QString m_fichier;
    QFuture<EtatLu> m_lecture;
    QFutureWatcher<EtatLu> m_veilleur;
    bool m_signale = false;
};
