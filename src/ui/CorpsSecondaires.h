#pragma once

// The bodies of the secondary button styles: the glossy send button
// (`StyleEnvoiVerre`), the quiet text button (`StyleDiscret`), the round icon
// button (`StyleIcone`), the text link (`StyleLien`) and the red destructive
// capsule (`StyleRouge`). A disabled one never lights up and is drawn at 0.45.

#include "ui/CorpsBase.h"

class CorpsEnvoiVerre : public CorpsBase
{
    Q_OBJECT
    QML_ELEMENT
    /// The action is available: the button is drawn lit (its caller says so).
    Q_PROPERTY(bool allume MEMBER m_allume NOTIFY apparenceChangee)
    Q_PROPERTY(bool chaudEnvoi READ chaudEnvoi NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurBase READ couleurBase NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurBord READ couleurBord NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurOmbre1 READ couleurOmbre1 NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurOmbre2 READ couleurOmbre2 NOTIFY apparenceChangee)
    Q_PROPERTY(qreal rayonOmbre1 READ rayonOmbre1 NOTIFY apparenceChangee)
    Q_PROPERTY(qreal echelle READ echelle NOTIFY apparenceChangee)
    Q_PROPERTY(qreal decalageY READ decalageY NOTIFY apparenceChangee)
    Q_PROPERTY(int dureeSurvol READ dureeSurvol NOTIFY apparenceChangee)

public:
    using CorpsBase::CorpsBase;
    /// Under the pointer and lit (the enabled flag is not read).
    bool chaudEnvoi() const { return m_survol && m_allume; }
    QColor couleurBase() const;
    QColor couleurBord() const;
    QColor couleurOmbre1() const;
    QColor couleurOmbre2() const;
    qreal rayonOmbre1() const { return chaudEnvoi() ? 10 : 8; }
    qreal echelle() const;
    qreal decalageY() const { return chaudEnvoi() && !m_reduire ? -1 : 0; }
    int dureeSurvol() const { return m_reduire ? 0 : 180; }

private:
    bool m_allume = false;
};

/// Shared rule of the four flat secondary styles.
class CorpsSecondaire : public CorpsBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal opacite READ opacite NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurTexte READ couleurTexte NOTIFY apparenceChangee)
    Q_PROPERTY(QColor couleurFond READ couleurFond NOTIFY apparenceChangee)
    Q_PROPERTY(int dureeSurvol READ dureeSurvol CONSTANT)

public:
    using CorpsBase::CorpsBase;
    qreal opacite() const;
    virtual QColor couleurTexte() const = 0;
    virtual QColor couleurFond() const = 0;
    virtual int dureeSurvol() const { return 120; }

protected:
    virtual qreal opaciteAppuye() const = 0;
};

class CorpsDiscret : public CorpsSecondaire
{
    Q_OBJECT
    QML_ELEMENT
public:
    using CorpsSecondaire::CorpsSecondaire;
    QColor couleurTexte() const override;
    QColor couleurFond() const override;

protected:
    qreal opaciteAppuye() const override { return 0.75; }
};

class CorpsIcone : public CorpsSecondaire
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal taille MEMBER m_taille NOTIFY apparenceChangee)
    Q_PROPERTY(qreal tailleIcone READ tailleIcone NOTIFY apparenceChangee)
public:
    using CorpsSecondaire::CorpsSecondaire;
    QColor couleurTexte() const override;
    QColor couleurFond() const override;
    qreal tailleIcone() const { return m_taille >= 36 ? 14 : 12.5; }

protected:
    qreal opaciteAppuye() const override { return 0.75; }

private:
    qreal m_taille = 30;
};

class CorpsLien : public CorpsSecondaire
{
    Q_OBJECT
    QML_ELEMENT
    /// How far the arrow has slid right (3 points while hot, none with reduced motion).
    Q_PROPERTY(qreal decalageFleche READ decalageFleche NOTIFY apparenceChangee)
public:
    using CorpsSecondaire::CorpsSecondaire;
    QColor couleurTexte() const override;
    QColor couleurFond() const override { return couleurTransparente(); }
    int dureeSurvol() const override { return 150; }
    qreal decalageFleche() const { return chaud() && !m_reduire ? 3 : 0; }

protected:
    qreal opaciteAppuye() const override { return 0.7; }
};

class CorpsRouge : public CorpsSecondaire
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool petit MEMBER m_petit NOTIFY apparenceChangee)
    Q_PROPERTY(qreal hauteur READ hauteur NOTIFY apparenceChangee)
    Q_PROPERTY(qreal margeCote READ margeCote NOTIFY apparenceChangee)
public:
    using CorpsSecondaire::CorpsSecondaire;
    QColor couleurTexte() const override;
    QColor couleurFond() const override;
    qreal hauteur() const { return m_petit ? 30 : 36; }
    qreal margeCote() const { return m_petit ? 13 : 17; }

protected:
    qreal opaciteAppuye() const override { return 0.85; }

private:
    bool m_petit = false;
};
