#pragma once

// The body of the glass style `StyleVerre`, the everyday button of the
// application: a glossy capsule in three tones with a thin rim, a shadow that
// grows and a lift under the pointer, and a shimmer while its task runs. The
// glass fill itself is painted by `FondVerre`.

#include "ui/CorpsBase.h"

namespace GenreVerreNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(GenreVerre)
enum GenreVerre { Bleu, Neutre, Vert };
Q_ENUM_NS(GenreVerre)
} // namespace GenreVerreNs
using GenreVerre = GenreVerreNs::GenreVerre;

class CorpsVerre : public CorpsBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int genre MEMBER m_genre NOTIFY apparenceChangee)
    Q_PROPERTY(bool petit MEMBER m_petit NOTIFY apparenceChangee)
    Q_PROPERTY(bool enCours MEMBER m_enCours NOTIFY apparenceChangee)
    Q_PROPERTY(bool grand MEMBER m_grand NOTIFY apparenceChangee)
    Q_PROPERTY(bool rond MEMBER m_rond NOTIFY apparenceChangee)

    Q_PROPERTY(qreal hauteur READ hauteur NOTIFY apparenceChangee)
    Q_PROPERTY(qreal margeCote READ margeCote NOTIFY apparenceChangee)
    Q_PROPERTY(qreal taillePolice READ taillePolice NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurTexte READ couleurTexte NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurBord READ couleurBord NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurOmbre READ couleurOmbre NOTIFY apparenceChangee)
    Q_PROPERTY(qreal rayonOmbre READ rayonOmbre NOTIFY apparenceChangee)
    Q_PROPERTY(qreal decalageOmbre READ decalageOmbre NOTIFY apparenceChangee)
    Q_PROPERTY(qreal opacite READ opacite NOTIFY apparenceChangee)
    Q_PROPERTY(qreal echelle READ echelle NOTIFY apparenceChangee)
    Q_PROPERTY(qreal decalageY READ decalageY NOTIFY apparenceChangee)
    /// Enter and leave animate over 0.15 s, unless motion is reduced.
    Q_PROPERTY(int dureeSurvol READ dureeSurvol NOTIFY apparenceChangee)

public:
    using CorpsBase::CorpsBase;

    qreal hauteur() const;
    qreal margeCote() const;
    qreal taillePolice() const { return m_grand ? 14.5 : 13; }
    QColor couleurTexte() const;
    QColor couleurBord() const;
    QColor couleurOmbre() const;
    qreal rayonOmbre() const;
    qreal decalageOmbre() const { return chaud() ? 4 : 2; }
    qreal opacite() const;
    qreal echelle() const { return m_appuye && !m_reduire ? 0.98 : 1; }
    qreal decalageY() const { return chaud() && !m_reduire ? -1 : 0; }
    int dureeSurvol() const { return m_reduire ? 0 : 150; }

private:
    int m_genre = GenreVerre::Bleu;
    bool m_petit = false;
    bool m_enCours = false;
    bool m_grand = false;
    bool m_rond = false;
};
