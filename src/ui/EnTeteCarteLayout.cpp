#include "ui/EnTeteCarteLayout.h"

EnTeteCarteLayout::EnTeteCarteLayout(QQuickItem *parent) : QQuickItem(parent)
{
}

MesureEnTete EnTeteCarteLayout::mesurer(qreal largeur, qreal espacement, qreal lt, QSizeF actions,
                                        const Hauteur &hauteurTitre, const Hauteur &hauteurSousTitre,
                                        const Hauteur &largeurTitre, const Hauteur &largeurSousTitre)
{
    MesureEnTete m;
    m.actions = actions;
    m.largeurTextes = largeur;
    const qreal la = actions.width();
    if (la > 0.5) {
        m.enLigne = largeur >= lt + espacement + la;
        if (m.enLigne)
            m.largeurTextes = std::max(0.0, largeur - la - espacement);
    }
    const qreal w = m.largeurTextes;
    m.titre = QSizeF(largeurTitre ? largeurTitre(w) : w, hauteurTitre(w));
    m.sousTitre = QSizeF(largeurSousTitre ? largeurSousTitre(w) : w, hauteurSousTitre(w));
    return m;
}

qreal EnTeteCarteLayout::hauteur(const MesureEnTete &m)
{
    const qreal textes = m.titre.height() + m.sousTitre.height();
    const qreal ha = m.actions.height();
    if (m.enLigne)
        return std::max(ha, textes);
    return ha > 0 ? textes + 12 + ha : textes;
}

PlacementEnTete EnTeteCarteLayout::placer(const QRectF &b, const MesureEnTete &m)
{
    const qreal ht = m.titre.height() + m.sousTitre.height();
    const qreal ha = m.actions.height();
    const qreal y0 = b.top() + (m.enLigne ? std::max(0.0, (ha - ht) / 2) : 0);
    PlacementEnTete p;
    p.titre = QPointF(b.left(), y0);
    p.sousTitre = QPointF(b.left(), y0 + m.titre.height());
    p.actions = m.enLigne ? QPointF(b.right() - m.actions.width(), b.top() + std::max(0.0, (ht - ha) / 2))
                          : QPointF(b.left(), b.top() + ht + 12);
    return p;
}

void EnTeteCarteLayout::setEspacement(qreal e)
{
    if (qFuzzyCompare(e, m_espacement))
        return;
    m_espacement = e;
    Q_EMIT espacementChange();
    polish();
}

void EnTeteCarteLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange && data.item) {
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void EnTeteCarteLayout::geometryChange(const QRectF &nouvelle, const QRectF &ancienne)
{
    QQuickItem::geometryChange(nouvelle, ancienne);
    if (nouvelle.width() != ancienne.width())
        polish();
}

void EnTeteCarteLayout::updatePolish()
{
    const QList<QQuickItem *> parties = childItems();
    if (parties.size() != 3)
        return;
    QQuickItem *titre = parties[0];
    QQuickItem *sousTitre = parties[1];
    QQuickItem *actions = parties[2];
    const auto hauteurPour = [](QQuickItem *item) {
        return [item](qreal w) {
            if (!item->isVisible())
                return 0.0;
            item->setWidth(w);
            return item->implicitHeight();
        };
    };
    const auto largeurPour = [](QQuickItem *item) {
        return [item](qreal w) { return item->isVisible() ? std::min(w, item->implicitWidth()) : 0.0; };
    };
    const QSizeF ideales = actions->isVisible() ? QSizeF(actions->implicitWidth(), actions->implicitHeight())
                                                : QSizeF();
    const qreal largeur = width() > 0 ? width() : 600;
    const MesureEnTete m = mesurer(largeur, m_espacement, titre->isVisible() ? titre->implicitWidth() : 0,
                                   ideales, hauteurPour(titre), hauteurPour(sousTitre),
                                   largeurPour(titre), largeurPour(sousTitre));
    const PlacementEnTete p = placer(QRectF(0, 0, largeur, 0), m);
    titre->setPosition(p.titre);
    titre->setSize(QSizeF(m.largeurTextes, m.titre.height()));
    sousTitre->setPosition(p.sousTitre);
    sousTitre->setSize(QSizeF(m.largeurTextes, m.sousTitre.height()));
    actions->setPosition(p.actions);
    actions->setSize(m.actions);
    setImplicitHeight(hauteur(m));
    if (m.enLigne != m_enLigne) {
        m_enLigne = m.enLigne;
        Q_EMIT disposee();
    }
}
