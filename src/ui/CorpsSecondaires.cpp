#include "ui/CorpsSecondaires.h"

#include "ui/Couleurs.h"

QColor CorpsEnvoiVerre::couleurBase() const
{
    return couleurRvb(m_allume ? 0x3D7BFF : 0xC4CCDA);
}

QColor CorpsEnvoiVerre::couleurBord() const
{
    return couleurRvb(0xFFFFFF, m_allume ? 0.6 : 0.75);
}

QColor CorpsEnvoiVerre::couleurOmbre1() const
{
    return m_allume ? couleurRvb(0x0033FF, 0.5) : couleurTransparente();
}

QColor CorpsEnvoiVerre::couleurOmbre2() const
{
    return m_allume ? couleurRvb(0x1E7BFF, 0.45) : couleurTransparente();
}

qreal CorpsEnvoiVerre::echelle() const
{
    if (m_reduire)
        return 1;
    if (m_appuye)
        return 0.96;
    return chaudEnvoi() ? 1.03 : 1;
}

qreal CorpsSecondaire::opacite() const
{
    if (!m_actif)
        return 0.45;
    return m_appuye ? opaciteAppuye() : 1;
}

QColor CorpsDiscret::couleurTexte() const
{
    return couleurRvb(chaud() ? couleurs::texte : couleurs::texte2);
}

QColor CorpsDiscret::couleurFond() const
{
    return chaud() ? couleurRvb(couleurs::survol) : couleurTransparente();
}

QColor CorpsIcone::couleurTexte() const
{
    return couleurRvb(chaud() ? couleurs::texte : couleurs::texte2);
}

QColor CorpsIcone::couleurFond() const
{
    return couleurRvb(chaud() ? couleurs::survol : couleurs::fondDoux);
}

QColor CorpsLien::couleurTexte() const
{
    return couleurRvb(chaud() ? couleurs::accentFonce : couleurs::accent);
}

QColor CorpsRouge::couleurTexte() const
{
    return chaud() ? QColor(Qt::white) : couleurRvb(couleurs::rougeTexte);
}

QColor CorpsRouge::couleurFond() const
{
    return couleurRvb(chaud() ? couleurs::rouge : couleurs::fondRouge);
}
