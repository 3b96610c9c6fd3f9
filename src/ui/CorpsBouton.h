#pragma once

// The bodies of the flat button style `StyleBouton` (six colour variants, four
// sizes, square, capsule, full-width and glow forms) and of the row style
// `StyleLigne` (a highlight that lights under the pointer and darkens pressed).

#include "ui/CorpsBase.h"

namespace VarianteBoutonNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(VarianteBouton)
enum VarianteBouton { Principal, Doux, Fantome, Danger, Live, Neutre };
Q_ENUM_NS(VarianteBouton)
} // namespace VarianteBoutonNs
using VarianteBouton = VarianteBoutonNs::VarianteBouton;

namespace TailleBoutonNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(TailleBouton)
enum TailleBouton { Petit, Normal, Cta, Grand };
Q_ENUM_NS(TailleBouton)
} // namespace TailleBoutonNs
using TailleBouton = TailleBoutonNs::TailleBouton;

class CorpsBouton : public CorpsBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int variante MEMBER m_variante NOTIFY apparenceChangee)
    Q_PROPERTY(int taille MEMBER m_taille NOTIFY apparenceChangee)
    Q_PROPERTY(bool carre MEMBER m_carre NOTIFY apparenceChangee)
    Q_PROPERTY(bool capsule MEMBER m_capsule NOTIFY apparenceChangee)
    Q_PROPERTY(bool halo MEMBER m_halo NOTIFY apparenceChangee)

    Q_PROPERTY(qreal hauteur READ hauteur NOTIFY apparenceChangee)
    Q_PROPERTY(qreal margeCote READ margeCote NOTIFY apparenceChangee)
    Q_PROPERTY(qreal taillePolice READ taillePolice NOTIFY apparenceChangee)
    Q_PROPERTY(int poidsPolice READ poidsPolice NOTIFY apparenceChangee)
    Q_PROPERTY(qreal espace READ espace NOTIFY apparenceChangee)
    /// A capsule (with a 1-point rim drawn by two fills), else a 10-point rounded rectangle.
    Q_PROPERTY(bool formeCapsule READ formeCapsule NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurTexte READ couleurTexte NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurFond READ couleurFond NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurBord READ couleurBord NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurOmbreContact READ couleurOmbreContact NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurHalo READ couleurHalo NOTIFY apparenceChangee)
    /// The light line along the top edge (solid variants, rounded rectangle).
    Q_PROPERTY(bool reflet READ reflet NOTIFY apparenceChangee)
    Q_PROPERTY(qreal opacite READ opacite NOTIFY apparenceChangee)
    Q_PROPERTY(qreal decalageY READ decalageY NOTIFY apparenceChangee)

public:
    using CorpsBase::CorpsBase;

    qreal hauteur() const;
    qreal margeCote() const;
    qreal taillePolice() const;
    int poidsPolice() const;
    qreal espace() const;
    bool formeCapsule() const;
    QColor couleurTexte() const;
    QColor couleurFond() const;
    QColor couleurBord() const;
    QColor couleurOmbreContact() const;
    QColor couleurHalo() const;
    bool reflet() const;
    qreal opacite() const;
    qreal decalageY() const { return m_appuye ? 0.5 : 0; }

private:
    int m_variante = VarianteBouton::Principal;
    int m_taille = TailleBouton::Normal;
    bool m_carre = false;
    bool m_capsule = false;
    bool m_halo = false;
};

/// The row style: no look of its own beyond the highlight behind the content.
class CorpsLigne : public CorpsBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor couleurFond READ couleurFond NOTIFY apparenceChangee)

public:
    using CorpsBase::CorpsBase;
    /// Pressed wins over the pointer; the enabled flag plays no part.
    QColor couleurFond() const;
};
