#pragma once

// A status-area item for tests: keeps the entries it is given and lets the
// test open its menu or choose an entry.

#include "platform/IconeBarreMenus.h"

class IconeBarreMenusFactice : public IconeBarreMenus
{
    Q_OBJECT

public:
    using IconeBarreMenus::IconeBarreMenus;

    /// Whether installation succeeds (a desktop with a status area).
    bool disponible = true;
    QList<ReglesArrierePlan::EntreeMenu> entrees;

    bool installer() override
    {
        m_installee = disponible;
        return m_installee;
    }
    bool installee() const override { return m_installee; }
    void definirEntrees(const QList<ReglesArrierePlan::EntreeMenu> &liste) override { entrees = liste; }

    void ouvrirMenu() { emit menuVaSOuvrir(); }
    void choisir(const QString &cle) { emit entreeChoisie(cle); }

private:
    bool m_installee = false;
};
