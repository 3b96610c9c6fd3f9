#include "ui/Icone.h"

#include "ui/CheminSvg.h"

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

QPainterPath svg(const char *donnees)
{
    return cheminSvg(QString::fromLatin1(donnees));
}

QPainterPath unir(std::initializer_list<QPainterPath> parties)
{
    QPainterPath p;
    for (const QPainterPath &partie : parties)
        p.addPath(partie);
    return p;
}

/// The symbols of the login gate and of the account deletion sheet.
void ajouterSymbolesPorte(QHash<QString, Forme> &t)
{
    const QPainterPath enveloppe = svg("M4.5 5.5h15a1.5 1.5 0 0 1 1.5 1.5v10a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 17V7"
                                       "a1.5 1.5 0 0 1 1.5-1.5zM3.5 6.5l8.5 6.5 8.5-6.5");
    t.insert("envelope", {enveloppe, {}, {}, {}});
    t.insert("envelope.open", {svg("M3 10l9-6.5 9 6.5v8.5a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 18.5zM3.5 10.5l8.5 6 8.5-6"),
                               {}, {}, {}});
    const QPainterPath cadenas = svg("M6.5 10.5h11a1.5 1.5 0 0 1 1.5 1.5v7a1.5 1.5 0 0 1-1.5 1.5h-11A1.5 1.5 0 0 1 5 19v-7"
                                     "a1.5 1.5 0 0 1 1.5-1.5zM8 10.5V7.5a4 4 0 0 1 8 0v3");
    t.insert("lock", {cadenas, {}, {}, {}});
    t.insert("lock.shield", {unir({svg("M12 2.8l7.5 2.8v5.7c0 4.6-3.2 7.9-7.5 9.4-4.3-1.5-7.5-4.8-7.5-9.4V5.6z"),
                                   svg("M9.3 11.5h5.4v4.3H9.3zM10.3 11.5V10a1.7 1.7 0 0 1 3.4 0v1.5")}),
                             {}, {}, {}});
    t.insert("number", {svg("M9.5 4l-2 16M16.5 4l-2 16M4.5 9h16M3.5 15h16"), {}, {}, {}});
    t.insert("building.2", {svg("M4 20.5V5.5l8-2.5v17.5M12 8.5l8 2.5v9.5M2.5 20.5h19M7 8h2M7 11.5h2M7 15h2M15 13h2M15 16.5h2"),
                            {}, {}, {}});
    const QPainterPath deux = unir({cercle({9, 8}, 3.2), svg("M3 19.5a6 6 0 0 1 12 0"), cercle({16.5, 9}, 2.5),
                                    svg("M16.5 14a4.8 4.8 0 0 1 5 5")});
    t.insert("person.2", {deux, {}, {}, {}});
    t.insert("person.2.slash", {unir({deux, svg("M3.5 3.5l17 17")}), {}, {}, {}});
    t.insert("arrow.up.doc", {svg("M6.5 3h7.5l4.5 4.5v12a1.5 1.5 0 0 1-1.5 1.5h-10.5A1.5 1.5 0 0 1 5 19.5v-15A1.5 1.5 0 0 1 6.5 3z"
                                  "M14 3v4.5h4.5M12 17.5v-7M9 13.5l3-3 3 3"),
                              {}, {}, {}});
    t.insert("checkmark.circle", {unir({cercle({12, 12}, 9), ligne({{8, 12.3}, {10.8, 15}, {16, 9.2}})}), {}, {}, {}});
    t.insert("clock.arrow.circlepath", {svg("M4.2 12.8A8 8 0 1 0 6.2 6.5M3.5 4.5v3.5H7M12 8v4.5l3 2"), {}, {}, {}});
    t.insert("target", {unir({cercle({12, 12}, 9), cercle({12, 12}, 5)}), cercle({12, 12}, 1.6), {}, {}});
    t.insert("bolt", {{}, svg("M13.5 2.5L5 13.5h6l-1.5 8 8.5-11h-6z"), {}, {}});
    t.insert("star", {svg("M12 3.2l2.6 5.5 6 .7-4.4 4.1 1.2 5.9L12 16.5l-5.4 2.9 1.2-5.9-4.4-4.1 6-.7z"), {}, {}, {}});
    t.insert("arrow.up.forward.app", {svg("M10.5 4.5H6A1.5 1.5 0 0 0 4.5 6v12A1.5 1.5 0 0 0 6 19.5h12a1.5 1.5 0 0 0 1.5-1.5v-4.5"
                                          "M12 12l8-8M14.5 4H20v5.5"),
                                      {}, {}, {}});
    t.insert("arrow.clockwise", {svg("M19.5 12a7.5 7.5 0 1 1-2.2-5.3M19.5 4v4.5H15"), {}, {}, {}});
    t.insert("arrow.up.circle", {unir({cercle({12, 12}, 9), svg("M12 16.5v-9M8 11.5l4-4 4 4")}), {}, {}, {}});
    t.insert("text.bubble", {svg("M5 4.5h14A1.5 1.5 0 0 1 20.5 6v9a1.5 1.5 0 0 1-1.5 1.5h-8l-4.5 3.5v-3.5H5A1.5 1.5 0 0 1 3.5 15V6"
                                 "A1.5 1.5 0 0 1 5 4.5zM7.5 9h9M7.5 12h6"),
                             {}, {}, {}});
    t.insert("person.text.rectangle", {unir({svg("M4.5 5h15a1.5 1.5 0 0 1 1.5 1.5v11a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 17.5v-11"
                                                 "A1.5 1.5 0 0 1 4.5 5zM13 10h5M13 13.5h4M6 16a2.5 2.5 0 0 1 5 0"),
                                             cercle({8.5, 10.5}, 1.8)}),
                                       {}, {}, {}});
    t.insert("record.circle", {cercle({12, 12}, 9), cercle({12, 12}, 4.5), {}, {}});
    t.insert("person.crop.circle.badge.plus",
             {unir({svg("M19 12.5A8 8 0 1 1 11.5 4"), cercle({11, 10}, 3), svg("M5.8 17.8a6.5 6.5 0 0 1 10.4 0"),
                    svg("M19 3v6M16 6h6")}),
              {}, {}, {}});
    t.insert("plus.square.on.square", {svg("M8.5 8.5h10a1.5 1.5 0 0 1 1.5 1.5v10a1.5 1.5 0 0 1-1.5 1.5h-10A1.5 1.5 0 0 1 7 20V10"
                                           "a1.5 1.5 0 0 1 1.5-1.5zM4 15.5V5.5A1.5 1.5 0 0 1 5.5 4h10M13.5 12v6M10.5 15h6"),
                                       {}, {}, {}});
    t.insert("trash", {svg("M4 6.5h16M9.5 6.5V4.5h5v2M6 6.5l1 13a1.5 1.5 0 0 0 1.5 1.4h7a1.5 1.5 0 0 0 1.5-1.4l1-13M10 10.5v6.5M14 10.5v6.5"),
                       {}, {}, {}});
}

/// The symbols of the sidebar and the window shell: pages, call, profile.
void ajouterSymbolesCoque(QHash<QString, Forme> &t)
{
    t.insert("sun.max", {unir({cercle({12, 12}, 4),
                               svg("M12 2.5v2M12 19.5v2M2.5 12h2M19.5 12h2M5.3 5.3l1.4 1.4M17.3 17.3l1.4 1.4"
                                   "M5.3 18.7l1.4-1.4M17.3 6.7l1.4-1.4")}),
                         {}, {}, {}});
    t.insert("calendar", {svg("M6 5h12a2.5 2.5 0 0 1 2.5 2.5v11A2.5 2.5 0 0 1 18 21H6a2.5 2.5 0 0 1-2.5-2.5v-11"
                              "A2.5 2.5 0 0 1 6 5zM3.5 10h17M8 3v4M16 3v4"),
                          {}, {}, {}});
    t.insert("rectangle.split.3x1", {svg("M5.5 4.5h13a2.5 2.5 0 0 1 2.5 2.5v10a2.5 2.5 0 0 1-2.5 2.5h-13"
                                         "A2.5 2.5 0 0 1 3 17V7a2.5 2.5 0 0 1 2.5-2.5zM9 4.5v15M15 4.5v15"),
                                     {}, {}, {}});
    const QPainterPath telephone = svg("M7 3.5h2.4l1.5 4.3-2 1.5c1 2.3 3.4 4.7 5.8 5.8l1.5-2 4.3 1.5V17"
                                       "c0 1.9-1.6 3.5-3.5 3.4C10.3 19.9 4.1 13.7 3.6 7c-.1-1.9 1.5-3.5 3.4-3.5z");
    t.insert("phone", {telephone, {}, {}, {}});
    t.insert("phone.fill", {{}, telephone, {}, {}});
    t.insert("arrow.uturn.forward", {svg("M20 9.5H9.5a5 5 0 0 0 0 10H13M15.5 5l4.5 4.5-4.5 4.5"), {}, {}, {}});
    t.insert("chart.line.uptrend.xyaxis", {svg("M3.5 3.5v17h17M7.5 15l4-4 3 3 5.5-5.5M16 8.5h4v4"), {}, {}, {}});
    t.insert("chart.bar.xaxis", {svg("M3.5 20.5h17M6.5 16.5v-5M10.5 16.5V6M14.5 16.5v-8M18.5 16.5v-3"), {}, {}, {}});
    t.insert("circle.hexagongrid",
             {unir({cercle({12, 12}, 1.9), cercle({12, 5.5}, 1.9), cercle({12, 18.5}, 1.9), cercle({6.4, 8.75}, 1.9),
                    cercle({17.6, 8.75}, 1.9), cercle({6.4, 15.25}, 1.9), cercle({17.6, 15.25}, 1.9)}),
              {}, {}, {}});
    t.insert("person.3", {unir({cercle({12, 8}, 3.2), svg("M6.5 19.5a5.5 5.5 0 0 1 11 0"), cercle({5, 10}, 2.2),
                                cercle({19, 10}, 2.2), svg("M1.8 18.5a3.6 3.6 0 0 1 4.4-3.5"),
                                svg("M22.2 18.5a3.6 3.6 0 0 0-4.4-3.5")}),
                          {}, {}, {}});
    t.insert("slider.horizontal.3",
             {unir({svg("M3.5 6h8.5M16 6h4.5M3.5 12h3M10.5 12h10M3.5 18h10.5M18 18h2.5"), cercle({14, 6}, 2),
                    cercle({8.5, 12}, 2), cercle({16, 18}, 2)}),
              {}, {}, {}});
    t.insert("shield.lefthalf.filled",
             {svg("M12 3l8 3v6c0 4.8-3.4 8-8 9-4.6-1-8-4.2-8-9V6z"), svg("M12 3L4 6v6c0 4.8 3.4 8 8 9z"), {}, {}});
    t.insert("square.stack.3d.up",
             {svg("M12 3.5l8.5 4.2-8.5 4.3-8.5-4.3zM3.5 12l8.5 4.3 8.5-4.3M3.5 16.3l8.5 4.2 8.5-4.2"), {}, {}, {}});
    t.insert("gearshape", {unir({cercle({12, 12}, 3), cercle({12, 12}, 6.5),
                                 svg("M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1"
                                     "M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1")}),
                           {}, {}, {}});
    t.insert("chevron.up.chevron.down", {svg("M8 9.5l4-4 4 4M8 14.5l4 4 4-4"), {}, {}, {}});
    t.insert("person.fill", {{}, unir({cercle({12, 8}, 4), svg("M4 20.5a8 7 0 0 1 16 0z")}), {}, {}});
    const QPainterPath fleche = svg("M12 7.5v9M8 12.5l4 4 4-4");
    t.insert("arrow.down.circle", {unir({cercle({12, 12}, 9), fleche}), {}, {}, {}});
    t.insert("arrow.down.circle.fill", {{}, cercle({12, 12}, 10), fleche, {}});
}

/// The symbols of the form controls and of the shared rows and cards.
void ajouterSymbolesComposants(QHash<QString, Forme> &t)
{
    QPainterPath croix = ligne({{8.5, 8.5}, {15.5, 15.5}});
    croix.addPath(ligne({{15.5, 8.5}, {8.5, 15.5}}));
    t.insert("xmark.circle.fill", {{}, cercle({12, 12}, 10), croix, {}});
    QPainterPath question = svg("M9.2 9.4a2.9 2.9 0 1 1 4.2 2.6c-.9.5-1.4 1.1-1.4 2.1v.6");
    t.insert("questionmark.circle", {unir({cercle({12, 12}, 9), question}), cercle({12, 17.3}, 1.1), {}, {}});
    t.insert("exclamationmark.circle",
             {unir({cercle({12, 12}, 9), ligne({{12, 7.5}, {12, 13}})}), cercle({12, 16.5}, 1.1), {}, {}});
    QPainterPath triangle = svg("M10.3 4.2a2 2 0 0 1 3.4 0l7.6 13.3a2 2 0 0 1-1.7 3H4.4a2 2 0 0 1-1.7-3z");
    t.insert("exclamationmark.triangle",
             {unir({triangle, ligne({{12, 9}, {12, 13.5}})}), cercle({12, 17}, 1.1), {}, {}});
    QPainterPath camera;
    camera.addRoundedRect(QRectF(2.5, 6.5, 13, 11), 2.5, 2.5);
    camera.addPath(svg("M15.5 10.5l6-3.5v10l-6-3.5"));
    t.insert("video", {camera, {}, {}, {}});
    QPainterPath inconnu = cercle({12, 12}, 9.5);
    inconnu.addPath(svg("M9.6 9.6a2.5 2.5 0 1 1 3.6 2.2c-.8.4-1.2.9-1.2 1.8v.5"));
    t.insert("person.crop.circle.badge.questionmark", {inconnu, cercle({12, 17}, 1.1), {}, {}});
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
        ajouterSymbolesCoque(t);
        ajouterSymbolesComposants(t);
        ajouterSymbolesPorte(t);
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
