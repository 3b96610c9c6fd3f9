#include "ui/TeinteEtape.h"

#include "ui/Couleurs.h"
#include "ui/Theme.h"

#include <algorithm>
#include <cmath>

namespace {
QString hex(quint32 rvb)
{
    return QStringLiteral("#%1").arg(rvb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QColor TeinteEtape::encre() const { return couleurRvb(m_encre); }
QColor TeinteEtape::vif() const { return couleurRvb(m_vif); }
QColor TeinteEtape::fond() const { return couleurRvb(m_fond); }
QString TeinteEtape::hexEncre() const { return hex(m_encre); }
QString TeinteEtape::hexFond() const { return hex(m_fond); }

quint32 TeinteEtape::nuance(int position, int nombre) const
{
    const double t = nombre < 2 ? 0.5 : double(std::clamp(position, 0, nombre - 1)) / (nombre - 1);
    quint32 r = 0;
    for (int decalage : {16, 8, 0}) {
        const double v = (m_vif >> decalage) & 0xFF;
        const double e = (m_encre >> decalage) & 0xFF;
        const double clair = v + (255 - v) * 0.4;
        const double canal = t <= 0.5 ? clair + (v - clair) * 2 * t
                                      : v + (e * 0.75 - v) * 2 * (t - 0.5);
        r |= quint32(std::clamp(std::round(canal), 0.0, 255.0)) << decalage;
    }
    return r;
}

QColor TeinteEtape::couleurNuance(int position, int nombre) const
{
    return couleurRvb(nuance(position, nombre));
}

QColor TeinteEtape::texteSurNuance(int position, int nombre) const
{
    return Theme::texteSurCouleur(nuance(position, nombre));
}
