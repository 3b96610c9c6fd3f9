#pragma once

// The application's item in the desktop's status area (the menu-bar item of
// macOS, a tray icon on Linux): an icon with the tooltip "Korvalis" and a menu
// of entries. The owner gives the entries and rebuilds them each time the
// menu is about to open; choosing an entry reports its key.

#include "platform/ReglesArrierePlan.h"

#include <QObject>

class IconeBarreMenus : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Shows the item; false when this desktop has no status area for it.
    virtual bool installer() = 0;
    virtual bool installee() const = 0;
    virtual void definirEntrees(const QList<ReglesArrierePlan::EntreeMenu> &entrees) = 0;

signals:
    /// The key of the entry chosen ("ouvrir", "nouvel-appel"...).
    void entreeChoisie(const QString &cle);
    /// The menu is about to open: the owner gives the entries again.
    void menuVaSOuvrir();
};
