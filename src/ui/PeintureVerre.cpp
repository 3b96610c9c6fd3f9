#include "ui/PeintureVerre.h"

#include "ui/CorpsVerre.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace {

/// One clock for every glass button, so that all running buttons shimmer in step.
double secondesDepuisDemarrage()
{
    static QElapsedTimer horloge = [] {
        QElapsedTimer h;
        h.start();
        return h;
    }();
    return double(horloge.nsecsElapsed()) / 1e9;
}

QPainterPath capsule(const QRectF &r)
{
    QPainterPath p;
    const qreal rayon = std::min(r.width(), r.height()) / 2;
    p.addRoundedRect(r, rayon, rayon);
    return p;
}

QColor blanc(qreal opacite)
{
    QColor c(Qt::white);
    c.setAlphaF(float(opacite));
    return c;
}

} // namespace

PeintureVerre::PeintureVerre(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PeintureVerre::changee, this, [this] {
        suivreImages();
        update();
    });
    connect(this, &QQuickItem::windowChanged, this, [this] { suivreImages(); });
}

bool PeintureVerre::scintille() const
{
    return m_enCours && !m_reduire && m_genre != GenreVerre::Neutre;
}

void PeintureVerre::suivreImages()
{
    // While it shimmers the band is redrawn at every frame of the window.
    const bool suivre = scintille() && window();
    if (suivre && !m_images) {
        m_images = connect(window(), &QQuickWindow::afterAnimating, this, [this] {
            update();
            if (window())
                window()->update();
        });
        window()->update();
    } else if (!suivre && m_images) {
        disconnect(m_images);
        m_images = {};
    }
}

qreal PeintureVerre::positionReflet(double secondes)
{
    const double t = std::fmod(std::max(0.0, secondes), 1.8);
    const double p = (0.5 - 0.5 * std::cos(M_PI * t / 1.8)) * 2.2 - 0.6;
    return p - 0.5;
}

QList<QColor> PeintureVerre::couleursBase(int genre, bool enCours)
{
    if (genre == GenreVerre::Vert)
        return {QColor(0xC2F7DF), QColor(0x4FD9A0), QColor(0x12B07A), QColor(0x0A8A5E)};
    if (enCours)
        return {QColor(0xC6F0FF), QColor(0x7DBBFF), QColor(0x3D7DFF), QColor(0x2E6BF0)};
    return {QColor(0xA8EBFF), QColor(0x47A0FF), QColor(0x0055FF), QColor(0x0038D6)};
}

void PeintureVerre::paint(QPainter *peintre)
{
    const qreal w = width();
    const qreal h = height();
    if (w <= 0 || h <= 0)
        return;
    peintre->setRenderHint(QPainter::Antialiasing);
    const QRectF tout(0, 0, w, h);
    peintre->setClipPath(capsule(tout));

    if (m_genre == GenreVerre::Neutre) {
        QLinearGradient base(0, 0, 0, h);
        base.setColorAt(0, Qt::white);
        base.setColorAt(1, QColor(0xF2F6FF));
        peintre->fillRect(tout, base);
        if (m_survole) {
            QRadialGradient lueur(m_pointeur, 60);
            QColor c(0xDCE7FF);
            c.setAlphaF(0.9f);
            lueur.setColorAt(0, c);
            c.setAlphaF(0);
            lueur.setColorAt(1, c);
            peintre->fillRect(tout, lueur);
        }
        return;
    }

    const QList<QColor> couleurs = couleursBase(m_genre, m_enCours);
    QRadialGradient base(QPointF(0.5 * w, 1.35 * h), 0.9 * std::max(w, h));
    for (int i = 0; i < couleurs.size(); ++i)
        base.setColorAt(qreal(i) / (couleurs.size() - 1), couleurs[i]);
    peintre->fillRect(tout, base);

    if (m_survole && !m_enCours) {
        QRadialGradient lueur(m_pointeur, std::max(1.6 * h, 36.0));
        lueur.setColorAt(0, blanc(0.42));
        lueur.setColorAt(1, blanc(0));
        peintre->fillRect(tout, lueur);
    }

    // The sheen: a soft white capsule along the top, faded at both ends.
    const qreal retrait = std::max(0.4 * h, 0.07 * w);
    const QRectF eclat(retrait, 2, w - 2 * retrait, 0.42 * h);
    if (eclat.width() > 1) {
        QImage calque(eclat.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        calque.fill(Qt::transparent);
        QPainter p(&calque);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF local(QPointF(0, 0), eclat.size());
        QLinearGradient vertical(0, 0, 0, local.height());
        vertical.setColorAt(0, blanc(0.34));
        vertical.setColorAt(1, blanc(0));
        p.fillPath(capsule(local), vertical);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient masque(0, 0, local.width(), 0);
        masque.setColorAt(0, blanc(0));
        masque.setColorAt(0.18, blanc(1));
        masque.setColorAt(0.82, blanc(1));
        masque.setColorAt(1, blanc(0));
        p.fillRect(local, masque);
        p.end();
        peintre->drawImage(eclat.topLeft(), calque);
    }

    if (scintille()) {
        const qreal largeur = 0.35 * w;
        peintre->save();
        peintre->translate(w / 2 + positionReflet(secondesDepuisDemarrage()) * w, h / 2);
        peintre->rotate(12);
        QLinearGradient bande(-largeur / 2, 0, largeur / 2, 0);
        bande.setColorAt(0, blanc(0));
        bande.setColorAt(0.5, blanc(0.4));
        bande.setColorAt(1, blanc(0));
        peintre->fillRect(QRectF(-largeur / 2, -h, largeur, 2 * h), bande);
        peintre->restore();
    }
}
