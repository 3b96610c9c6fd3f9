#pragma once

// The glass fill of `StyleVerre`, painted over the button's inner rectangle and
// clipped to a capsule: a radial blue or green base (a soft white-to-blue-grey
// for the neutral tone), the highlight that follows the pointer, the sheen
// along the top and, while the button's task runs, a band of light sweeping
// across it every 1.8 s in step with every other running button.

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class PeintureVerre : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int genre MEMBER m_genre NOTIFY changee)
    Q_PROPERTY(bool enCours MEMBER m_enCours NOTIFY changee)
    /// Under the pointer and enabled.
    Q_PROPERTY(bool survole MEMBER m_survole NOTIFY changee)
    /// The pointer, in this item's coordinates.
    Q_PROPERTY(QPointF pointeur MEMBER m_pointeur NOTIFY changee)
    Q_PROPERTY(bool reduire MEMBER m_reduire NOTIFY changee)
    /// The shimmer shows (a running blue or green button, motion not reduced).
    Q_PROPERTY(bool scintille READ scintille NOTIFY changee)

public:
    explicit PeintureVerre(QQuickItem *parent = nullptr);
    void paint(QPainter *peintre) override;

    bool scintille() const;
    /// Horizontal shift of the shimmer band from the centre, in widths, at `secondes`.
    static qreal positionReflet(double secondes);
    /// The colours of the radial base, from its centre outwards.
    static QList<QColor> couleursBase(int genre, bool enCours);

Q_SIGNALS:
    void changee();

private:
    void suivreImages();

    int m_genre = 0;
    bool m_enCours = false;
    bool m_survole = false;
    QPointF m_pointeur;
    bool m_reduire = false;
    QMetaObject::Connection m_images;
};
