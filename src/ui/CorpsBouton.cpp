#include "ui/CorpsBouton.h"

#include "ui/Couleurs.h"

#include <QFont>

namespace {
struct Taille
{
    qreal hauteur, marge, police, espace;
};
Taille taille(int t)
{
    switch (t) {
    case TailleBouton::Petit: return {30, 10, 12.5, 6};
    case TailleBouton::Cta: return {40, 18, 14, 8};
    case TailleBouton::Grand: return {44, 22, 15, 9};
    default: return {36, 14, 13.5, 7};
    }
}
} // namespace

qreal CorpsBouton::hauteur() const { return taille(m_taille).hauteur; }
qreal CorpsBouton::margeCote() const { return m_carre ? 0 : taille(m_taille).marge; }
qreal CorpsBouton::taillePolice() const { return taille(m_taille).police; }
qreal CorpsBouton::espace() const { return taille(m_taille).espace; }

int CorpsBouton::poidsPolice() const
{
    return m_variante == VarianteBouton::Principal ? QFont::DemiBold : QFont::Medium;
}

bool CorpsBouton::formeCapsule() const
{
    return m_capsule || m_taille == TailleBouton::Cta || m_taille == TailleBouton::Grand;
}

QColor CorpsBouton::couleurTexte() const
{
    switch (m_variante) {
    case VarianteBouton::Doux: return couleurRvb(couleurs::accentFonce);
    case VarianteBouton::Fantome: return couleurRvb(chaud() ? couleurs::texte : couleurs::texte2);
    case VarianteBouton::Neutre: return couleurRvb(couleurs::texte);
    default: return QColor(Qt::white);
    }
}

QColor CorpsBouton::couleurFond() const
{
    const bool h = chaud();
    switch (m_variante) {
    case VarianteBouton::Principal: return couleurRvb(h ? couleurs::accentFonce : couleurs::accent);
    case VarianteBouton::Doux: return couleurRvb(h ? couleurs::fondAccentAppuye : couleurs::fondAccent);
    case VarianteBouton::Fantome: return h ? couleurRvb(couleurs::texte, 0.04) : couleurTransparente();
    case VarianteBouton::Danger: return couleurRvb(h ? couleurs::rougeTexte : couleurs::rouge);
    case VarianteBouton::Live: return couleurRvb(h ? couleurs::vertTexte : couleurs::vert);
    case VarianteBouton::Neutre: return couleurRvb(h ? couleurs::fondDoux : couleurs::surface);
    }
    return couleurTransparente();
}

QColor CorpsBouton::couleurBord() const
{
    switch (m_variante) {
    case VarianteBouton::Doux:
    case VarianteBouton::Fantome: return couleurTransparente();
    case VarianteBouton::Neutre: return couleurRvb(chaud() ? couleurs::filetAppuye : couleurs::filetFort);
    default: return couleurFond();
    }
}

QColor CorpsBouton::couleurOmbreContact() const
{
    if (!m_actif)
        return couleurTransparente();
    switch (m_variante) {
    case VarianteBouton::Principal: return couleurRvb(couleurs::accent, 0.18);
    case VarianteBouton::Danger: return couleurRvb(couleurs::rougeTexte, 0.16);
    case VarianteBouton::Live: return couleurRvb(couleurs::vertTexte, 0.18);
    case VarianteBouton::Neutre: return couleurRvb(couleurs::texte, 0.04);
    default: return couleurTransparente();
    }
}

QColor CorpsBouton::couleurHalo() const
{
    return m_halo && m_actif ? couleurRvb(couleurs::accent, 0.3) : couleurTransparente();
}

bool CorpsBouton::reflet() const
{
    return !formeCapsule()
        && (m_variante == VarianteBouton::Principal || m_variante == VarianteBouton::Live);
}

qreal CorpsBouton::opacite() const
{
    if (!m_actif)
        return 0.5;
    return m_appuye ? 0.88 : 1;
}

QColor CorpsLigne::couleurFond() const
{
    if (m_appuye)
        return couleurRvb(couleurs::fondDoux);
    if (m_survol)
        return couleurRvb(couleurs::survolLigne);
    return couleurTransparente();
}
