#include "ui/OmbrePortee.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

/// One pass of a box blur on the alpha bytes, along rows or columns.
void flouBoite(std::vector<float> &a, int l, int h, int r, bool lignes)
{
    if (r <= 0)
        return;
    std::vector<float> ligne(size_t(lignes ? l : h));
    const int n = lignes ? l : h;
    const int m = lignes ? h : l;
    const float inv = 1.0f / float(2 * r + 1);
    for (int j = 0; j < m; ++j) {
        const auto at = [&](int i) -> float & { return lignes ? a[size_t(j) * l + i] : a[size_t(i) * l + j]; };
        float somme = 0;
        for (int i = -r; i <= r; ++i)
            somme += (i >= 0 && i < n) ? at(i) : 0;
        for (int i = 0; i < n; ++i) {
            ligne[size_t(i)] = somme * inv;
            const int sort = i - r;
            const int entre = i + r + 1;
            somme += (entre < n ? at(entre) : 0) - (sort >= 0 ? at(sort) : 0);
        }
        for (int i = 0; i < n; ++i)
            at(i) = ligne[size_t(i)];
    }
}

} // namespace

OmbrePortee::OmbrePortee(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

qreal OmbrePortee::margePour(qreal rayon, QPointF decalage)
{
    return std::ceil(rayon * 1.5 + std::max(std::abs(decalage.x()), std::abs(decalage.y()))) + 1;
}

QImage OmbrePortee::dessiner(QSizeF taille, qreal rayonCoins, QColor couleur, qreal rayon, QPointF decalage)
{
    const qreal marge = margePour(rayon, decalage);
    const int l = int(std::ceil(taille.width() + 2 * marge));
    const int h = int(std::ceil(taille.height() + 2 * marge));
    QImage image(std::max(l, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (couleur.alpha() == 0 || taille.isEmpty())
        return image;

    QImage forme(image.size(), QImage::Format_Alpha8);
    forme.fill(0);
    {
        QPainter p(&forme);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF rect(QPointF(marge, marge) + decalage, taille);
        const qreal coins = std::min(rayonCoins, std::min(taille.width(), taille.height()) / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(rect, coins, coins);
    }
    std::vector<float> alpha(size_t(l) * h);
    for (int y = 0; y < h; ++y) {
        const uchar *ligne = forme.constScanLine(y);
        for (int x = 0; x < l; ++x)
            alpha[size_t(y) * l + x] = ligne[x];
    }
    // Three box passes approach a Gaussian of deviation half the radius.
    const qreal sigma = rayon / 2;
    const int r = int(std::lround(std::sqrt(sigma * sigma * 4 + 1) / 2));
    for (int passe = 0; passe < 3; ++passe) {
        flouBoite(alpha, l, h, r, true);
        flouBoite(alpha, l, h, r, false);
    }
    const QRgb c = couleur.rgba();
    for (int y = 0; y < h; ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < l; ++x) {
            const float a = alpha[size_t(y) * l + x] / 255.0f * float(qAlpha(c)) / 255.0f;
            ligne[x] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), int(std::lround(a * 255))));
        }
    }
    return image;
}

void OmbrePortee::paint(QPainter *peintre)
{
    const qreal m = marge();
    const QSizeF forme(width() - 2 * m, height() - 2 * m);
    if (forme.width() <= 0 || forme.height() <= 0)
        return;
    peintre->drawImage(QPointF(0, 0), dessiner(forme, m_rayonCoins, m_couleur, m_rayon, m_decalage));
}

void OmbrePortee::changer()
{
    Q_EMIT changee();
    update();
}

void OmbrePortee::setCouleur(const QColor &c)
{
    if (c != m_couleur) {
        m_couleur = c;
        changer();
    }
}

void OmbrePortee::setRayon(qreal r)
{
    if (!qFuzzyCompare(r + 1, m_rayon + 1)) {
        m_rayon = r;
        changer();
        Q_EMIT margeChangee();
    }
}

void OmbrePortee::setDecalageX(qreal x)
{
    if (!qFuzzyCompare(x + 1, m_decalage.x() + 1)) {
        m_decalage.setX(x);
        changer();
        Q_EMIT margeChangee();
    }
}

void OmbrePortee::setDecalageY(qreal y)
{
    if (!qFuzzyCompare(y + 1, m_decalage.y() + 1)) {
        m_decalage.setY(y);
        changer();
        Q_EMIT margeChangee();
    }
}

void OmbrePortee::setRayonCoins(qreal r)
{
    if (!qFuzzyCompare(r + 1, m_rayonCoins + 1)) {
        m_rayonCoins = r;
        changer();
    }
}
