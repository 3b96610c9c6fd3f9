#pragma once

// The symbols of the sidebar and the shell that the design system's icon set
// does not draw (sun, calendar, pipeline columns, phone, charts, team,
// settings sliders...), as SVG path data in a 24 x 24 box: the strokes drawn
// in the symbol's colour and the shapes filled with it. A name it does not
// know gives empty paths.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

class SymbolesCoque : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    struct Trace
    {
        QString traits;
        QString plein;
    };
    static Trace trace(const QString &nom);
    static bool connu(const QString &nom);

    Q_INVOKABLE QString traits(const QString &nom) const { return trace(nom).traits; }
    Q_INVOKABLE QString plein(const QString &nom) const { return trace(nom).plein; }
};
