#include "ui/CadrePage.h"

#include <algorithm>

qreal CadrePage::margeHaut() const
{
    if (m_dansConteneur)
        return 0;
    return m_integree ? 18 : 36;
}

qreal CadrePage::margeBas() const
{
    if (m_dansConteneur)
        return 0;
    return m_defilement && m_bulleAide ? 82 : 40;
}

qreal CadrePage::largeurRegion() const
{
    return std::min(m_disponible, std::max(m_largeurMax, m_conteneur));
}

qreal CadrePage::xColonne() const
{
    // The region as wide as the container is centred; the column sits at its
    // leading edge.
    return m_dansConteneur ? 0 : std::max(0.0, (m_disponible - largeurRegion()) / 2);
}

qreal CadrePage::largeurColonne() const
{
    return std::max(0.0, std::min({m_largeurMax, largeurRegion(), m_disponible}));
}
