#include "ui/PeintureEnvoiVerre.h"

#include "ui/CorpsSecondaires.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QPainterPath capsule(const QRectF &r)
{
    QPainterPath p;
    const qreal rayon = std::min(r.width(), r.height()) / 2;
    p.addRoundedRect(r, rayon, rayon);
    return p;
}
} // namespace

PeintureEnvoiVerre::PeintureEnvoiVerre(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PeintureEnvoiVerre::changee, this, [this] { update(); });
}

void PeintureEnvoiVerre::paint(QPainter *peintre)
{
    const QRectF tout(0, 0, width(), height());
    if (tout.isEmpty())
        return;
    CorpsEnvoiVerre corps;
    corps.setProperty("allume", m_allume);
    peintre->setRenderHint(QPainter::Antialiasing);
    peintre->fillPath(capsule(tout), corps.couleurBase());
    peintre->fillPath(capsule(tout.adjusted(1, 1, -1, -1)), corps.couleurBord());

    const QRectF coeur = tout.adjusted(2.5, 2.5, -2.5, -2.5);
    const qreal w = coeur.width();
    const qreal h = coeur.height();
    peintre->save();
    peintre->setClipPath(capsule(coeur));
    if (m_allume) {
        QRadialGradient lueur(coeur.left() + 0.5 * w, coeur.top() + 1.2 * h, 0.75 * w);
        lueur.setColorAt(0, QColor(0x7FE3FF));
        lueur.setColorAt(0.4, QColor(0x1E7BFF));
        lueur.setColorAt(0.75, QColor(0x0033FF));
        lueur.setColorAt(1, QColor(0x0026E6));
        peintre->fillRect(coeur, lueur);
    } else {
        QLinearGradient gris(0, coeur.top(), 0, coeur.bottom());
        gris.setColorAt(0, QColor(0xE3E8F1));
        gris.setColorAt(1, QColor(0xCBD3E0));
        peintre->fillRect(coeur, gris);
    }
    const QRectF eclat(coeur.left() + 5, coeur.top() + 2, w - 10, 0.46 * h);
    QLinearGradient brillance(0, eclat.top(), 0, eclat.bottom());
    QColor blanc(Qt::white);
    blanc.setAlphaF(m_allume ? 0.45f : 0.6f);
    brillance.setColorAt(0, blanc);
    blanc.setAlphaF(0);
    brillance.setColorAt(1, blanc);
    if (eclat.width() > 0)
        peintre->fillPath(capsule(eclat), brillance);
    peintre->restore();
}
