#pragma once

// A delay that fires only when the test says so, and tells whether it runs
// and for how long it was set.

#include "store/Minuteur.h"

class MinuteurManuel : public Minuteur
{
public:
    void demarrer(int millisecondes, std::function<void()> action) override
    {
        m_action = std::move(action);
        m_actif = true;
        duree = millisecondes;
    }
    void annuler() override { m_actif = false; }
    bool actif() const override { return m_actif; }
    /// The delay runs out.
    void declencher()
    {
        if (!m_actif)
            return;
        m_actif = false;
        m_action();
    }

    int duree = -1;

private:
    std::function<void()> m_action;
    bool m_actif = false;
};
