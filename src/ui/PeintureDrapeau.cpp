#include "ui/PeintureDrapeau.h"

#include <QPainter>
#include <QPainterPath>

PeintureDrapeau::PeintureDrapeau(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PeintureDrapeau::changee, this, [this] { update(); });
}

void PeintureDrapeau::dessiner(QPainter *peintre, const QString &langue, qreal taille)
{
    const QRectF disque(2, 2, taille, taille);
    peintre->save();
    peintre->setRenderHint(QPainter::Antialiasing);

    // The outer ring: 2 points of white just outside the circle.
    peintre->setPen(Qt::NoPen);
    peintre->setBrush(Qt::white);
    peintre->drawEllipse(disque.adjusted(-2, -2, 2, 2));

    QPainterPath cercle;
    cercle.addEllipse(disque);
    peintre->setClipPath(cercle);
    peintre->translate(disque.topLeft());
    const qreal w = taille;
    if (langue == QLatin1String("en")) {
        peintre->fillRect(QRectF(0, 0, w, w), QColor(0x0A2DBF));
        const auto croix = [&](QColor couleur, qreal epaisseur) {
            peintre->setPen(QPen(couleur, epaisseur * w, Qt::SolidLine, Qt::FlatCap));
            peintre->drawLine(QPointF(w / 2, 0), QPointF(w / 2, w));
            peintre->drawLine(QPointF(0, w / 2), QPointF(w, w / 2));
        };
        // The diagonals in white then red, under the cross in white then red.
        QPen blanc(Qt::white, 0.2 * w, Qt::SolidLine, Qt::FlatCap);
        peintre->setPen(blanc);
        peintre->drawLine(QPointF(0, 0), QPointF(w, w));
        peintre->drawLine(QPointF(w, 0), QPointF(0, w));
        QPen rouge(QColor(0xFF1E3C), 0.07 * w, Qt::SolidLine, Qt::FlatCap);
        peintre->setPen(rouge);
        peintre->drawLine(QPointF(0, 0), QPointF(w, w));
        peintre->drawLine(QPointF(w, 0), QPointF(0, w));
        croix(Qt::white, 0.32);
        croix(QColor(0xFF1E3C), 0.18);
    } else {
        peintre->fillRect(QRectF(0, 0, w / 3, w), QColor(0x0035FF));
        peintre->fillRect(QRectF(w / 3, 0, w / 3, w), Qt::white);
        peintre->fillRect(QRectF(2 * w / 3, 0, w - 2 * w / 3, w), QColor(0xFF2A2A));
    }
    QRadialGradient reflet(QPointF(w / 2, 0), 0.62 * w);
    QColor b(Qt::white);
    b.setAlphaF(0.55f);
    reflet.setColorAt(0, b);
    b.setAlphaF(0);
    reflet.setColorAt(1, b);
    peintre->fillRect(QRectF(0, 0, w, w), reflet);
    b.setAlphaF(0.55f);
    peintre->setPen(QPen(b, 1.2));
    peintre->setBrush(Qt::NoBrush);
    peintre->drawEllipse(QRectF(0.6, 0.6, w - 1.2, w - 1.2));
    peintre->restore();
}

void PeintureDrapeau::paint(QPainter *peintre)
{
    const qreal taille = std::min(width(), height()) - 4;
    if (taille > 0)
        dessiner(peintre, m_langue, taille);
}
