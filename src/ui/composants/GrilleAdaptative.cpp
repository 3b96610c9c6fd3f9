#include "ui/composants/GrilleAdaptative.h"

#include <algorithm>
#include <cmath>

GrilleAdaptative::GrilleAdaptative(QQuickItem *parent) : QQuickItem(parent)
{
    // Measured with no width proposed, the grid is 900 wide.
    setImplicitWidth(900);
}

int GrilleAdaptative::colonnes(int n, qreal largeur, qreal largeurMin, qreal espacement)
{
    if (n < 1 || !(largeur > 0))
        return 1;
    // An unbounded width fits every tile on one row.
    if (!std::isfinite(largeur))
        return n;
    const qreal pas = largeurMin + espacement;
    qreal brut = pas > 0 ? std::floor((largeur + espacement) / pas) : n;
    int c = int(std::clamp<qreal>(brut, 1, n));
    if (c < n) {
        const int rangees = (n + c - 1) / c;
        c = (n + rangees - 1) / rangees;
    }
    return c;
}

qreal GrilleAdaptative::largeurTuile(qreal largeur, qreal espacement, int colonnes)
{
    if (colonnes < 1 || !std::isfinite(largeur))
        return 0;
    return std::max<qreal>(0, (largeur - espacement * (colonnes - 1)) / colonnes);
}

QList<QRectF> GrilleAdaptative::placer(int n, qreal largeur, qreal largeurMin, qreal espacement,
                                       const std::function<qreal(int, qreal)> &hauteur, qreal *hauteurTotale)
{
    const int c = colonnes(n, largeur, largeurMin, espacement);
    const qreal w = largeurTuile(largeur, espacement, c);
    const int rangees = n > 0 ? (n + c - 1) / c : 0;
    QList<qreal> hauteurs(rangees, 0);
    QList<qreal> mesures(n, 0);
    for (int i = 0; i < n; ++i) {
        mesures[i] = hauteur(i, w);
        hauteurs[i / c] = std::max(hauteurs[i / c], mesures[i]);
    }
    QList<QRectF> rects;
    rects.reserve(n);
    QList<qreal> hauts(rangees, 0);
    qreal y = 0;
    for (int r = 0; r < rangees; ++r) {
        hauts[r] = y;
        y += hauteurs[r] + espacement;
    }
    for (int i = 0; i < n; ++i)
        rects.append(QRectF((i % c) * (w + espacement), hauts[i / c], w, hauteurs[i / c]));
    if (hauteurTotale)
        *hauteurTotale = rangees > 0 ? y - espacement : 0;
    return rects;
}

void GrilleAdaptative::setLargeurMinTuile(qreal l)
{
    if (qFuzzyCompare(l, m_largeurMin))
        return;
    m_largeurMin = l;
    Q_EMIT disposition();
    polish();
}

void GrilleAdaptative::setEspacement(qreal e)
{
    if (qFuzzyCompare(e, m_espacement))
        return;
    m_espacement = e;
    Q_EMIT disposition();
    polish();
}

void GrilleAdaptative::suivre(QQuickItem *enfant)
{
    connect(enfant, &QQuickItem::implicitHeightChanged, this, [this] {
        if (!m_enPlacement)
            polish();
    });
    connect(enfant, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void GrilleAdaptative::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        suivre(data.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void GrilleAdaptative::geometryChange(const QRectF &nouvelle, const QRectF &ancienne)
{
    QQuickItem::geometryChange(nouvelle, ancienne);
    if (nouvelle.width() != ancienne.width())
        polish();
}

void GrilleAdaptative::updatePolish()
{
    QList<QQuickItem *> tuiles;
    for (QQuickItem *enfant : childItems())
        if (enfant->isVisible())
            tuiles.append(enfant);
    m_enPlacement = true;
    qreal total = 0;
    const QList<QRectF> rects = placer(int(tuiles.size()), width(), m_largeurMin, m_espacement,
                                       [&](int i, qreal w) {
                                           tuiles[i]->setWidth(w);
                                           return tuiles[i]->implicitHeight();
                                       },
                                       &total);
    for (int i = 0; i < tuiles.size(); ++i) {
        tuiles[i]->setPosition(rects[i].topLeft());
        tuiles[i]->setSize(rects[i].size());
    }
    m_enPlacement = false;
    const int c = colonnes(int(tuiles.size()), width(), m_largeurMin, m_espacement);
    if (c != m_colonnes) {
        m_colonnes = c;
        Q_EMIT disposee();
    }
    setImplicitHeight(total);
}

QStringList libellesQuiTiennent(const QList<QPair<QString, qreal>> &colonnes, qreal disponible, qreal autre1,
                                qreal autre2)
{
    qsizetype debut = 0;
    auto somme = [&] {
        qreal s = autre1 + autre2;
        for (qsizetype i = debut; i < colonnes.size(); ++i)
            s += colonnes[i].second;
        return s;
    };
    while (debut < colonnes.size() && somme() > disponible)
        ++debut;
    QStringList libelles;
    for (qsizetype i = debut; i < colonnes.size(); ++i)
        libelles.append(colonnes[i].first);
    return libelles;
}
