#pragma once

// A one-shot delay the store uses to group a burst of changes into one write.
// Tests hand the store a manual delay so they never wait for real time.

#include <QTimer>

#include <functional>

class Minuteur
{
public:
    virtual ~Minuteur() = default;
    /// (Re)starts the delay; a delay already running is replaced.
    virtual void demarrer(int millisecondes, std::function<void()> action) = 0;
    virtual void annuler() = 0;
    virtual bool actif() const = 0;
};

/// The real delay, on the main thread's event loop.
class MinuteurQt : public Minuteur
{
public:
    MinuteurQt()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_action)
                m_action();
        });
    }
    void demarrer(int millisecondes, std::function<void()> action) override
    {
        m_action = std::move(action);
        m_timer.start(millisecondes);
    }
    void annuler() override { m_timer.stop(); }
    bool actif() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_action;
};
