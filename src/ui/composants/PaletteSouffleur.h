#pragma once

// The two looks of the floating prompter, the one place of the application
// with a light and a dark appearance. Its views paint with the palette of
// their style rather than with the theme; the light palette takes the theme's
// values wherever a role is shared, so the light prompter matches the window.

#include "ui/Couleurs.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace MateriauNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(Materiau)
/// The blurred material behind the prompter's panel.
enum class Materiau { Popover, FenetreHUD };
Q_ENUM_NS(Materiau)
} // namespace MateriauNs
using Materiau = MateriauNs::Materiau;

struct PaletteSouffleur
{
    Q_GADGET
    QML_VALUE_TYPE(paletteSouffleur)
    Q_PROPERTY(bool clair MEMBER clair)
    Q_PROPERTY(QColor pilule MEMBER pilule)
    Q_PROPERTY(QColor filetPilule MEMBER filetPilule)
    Q_PROPERTY(QColor sousPilule MEMBER sousPilule)
    Q_PROPERTY(double ombrePilule MEMBER ombrePilule)
    Q_PROPERTY(double ombreDialogue MEMBER ombreDialogue)
    Q_PROPERTY(QColor rond MEMBER rond)
    Q_PROPERTY(QColor rondSurvol MEMBER rondSurvol)
    Q_PROPERTY(QColor rondAlerte MEMBER rondAlerte)
    Q_PROPERTY(QColor glyphe MEMBER glyphe)
    Q_PROPERTY(QColor chrono MEMBER chrono)
    Q_PROPERTY(QColor ovale MEMBER ovale)
    Q_PROPERTY(QColor ovaleSurvol MEMBER ovaleSurvol)
    Q_PROPERTY(QColor chevron MEMBER chevron)
    Q_PROPERTY(QColor rouge MEMBER rouge)
    Q_PROPERTY(QColor rougeSurvol MEMBER rougeSurvol)
    Q_PROPERTY(QColor fondRouge MEMBER fondRouge)
    Q_PROPERTY(QColor fondRougeSurvol MEMBER fondRougeSurvol)
    Q_PROPERTY(QColor vert MEMBER vert)
    Q_PROPERTY(QColor bleu MEMBER bleu)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor ambre MEMBER ambre)
    Q_PROPERTY(QColor ambreTexte MEMBER ambreTexte)
    Q_PROPERTY(QColor erreur MEMBER erreur)
    Q_PROPERTY(QColor texte MEMBER texte)
    Q_PROPERTY(QColor texte2 MEMBER texte2)
    Q_PROPERTY(QColor texte3 MEMBER texte3)
    Q_PROPERTY(QColor indice MEMBER indice)
    Q_PROPERTY(QColor touche MEMBER touche)
    Q_PROPERTY(QColor icone MEMBER icone)
    Q_PROPERTY(QColor carte MEMBER carte)
    Q_PROPERTY(QColor filetCarte MEMBER filetCarte)
    Q_PROPERTY(QColor voile MEMBER voile)
    Q_PROPERTY(double voileBase MEMBER voileBase)
    Q_PROPERTY(QColor filetDialogue MEMBER filetDialogue)
    Q_PROPERTY(QColor integre MEMBER integre)
    Q_PROPERTY(QColor piste MEMBER piste)
    Q_PROPERTY(QColor trait MEMBER trait)
    Q_PROPERTY(QColor survol MEMBER survol)
    Q_PROPERTY(QColor bouton MEMBER bouton)
    Q_PROPERTY(QColor boutonSurvol MEMBER boutonSurvol)
    Q_PROPERTY(QColor aDireFond MEMBER aDireFond)
    Q_PROPERTY(QColor ongletActif MEMBER ongletActif)
    Q_PROPERTY(QColor filetCitation MEMBER filetCitation)
    Q_PROPERTY(QColor filetTouche MEMBER filetTouche)
    Q_PROPERTY(QColor squelette MEMBER squelette)
    Q_PROPERTY(QColor numeroFond MEMBER numeroFond)
    Q_PROPERTY(QColor numeroTexte MEMBER numeroTexte)
    Q_PROPERTY(Materiau materiau MEMBER materiau)

public:
    bool clair = false;
    QColor pilule;
    QColor filetPilule;
    QColor sousPilule;
    double ombrePilule = 0;
    double ombreDialogue = 0;
    QColor rond;
    QColor rondSurvol;
    QColor rondAlerte;
    QColor glyphe;
    QColor chrono;
    QColor ovale;
    QColor ovaleSurvol;
    QColor chevron;
    QColor rouge;
    QColor rougeSurvol;
    QColor fondRouge;
    QColor fondRougeSurvol;
    QColor vert;
    QColor bleu;
    QColor accent;
    QColor ambre;
    QColor ambreTexte;
    QColor erreur;
    QColor texte;
    QColor texte2;
    QColor texte3;
    QColor indice;
    QColor touche;
    QColor icone;
    QColor carte;
    QColor filetCarte;
    QColor voile;
    double voileBase = 0;
    QColor filetDialogue;
    QColor integre;
    QColor piste;
    QColor trait;
    QColor survol;
    QColor bouton;
    QColor boutonSurvol;
    QColor aDireFond;
    QColor ongletActif;
    QColor filetCitation;
    QColor filetTouche;
    QColor squelette;
    QColor numeroFond;
    QColor numeroTexte;
    Materiau materiau = Materiau::Popover;

    /// The light and the dark palette, each built once on first use.
    static const PaletteSouffleur &jour();
    static const PaletteSouffleur &nuit();
    /// The palette of a prompter style.
    static const PaletteSouffleur &pour(bool clair) { return clair ? jour() : nuit(); }
};

bool operator==(const PaletteSouffleur &a, const PaletteSouffleur &b);
inline bool operator!=(const PaletteSouffleur &a, const PaletteSouffleur &b) { return !(a == b); }

/// The two palettes, for the prompter views.
class PalettesSouffleur : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(PaletteSouffleur jour READ jour CONSTANT)
    Q_PROPERTY(PaletteSouffleur nuit READ nuit CONSTANT)

public:
    static PalettesSouffleur *create(QQmlEngine *, QJSEngine *);
    PaletteSouffleur jour() const { return PaletteSouffleur::jour(); }
    PaletteSouffleur nuit() const { return PaletteSouffleur::nuit(); }
    Q_INVOKABLE PaletteSouffleur pour(bool clair) const { return PaletteSouffleur::pour(clair); }

private:
    PalettesSouffleur() = default;
};
