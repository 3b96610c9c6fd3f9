#include "ui/CocheVerre.h"

#include <QLineF>
#include <QPainter>

CocheVerre::CocheVerre(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &CocheVerre::changee, this, [this] { update(); });
}

QList<QPointF> CocheVerre::points(const QRectF &r)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    return {{x + 0.12 * w, y + 0.52 * h}, {x + 0.40 * w, y + 0.78 * h}, {x + 0.90 * w, y + 0.24 * h}};
}

QPainterPath CocheVerre::chemin(const QRectF &rect, qreal trace)
{
    const QList<QPointF> p = points(rect);
    const QLineF a(p[0], p[1]);
    const QLineF b(p[1], p[2]);
    qreal reste = std::clamp(trace, 0.0, 1.0) * (a.length() + b.length());
    QPainterPath c(p[0]);
    if (reste <= 0)
        return c;
    if (reste <= a.length()) {
        c.lineTo(a.pointAt(reste / a.length()));
        return c;
    }
    c.lineTo(p[1]);
    reste -= a.length();
    c.lineTo(b.pointAt(std::min(1.0, reste / b.length())));
    return c;
}

void CocheVerre::paint(QPainter *peintre)
{
    if (m_trace <= 0)
        return;
    peintre->setRenderHint(QPainter::Antialiasing);
    peintre->strokePath(chemin(QRectF(0, 0, width(), height()), m_trace),
                        QPen(m_couleur, m_epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}
