#include "call/guidage/ScenarioDemoEnCache.h"

#include "engine/Moteur.h"

std::optional<ScenarioDemo> ScenarioDemoEnCache::charger(Moteur &moteur)
{
    if (m_cache)
        return m_cache;
    try {
        m_cache = moteur.appelerEnregistrement<ScenarioDemo>(QStringLiteral("scenarioDemo"));
    } catch (...) {
        m_cache.reset(); // a failure of the engine or of the answer's form: no demo this time
    }
    return m_cache;
}
