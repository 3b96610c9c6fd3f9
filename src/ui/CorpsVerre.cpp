#include "ui/CorpsVerre.h"

#include "ui/Couleurs.h"

qreal CorpsVerre::hauteur() const
{
    if (m_grand)
        return 44;
    return m_petit ? 30 : 36;
}

qreal CorpsVerre::margeCote() const
{
    if (m_rond)
        return 0;
    if (m_grand)
        return 22;
    return m_petit ? 13 : 17;
}

QColor CorpsVerre::couleurTexte() const
{
    return m_genre == GenreVerre::Neutre ? couleurRvb(couleurs::texte) : QColor(Qt::white);
}

QColor CorpsVerre::couleurBord() const
{
    if (m_genre != GenreVerre::Neutre)
        return couleurRvb(0xFFFFFF, 0.28);
    return chaud() ? couleurRvb(couleurs::filetAccent) : couleurRvb(0xD6E1FF);
}

QColor CorpsVerre::couleurOmbre() const
{
    if (!m_actif)
        return couleurTransparente();
    switch (m_genre) {
    case GenreVerre::Neutre: return couleurRvb(0x0A143C, 0.07);
    case GenreVerre::Vert: return couleurRvb(couleurs::vert, 0.32);
    default: return couleurRvb(couleurs::accent, m_enCours ? 0.22 : 0.3);
    }
}

qreal CorpsVerre::rayonOmbre() const
{
    if (chaud())
        return m_grand ? 10 : 7;
    return m_grand ? 7 : 5;
}

qreal CorpsVerre::opacite() const
{
    if (!m_actif)
        return 0.5;
    return m_appuye ? 0.9 : 1;
}
