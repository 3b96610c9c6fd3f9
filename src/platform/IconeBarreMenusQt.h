#pragma once

// The status-area item over QSystemTrayIcon. QtWidgets is needed for the tray
// and its QMenu (Qt Labs Platform's tray falls back to the same widgets on
// most Linux desktops), so the application runs a QApplication; without one,
// or on a desktop without a status area, the item stays absent and says so
// once in the log.

#include "platform/IconeBarreMenus.h"

#include <QIcon>

#include <memory>

class QMenu;
class QSystemTrayIcon;

class IconeBarreMenusQt : public IconeBarreMenus
{
    Q_OBJECT

public:
    explicit IconeBarreMenusQt(QObject *parent = nullptr);
    ~IconeBarreMenusQt() override;

    bool installer() override;
    bool installee() const override { return m_icone != nullptr; }
    void definirEntrees(const QList<ReglesArrierePlan::EntreeMenu> &entrees) override;

    /// The menu the tray shows (built even while the tray is absent).
    QMenu *menu() const { return m_menu.get(); }

    /// The logo ":/korvalis/logo-mark-dark.png" when the application ships it,
    /// else a drawn waveform.
    static QIcon icone();

private:
    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_icone = nullptr;
};
