#pragma once

// A delay that fires only when the test says so.

#include "store/Minuteur.h"

class MinuteurManuel : public Minuteur
{
public:
    void demarrer(int millisecondes, std::function<void()> action) override
    {
        ++demarrages;
        dernierDelai = millisecondes;
        m_action = std::move(action);
        m_actif = true;
    }
    void annuler() override { m_actif = false; }
    bool actif() const override { return m_actif; }
    /// Fires the delay as if its time had come.
    void declencher()
    {
        if (!m_actif)
            return;
        m_actif = false;
        m_action();
    }

    int demarrages = 0;
    int dernierDelai = 0;

private:
    std::function<void()> m_action;
    bool m_actif = false;
};
