#pragma once

// A soft shadow cast by a rounded shape (a card, a capsule, a circle). The item
// is laid over the shape enlarged by `marge` on every side, so that the blur
// and the offset have room; only the shadow is painted, never the shape.

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class OmbrePortee : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Colour with its opacity; a clear colour paints nothing.
    Q_PROPERTY(QColor couleur READ couleur WRITE setCouleur NOTIFY changee)
    /// Blur radius in points.
    Q_PROPERTY(qreal rayon READ rayon WRITE setRayon NOTIFY changee)
    Q_PROPERTY(qreal decalageX READ decalageX WRITE setDecalageX NOTIFY changee)
    Q_PROPERTY(qreal decalageY READ decalageY WRITE setDecalageY NOTIFY changee)
    /// Corner radius of the shape; half its height or more gives a capsule.
    Q_PROPERTY(qreal rayonCoins READ rayonCoins WRITE setRayonCoins NOTIFY changee)
    /// Room around the shape that the item must be given.
    Q_PROPERTY(qreal marge READ marge NOTIFY margeChangee)

public:
    explicit OmbrePortee(QQuickItem *parent = nullptr);
    void paint(QPainter *peintre) override;

    /// The shadow of a shape of `taille` with these settings, in an image
    /// enlarged by `marge` (for tests and for `paint`).
    static QImage dessiner(QSizeF taille, qreal rayonCoins, QColor couleur, qreal rayon,
                           QPointF decalage);
    static qreal margePour(qreal rayon, QPointF decalage);

    QColor couleur() const { return m_couleur; }
    void setCouleur(const QColor &c);
    qreal rayon() const { return m_rayon; }
    void setRayon(qreal r);
    qreal decalageX() const { return m_decalage.x(); }
    void setDecalageX(qreal x);
    qreal decalageY() const { return m_decalage.y(); }
    void setDecalageY(qreal y);
    qreal rayonCoins() const { return m_rayonCoins; }
    void setRayonCoins(qreal r);
    qreal marge() const { return margePour(m_rayon, m_decalage); }

Q_SIGNALS:
    void changee();
    void margeChangee();

private:
    void changer();

    QColor m_couleur = QColor(0, 0, 0, 0);
    qreal m_rayon = 0;
    QPointF m_decalage;
    qreal m_rayonCoins = 0;
};
