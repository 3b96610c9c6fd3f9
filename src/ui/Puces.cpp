#include "ui/Puces.h"

#include "ui/Couleurs.h"
#include "ui/Theme.h"

std::pair<QColor, QColor> couleursTon(TonPuce ton, const QString &cleEtape, const QColor &texte,
                                      const QColor &fond)
{
    switch (ton) {
    case TonPuce::Etape: {
        const TeinteEtape t = Theme::teintePourEtape(cleEtape);
        return {t.encre(), t.fond()};
    }
    case TonPuce::Personnalise: return {texte, fond};
    case TonPuce::Bleu: return {couleurRvb(couleurs::accentFonce), couleurRvb(couleurs::fondAccent)};
    case TonPuce::Vert: return {couleurRvb(couleurs::vertTexte), couleurRvb(couleurs::fondVert)};
    case TonPuce::Ambre: return {couleurRvb(couleurs::ambreTexte), couleurRvb(couleurs::fondAmbre)};
    case TonPuce::Rouge: return {couleurRvb(couleurs::rougeTexte), couleurRvb(couleurs::fondRouge)};
    case TonPuce::Gris: break;
    }
    return {couleurRvb(couleurs::texte2), couleurRvb(couleurs::fondDoux)};
}

QColor ModelePuce::couleurTexte() const
{
    return couleursTon(TonPuce(m_ton), m_cleEtape, m_texte, m_fond).first;
}

QColor ModelePuce::couleurFond() const
{
    return couleursTon(TonPuce(m_ton), m_cleEtape, m_texte, m_fond).second;
}
