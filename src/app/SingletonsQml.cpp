// The QML singletons of Korvalis.App hand out the shared instances; the QML
// engine never owns them.

#include "app/KorvalisApp.h"
#include "app/Partages.h"
#include "app/navigation/Navigation.h"
#include "app/shell/BarreLaterale.h"
#include "app/shell/Racine.h"
#include "app/system/ConnexionAuDemarrage.h"
#include "app/system/MiseAJourRequise.h"
#include "app/system/MisesAJour.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {

template<typename T>
T *partage(T &instance)
{
    QJSEngine::setObjectOwnership(&instance, QJSEngine::CppOwnership);
    return &instance;
}

} // namespace

Navigation *Navigation::create(QQmlEngine *, QJSEngine *)
{
    return partage(Partages::actuel()->navigation());
}

BarreLaterale *BarreLaterale::create(QQmlEngine *, QJSEngine *)
{
    return partage(Partages::actuel()->barreLaterale());
}

Racine *Racine::create(QQmlEngine *, QJSEngine *)
{
    return partage(Partages::actuel()->racine());
}

MisesAJour *MisesAJour::create(QQmlEngine *, QJSEngine *)
{
    return partage(Partages::actuel()->misesAJour());
}

MiseAJourRequise *MiseAJourRequise::create(QQmlEngine *, QJSEngine *)
{
    return partage(Partages::actuel()->miseAJourRequise());
}

ConnexionAuDemarrage *ConnexionAuDemarrage::create(QQmlEngine *, QJSEngine *)
{
    return partage(Partages::actuel()->connexionAuDemarrage());
}

KorvalisApp *KorvalisApp::create(QQmlEngine *, QJSEngine *)
{
    return partage(Partages::actuel()->application());
}
