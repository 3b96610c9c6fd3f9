#pragma once

// The time the AI client reads and waits on: stream limits, retry waits, the
// throttle of partial answers, the relay probe's cache and the demo's steps.
// The application runs on the system clock; tests hand a clock they move by
// hand, so no test waits for real time.

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;

class Horloge
{
public:
    virtual ~Horloge() = default;
    /// Milliseconds on a monotonic scale (only differences mean anything).
    virtual qint64 maintenantMs() const = 0;
    /// Runs `action` on the main thread once `delaiMs` have passed, unless
    /// `contexte` is gone or the wait was cancelled. Returns the wait's id.
    virtual int programmer(qint64 delaiMs, QObject *contexte, std::function<void()> action) = 0;
    /// Cancels a wait; an unknown or finished id does nothing.
    virtual void annuler(int id) = 0;
};

/// The system's monotonic clock and Qt's timers.
class HorlogeSysteme : public Horloge
{
public:
    HorlogeSysteme();
    ~HorlogeSysteme() override;
    qint64 maintenantMs() const override;
    int programmer(qint64 delaiMs, QObject *contexte, std::function<void()> action) override;
    void annuler(int id) override;

    /// The one system clock of the process.
    static HorlogeSysteme &partagee();

private:
    QHash<int, QPointer<QTimer>> m_attentes;
    int m_suivant = 1;
};
