#pragma once

// The one symbol set of the application (check mark, chevrons, arrows, star,
// person, globe, the filled status marks of the toasts, the pages of the
// sidebar, phone, gear...), drawn from our own vector shapes under the names
// the views use. A name without a shape draws a small ring, so a view never
// shows a hole.

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class Icone : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nom READ nom WRITE setNom NOTIFY changee)
    Q_PROPERTY(QColor couleur READ couleur WRITE setCouleur NOTIFY changee)
    /// Size of the symbol in points (its square side).
    Q_PROPERTY(qreal taille READ taille WRITE setTaille NOTIFY changee)
    /// Weight of the strokes, on the scale of font weights (400 regular, 600 semibold).
    Q_PROPERTY(int poids READ poids WRITE setPoids NOTIFY changee)

public:
    explicit Icone(QQuickItem *parent = nullptr);
    void paint(QPainter *peintre) override;

    /// Whether `nom` has a shape of its own.
    static bool connue(const QString &nom);

    QString nom() const { return m_nom; }
    void setNom(const QString &n);
    QColor couleur() const { return m_couleur; }
    void setCouleur(const QColor &c);
    qreal taille() const { return m_taille; }
    void setTaille(qreal t);
    int poids() const { return m_poids; }
    void setPoids(int p);

Q_SIGNALS:
    void changee();

private:
    QString m_nom;
    QColor m_couleur = Qt::black;
    qreal m_taille = 13;
    int m_poids = 600;
};
