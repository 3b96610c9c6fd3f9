#include "app/system/ModesOutilles.h"
#include "ground/ModeAutoTest.h"

namespace ModesOutilles {

const QStringList &accompagnement()
{
    static const QStringList liste{QStringLiteral("KV_CAPTURES"),   cleAutoTestMoteur,
                                   QStringLiteral("KV_TEST_SESSION"), QStringLiteral("KV_TEST_CLOUD"),
                                   QStringLiteral("KV_TEST_PANNEAU"), QStringLiteral("KV_PERF")};
    return liste;
}

const QStringList &arrierePlan()
{
    static const QStringList liste{cleAutoTestMoteur, QStringLiteral("KV_TEST_SESSION"),
                                   QStringLiteral("KV_CAPTURES"),    QStringLiteral("KV_TEST_CLOUD"),
                                   QStringLiteral("KV_TEST_PANNEAU"), variableTestMisesAJour,
                                   QStringLiteral("KV_TEST_ANGLAIS")};
    return liste;
}

const QStringList &misesAJour()
{
    static const QStringList liste{cleAutoTestMoteur, QStringLiteral("KV_TEST_SESSION"),
                                   QStringLiteral("KV_CAPTURES"),    QStringLiteral("KV_TEST_CLOUD"),
                                   QStringLiteral("KV_TEST_PANNEAU"), QStringLiteral("KV_TEST_ANGLAIS")};
    return liste;
}

std::optional<QString> premiere(const QProcessEnvironment &environnement, const QStringList &liste)
{
    for (const QString &nom : liste) {
        if (environnement.contains(nom))
            return nom;
    }
    return std::nullopt;
}

} // namespace ModesOutilles
