#pragma once

// The demo call's scenario, read from the rules engine once per session
// object: a successful read is kept for the following demo calls; a failed
// one keeps nothing, so the next demo call tries again.

#include "model/ScenarioDemo.h"

#include <optional>

class Moteur;

class ScenarioDemoEnCache
{
public:
    /// The kept scenario, else the engine's "scenarioDemo"; none on any failure.
    std::optional<ScenarioDemo> charger(Moteur &moteur);
    const std::optional<ScenarioDemo> &cache() const { return m_cache; }

private:
    std::optional<ScenarioDemo> m_cache;
};
