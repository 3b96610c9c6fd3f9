#include "ui/PeintureAnneau.h"

#include <QPainter>

PeintureAnneau::PeintureAnneau(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PeintureAnneau::changee, this, [this] { update(); });
}

void PeintureAnneau::paint(QPainter *peintre)
{
    const qreal cote = std::min(width(), height());
    if (cote <= 0)
        return;
    peintre->setRenderHint(QPainter::Antialiasing);
    const qreal e = m_epaisseur;
    const QRectF cercle(e / 2, e / 2, cote - e, cote - e);
    peintre->setPen(QPen(m_piste, e, Qt::SolidLine, Qt::FlatCap));
    peintre->drawEllipse(cercle);
    if (m_fraction > 0) {
        peintre->setPen(QPen(m_arc, e, Qt::SolidLine, Qt::RoundCap));
        // From the top (90 degrees), clockwise (negative in Qt's angles).
        const int portee = int(std::lround(-std::min(m_fraction, 1.0) * 360 * 16));
        peintre->drawArc(cercle, 90 * 16, portee);
    }
}
