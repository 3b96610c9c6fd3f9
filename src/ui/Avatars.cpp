#include "ui/Avatars.h"

#include "ui/Couleurs.h"
#include "texts/Formateurs.h"

namespace {
struct Paire
{
    quint32 fond, encre;
};
constexpr Paire paletteAvatars[9] = {
    {0xEEF3FF, 0x2B45B5}, {0xE9F7F0, 0x0B6E4C}, {0xE8F4FD, 0x1F5F8F},
    {0xF6EEF6, 0x8A3A7A}, {0xF1EEFD, 0x5B3BB0}, {0xE6F5FA, 0x1D6577},
    {0xEEF0FB, 0x3F4A9E}, {0xEAF6F4, 0x24695F}, {0xF0F2F6, 0x4A5163},
};
} // namespace

QString ModeleAvatar::nomPropre() const
{
    qsizetype debut = 0;
    qsizetype fin = m_nom.size();
    const auto blanc = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (debut < fin && blanc(m_nom[debut]))
        ++debut;
    while (fin > debut && blanc(m_nom[fin - 1]))
        --fin;
    return m_nom.mid(debut, fin - debut);
}

QString ModeleAvatar::initiales() const
{
    return calculerInitiales(nomPropre());
}

int ModeleAvatar::indexCouleur() const
{
    return int(hachageNom(nomPropre().toLower()) % 9u);
}

QColor ModeleAvatar::couleurFond() const
{
    return initiales().isEmpty() ? couleurRvb(couleurs::fondDoux)
                                 : couleurRvb(paletteAvatars[indexCouleur()].fond);
}

QColor ModeleAvatar::couleurEncre() const
{
    return initiales().isEmpty() ? couleurRvb(couleurs::indice)
                                 : couleurRvb(paletteAvatars[indexCouleur()].encre);
}

qreal ModeleAvatar::retraitSquelette(int i, int lignes)
{
    if (i == lignes - 1)
        return 90;
    return i % 2 == 0 ? 0 : 28;
}
