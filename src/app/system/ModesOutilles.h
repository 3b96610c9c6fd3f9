#pragma once

// Test, capture and automation runs switch off the automatic behaviours that
// would disturb them. Each feature names its own list of environment
// variables; any of them present, whatever its value, switches it off.

#include <QProcessEnvironment>
#include <QStringList>

#include <optional>

namespace ModesOutilles {

/// The test variable of the software updates.
inline const QString variableTestMisesAJour = QStringLiteral("KV_TEST_MISES_A_JOUR");
/// The variable that lets a development build run the software updates.
inline const QString variableMisesAJourDebug = QStringLiteral("KV_MISES_A_JOUR");

/// Getting-started checklist and test prospect (menus, root view).
const QStringList &accompagnement();
/// Menu-bar item, discreet start and login item.
const QStringList &arrierePlan();
/// Software updates.
const QStringList &misesAJour();

/// The first variable of `liste` present in `environnement`, in list order.
std::optional<QString> premiere(const QProcessEnvironment &environnement, const QStringList &liste);
inline bool actif(const QProcessEnvironment &environnement, const QStringList &liste)
{
    return premiere(environnement, liste).has_value();
}

} // namespace ModesOutilles
