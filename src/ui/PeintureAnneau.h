#pragma once

// The ring of a score: a full track and, over it, an arc from the top growing
// clockwise to the fraction `fraction` of a turn, with round ends.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class PeintureAnneau : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fraction MEMBER m_fraction NOTIFY changee)
    Q_PROPERTY(qreal epaisseur MEMBER m_epaisseur NOTIFY changee)
    Q_PROPERTY(QColor couleurPiste MEMBER m_piste NOTIFY changee)
    Q_PROPERTY(QColor couleurArc MEMBER m_arc NOTIFY changee)

public:
    explicit PeintureAnneau(QQuickItem *parent = nullptr);
    void paint(QPainter *peintre) override;

Q_SIGNALS:
    void changee();

private:
    qreal m_fraction = 0;
    qreal m_epaisseur = 4;
    QColor m_piste;
    QColor m_arc;
};
