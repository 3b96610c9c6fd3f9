#include "ui/Icone.h"

#include <QHash>
#include <QPainter>

#include <functional>

namespace {

// Every shape is drawn in a 24 x 24 box.
struct Forme
{
    QPainterPath traits;  ///< stroked in the symbol's colour
    QPainterPath plein;   ///< filled in the symbol's colour
    QPainterPath creux;   ///< stroked as a cut-out (the mark inside a filled symbol)
    QPainterPath trous;   ///< filled as a cut-out
};

QPainterPath ligne(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    bool premier = true;
    for (const QPointF &pt : points) {
        if (premier)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        premier = false;
    }
    return p;
}

QPainterPath etoile(QPointF c, qreal r)
{
    // A four-pointed star with concave sides.
    const qreal k = r * 0.18;
    QPainterPath p;
    p.moveTo(c.x(), c.y() - r);
    p.cubicTo(c.x() + k * 0.4, c.y() - k * 1.5, c.x() + k * 1.5, c.y() - k * 0.4, c.x() + r, c.y());
    p.cubicTo(c.x() + k * 1.5, c.y() + k * 0.4, c.x() + k * 0.4, c.y() + k * 1.5, c.x(), c.y() + r);
    p.cubicTo(c.x() - k * 0.4, c.y() + k * 1.5, c.x() - k * 1.5, c.y() + k * 0.4, c.x() - r, c.y());
    p.cubicTo(c.x() - k * 1.5, c.y() - k * 0.4, c.x() - k * 0.4, c.y() - k * 1.5, c.x(), c.y() - r);
    p.closeSubpath();
    return p;
}

QPainterPath cercle(QPointF c, qreal r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

const QHash<QString, Forme> &formes()
{
    static const QHash<QString, Forme> table = [] {
        QHash<QString, Forme> t;
        t.insert("checkmark", {ligne({{5, 12.5}, {10, 17.5}, {19, 7}}), {}, {}, {}});
        t.insert("chevron.down", {ligne({{6, 9}, {12, 15}, {18, 9}}), {}, {}, {}});
        t.insert("chevron.up", {ligne({{6, 15}, {12, 9}, {18, 15}}), {}, {}, {}});
        t.insert("chevron.left", {ligne({{15, 5}, {8, 12}, {15, 19}}), {}, {}, {}});
        t.insert("chevron.right", {ligne({{9, 5}, {16, 12}, {9, 19}}), {}, {}, {}});
        QPainterPath droite = ligne({{4, 12}, {20, 12}});
        droite.addPath(ligne({{14, 6}, {20, 12}, {14, 18}}));
        t.insert("arrow.right", {droite, {}, {}, {}});
        QPainterPath haut = ligne({{12, 20}, {12, 4}});
        haut.addPath(ligne({{6, 10}, {12, 4}, {18, 10}}));
        t.insert("arrow.up", {haut, {}, {}, {}});
        QPainterPath croix = ligne({{6, 6}, {18, 18}});
        croix.addPath(ligne({{18, 6}, {6, 18}}));
        t.insert("xmark", {croix, {}, {}, {}});
        QPainterPath plus = ligne({{12, 5}, {12, 19}});
        plus.addPath(ligne({{5, 12}, {19, 12}}));
        t.insert("plus", {plus, {}, {}, {}});
        t.insert("sparkle", {{}, etoile({12, 12}, 10), {}, {}});
        QPainterPath etincelles = etoile({10, 13}, 8.5);
        etincelles.addPath(etoile({19, 5}, 4));
        t.insert("sparkles", {{}, etincelles, {}, {}});
        QPainterPath personne = cercle({12, 8}, 4);
        QPainterPath corps;
        corps.moveTo(4.5, 20.5);
        corps.cubicTo(5.5, 16, 8.5, 14, 12, 14);
        corps.cubicTo(15.5, 14, 18.5, 16, 19.5, 20.5);
        personne.addPath(corps);
        t.insert("person", {personne, {}, {}, {}});
        QPainterPath globe = cercle({12, 12}, 9);
        globe.addEllipse(QPointF(12, 12), 4, 9);
        globe.addPath(ligne({{3, 12}, {21, 12}}));
        QPainterPath paralleles;
        paralleles.moveTo(4.5, 7.5);
        paralleles.quadTo(12, 9.5, 19.5, 7.5);
        paralleles.moveTo(4.5, 16.5);
        paralleles.quadTo(12, 14.5, 19.5, 16.5);
        globe.addPath(paralleles);
        t.insert("globe", {globe, {}, {}, {}});
        t.insert("checkmark.circle.fill",
                 {{}, cercle({12, 12}, 10), ligne({{7.5, 12.3}, {10.6, 15.4}, {16.5, 9}}), {}});
        QPainterPath triangle;
        triangle.moveTo(10.3, 3.6);
        triangle.quadTo(12, 1.2, 13.7, 3.6);
        triangle.lineTo(21.6, 17.6);
        triangle.quadTo(22.8, 20.5, 19.8, 20.5);
        triangle.lineTo(4.2, 20.5);
        triangle.quadTo(1.2, 20.5, 2.4, 17.6);
        triangle.closeSubpath();
        t.insert("exclamationmark.triangle.fill",
                 {{}, triangle, ligne({{12, 8.5}, {12, 13}}), cercle({12, 16.8}, 1.25)});
        t.insert("info.circle.fill",
                 {{}, cercle({12, 12}, 10), ligne({{12, 11}, {12, 16.5}}), cercle({12, 7.6}, 1.25)});
        QPainterPath micro;
        micro.addRoundedRect(QRectF(9, 3, 6, 11), 3, 3);
        QPainterPath pied;
        pied.moveTo(6, 11);
        pied.cubicTo(6, 19, 18, 19, 18, 11);
        pied.moveTo(12, 17);
        pied.lineTo(12, 21);
        micro.addPath(pied);
        t.insert("mic", {micro, {}, {}, {}});
        QPainterPath loupe = cercle({10.5, 10.5}, 6.5);
        loupe.addPath(ligne({{15.5, 15.5}, {20, 20}}));
        t.insert("magnifyingglass", {loupe, {}, {}, {}});
        QPainterPath trombone;
        trombone.moveTo(16.5, 7);
        trombone.lineTo(16.5, 16);
        trombone.cubicTo(16.5, 21.5, 7.5, 21.5, 7.5, 16);
        trombone.lineTo(7.5, 6.5);
        trombone.cubicTo(7.5, 2.5, 13.5, 2.5, 13.5, 6.5);
        trombone.lineTo(13.5, 15.5);
        trombone.cubicTo(13.5, 17.5, 10.5, 17.5, 10.5, 15.5);
        trombone.lineTo(10.5, 8);
        t.insert("paperclip", {trombone, {}, {}, {}});
        return t;
    }();
    return table;
}

} // namespace

Icone::Icone(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(m_taille, m_taille);
}

bool Icone::connue(const QString &nom)
{
    return formes().contains(nom);
}

void Icone::setNom(const QString &n)
{
    if (n == m_nom)
        return;
    m_nom = n;
    Q_EMIT changee();
    update();
}

void Icone::setCouleur(const QColor &c)
{
    if (c == m_couleur)
        return;
    m_couleur = c;
    Q_EMIT changee();
    update();
}

void Icone::setTaille(qreal t)
{
    if (qFuzzyCompare(t, m_taille))
        return;
    m_taille = t;
    setImplicitSize(t, t);
    Q_EMIT changee();
    update();
}

void Icone::setPoids(int p)
{
    if (p == m_poids)
        return;
    m_poids = p;
    Q_EMIT changee();
    update();
}

void Icone::paint(QPainter *peintre)
{
    const qreal cote = std::min(width(), height());
    if (cote <= 0)
        return;
    peintre->setRenderHint(QPainter::Antialiasing);
    peintre->translate((width() - cote) / 2, (height() - cote) / 2);
    peintre->scale(cote / 24, cote / 24);
    const qreal trait = 1.5 + std::clamp(m_poids - 400, -300, 500) / 100.0 * 0.25;
    QPen stylo(m_couleur, trait, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    const auto it = formes().constFind(m_nom);
    if (it == formes().constEnd()) {
        peintre->setPen(stylo);
        peintre->drawEllipse(QPointF(12, 12), 5, 5);
        return;
    }
    const Forme &f = *it;
    if (!f.plein.isEmpty())
        peintre->fillPath(f.plein, m_couleur);
    if (!f.traits.isEmpty())
        peintre->strokePath(f.traits, stylo);
    if (!f.creux.isEmpty() || !f.trous.isEmpty()) {
        peintre->setCompositionMode(QPainter::CompositionMode_Clear);
        QPen creux = stylo;
        creux.setWidthF(std::max(trait, 2.2));
        peintre->strokePath(f.creux, creux);
        peintre->fillPath(f.trous, Qt::black);
    }
}
