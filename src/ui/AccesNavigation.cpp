#include "ui/AccesNavigation.h"

#include <QQmlEngine>

namespace {
std::function<void()> &retour()
{
    static std::function<void()> r;
    return r;
}
} // namespace

AccesNavigation *AccesNavigation::partage()
{
    static AccesNavigation *instance = new AccesNavigation;
    return instance;
}

AccesNavigation *AccesNavigation::create(QQmlEngine *, QJSEngine *)
{
    AccesNavigation *a = partage();
    QQmlEngine::setObjectOwnership(a, QQmlEngine::CppOwnership);
    return a;
}

void AccesNavigation::definirRetour(std::function<void()> revenir)
{
    retour() = std::move(revenir);
}

void AccesNavigation::revenir()
{
    if (retour())
        retour()();
}
