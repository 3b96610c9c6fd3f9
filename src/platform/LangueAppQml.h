#pragma once

// The language of the run as QML reads it, through the singleton LangueApp.

#include "ground/LangueApp.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class LangueAppQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LangueApp)
    QML_SINGLETON
    Q_PROPERTY(QString courante READ courante CONSTANT)
    Q_PROPERTY(QString nomLocale READ nomLocale CONSTANT)

public:
    explicit LangueAppQml(QObject *parent = nullptr) : QObject(parent) {}

    static QString courante() { return LangueApp::courante(); }
    static QString nomLocale() { return LangueApp::nomLocale(); }
    /// What the automatic choice gives now, from the system's preferred languages.
    Q_INVOKABLE static QString langueSysteme() { return LangueApp::langueSysteme(); }
};
