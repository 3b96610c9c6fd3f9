#pragma once

// Runs an action after a delay on the main thread. Services that expire
// things later (toasts, the done state of a button) take one, so that tests
// hand them a clock they advance themselves instead of waiting.

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

class Planificateur
{
public:
    virtual ~Planificateur() = default;
    /// Runs `action` after `delai`, unless `contexte` no longer exists by then.
    virtual void planifier(std::chrono::nanoseconds delai, QObject *contexte,
                           std::function<void()> action) = 0;

    /// The real one, on the event loop's timers.
    static Planificateur &systeme();
};
