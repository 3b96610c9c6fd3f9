#pragma once

// The one thing the design system asks of navigation: going back to the
// previous page. The application shell installs what that does; until it does,
// the back button does nothing.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

class AccesNavigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AccesNavigation *partage();
    static AccesNavigation *create(QQmlEngine *, QJSEngine *);
    static void definirRetour(std::function<void()> revenir);

    /// Shows the previous page of the history.
    Q_INVOKABLE void revenir();

private:
    AccesNavigation() = default;
};
