#pragma once

// The check mark of the design system: an open polyline of three points,
// stroked (never filled), drawn from its start up to the fraction `trace` of
// its length so that it can draw itself.

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class CocheVerre : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal trace MEMBER m_trace NOTIFY changee)
    Q_PROPERTY(QColor couleur MEMBER m_couleur NOTIFY changee)
    Q_PROPERTY(qreal epaisseur MEMBER m_epaisseur NOTIFY changee)

public:
    explicit CocheVerre(QQuickItem *parent = nullptr);
    void paint(QPainter *peintre) override;

    /// The three points of the mark in `rect`.
    static QList<QPointF> points(const QRectF &rect);
    /// The mark in `rect`, cut at `trace` (0 to 1) of its length.
    static QPainterPath chemin(const QRectF &rect, qreal trace = 1);

Q_SIGNALS:
    void changee();

private:
    qreal m_trace = 1;
    QColor m_couleur = Qt::white;
    qreal m_epaisseur = 2.2;
};
