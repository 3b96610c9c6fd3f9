#pragma once

// The visual constants of the whole application, published to the views as the
// QML singleton `Theme`: the named colours (fixed sRGB, the application always
// runs in its light appearance), the fonts, the two named animations, the tint
// of each pipeline step and the colour of a score.

#include "ui/Couleurs.h"
#include "ui/TeinteEtape.h"

#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

/// One step of the reference catalog, as far as the tints need it.
struct EtapeCatalogue
{
    QString id;
    std::optional<bool> horsPipeline;
};

class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor texte MEMBER m_texte CONSTANT)
    Q_PROPERTY(QColor texte2 MEMBER m_texte2 CONSTANT)
    Q_PROPERTY(QColor texte3 MEMBER m_texte3 CONSTANT)
    Q_PROPERTY(QColor indice MEMBER m_indice CONSTANT)
    Q_PROPERTY(QColor fondFeuille MEMBER m_fondFeuille CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor fondBarreLaterale MEMBER m_fondBarreLaterale CONSTANT)
    Q_PROPERTY(QColor fondDoux MEMBER m_fondDoux CONSTANT)
    Q_PROPERTY(QColor survolLigne MEMBER m_survolLigne CONSTANT)
    Q_PROPERTY(QColor survol MEMBER m_survol CONSTANT)
    Q_PROPERTY(QColor piste MEMBER m_piste CONSTANT)
    Q_PROPERTY(QColor filet MEMBER m_filet CONSTANT)
    Q_PROPERTY(QColor filetBarreLaterale MEMBER m_filetBarreLaterale CONSTANT)
    Q_PROPERTY(QColor filetFort MEMBER m_filetFort CONSTANT)
    Q_PROPERTY(QColor filetAppuye MEMBER m_filetAppuye CONSTANT)
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor accentClair MEMBER m_accentClair CONSTANT)
    Q_PROPERTY(QColor accentFonce MEMBER m_accentFonce CONSTANT)
    Q_PROPERTY(QColor fondAccent MEMBER m_fondAccent CONSTANT)
    Q_PROPERTY(QColor fondAccentAppuye MEMBER m_fondAccentAppuye CONSTANT)
    Q_PROPERTY(QColor fondAccentLeger MEMBER m_fondAccentLeger CONSTANT)
    Q_PROPERTY(QColor filetAccent MEMBER m_filetAccent CONSTANT)
    Q_PROPERTY(QColor vert MEMBER m_vert CONSTANT)
    Q_PROPERTY(QColor fondVert MEMBER m_fondVert CONSTANT)
    Q_PROPERTY(QColor vertTexte MEMBER m_vertTexte CONSTANT)
    Q_PROPERTY(QColor ambre MEMBER m_ambre CONSTANT)
    Q_PROPERTY(QColor fondAmbre MEMBER m_fondAmbre CONSTANT)
    Q_PROPERTY(QColor ambreTexte MEMBER m_ambreTexte CONSTANT)
    Q_PROPERTY(QColor rouge MEMBER m_rouge CONSTANT)
    Q_PROPERTY(QColor fondRouge MEMBER m_fondRouge CONSTANT)
    Q_PROPERTY(QColor rougeTexte MEMBER m_rougeTexte CONSTANT)
    Q_PROPERTY(QColor voile MEMBER m_voile CONSTANT)
    // The same colours under the names other screens use for them.
    Q_PROPERTY(QColor encre MEMBER m_texte CONSTANT)
    Q_PROPERTY(QColor encreDouce MEMBER m_texte2 CONSTANT)
    Q_PROPERTY(QColor texteSecondaire MEMBER m_texte2 CONSTANT)
    Q_PROPERTY(QColor grisFonce MEMBER m_texte2 CONSTANT)
    Q_PROPERTY(QColor encrePale MEMBER m_indice CONSTANT)
    Q_PROPERTY(QColor texteDiscret MEMBER m_indice CONSTANT)
    Q_PROPERTY(QColor grisMoyen MEMBER m_texte3 CONSTANT)
    Q_PROPERTY(QColor blanc MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor blancVif MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor fond MEMBER m_fondDoux CONSTANT)
    Q_PROPERTY(QColor fondDiscret MEMBER m_fondDoux CONSTANT)
    Q_PROPERTY(QColor fondCreux MEMBER m_survol CONSTANT)
    Q_PROPERTY(QColor grisPale MEMBER m_survol CONSTANT)
    Q_PROPERTY(QColor bordure MEMBER m_filet CONSTANT)
    Q_PROPERTY(QColor fondGris MEMBER m_filetBarreLaterale CONSTANT)
    Q_PROPERTY(QColor bordureForte MEMBER m_filetFort CONSTANT)
    Q_PROPERTY(QColor bordureMoyenne MEMBER m_filetFort CONSTANT)
    Q_PROPERTY(QColor bordureAppuyee MEMBER m_filetAppuye CONSTANT)
    Q_PROPERTY(QColor grisClair MEMBER m_filetAppuye CONSTANT)
    Q_PROPERTY(QColor bleu MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor bleuEncre MEMBER m_accentFonce CONSTANT)
    Q_PROPERTY(QColor bleuFonce MEMBER m_accentFonce CONSTANT)
    Q_PROPERTY(QColor bleuFond MEMBER m_fondAccent CONSTANT)
    Q_PROPERTY(QColor bleuPale MEMBER m_fondAccent CONSTANT)
    Q_PROPERTY(QColor bleuFondFort MEMBER m_fondAccentAppuye CONSTANT)
    Q_PROPERTY(QColor bleuBordure MEMBER m_filetAccent CONSTANT)
    Q_PROPERTY(QColor bordureBleue MEMBER m_filetAccent CONSTANT)
    Q_PROPERTY(QColor fondBleute MEMBER m_fondAccentLeger CONSTANT)
    Q_PROPERTY(QColor fondSurvol MEMBER m_fondAccentLeger CONSTANT)
    Q_PROPERTY(QColor vertFond MEMBER m_fondVert CONSTANT)
    Q_PROPERTY(QColor vertPale MEMBER m_fondVert CONSTANT)
    Q_PROPERTY(QColor vertEncre MEMBER m_vertTexte CONSTANT)
    Q_PROPERTY(QColor vertFonce MEMBER m_vertTexte CONSTANT)
    Q_PROPERTY(QColor ambreFond MEMBER m_fondAmbre CONSTANT)
    Q_PROPERTY(QColor ambreEncre MEMBER m_ambreTexte CONSTANT)
    Q_PROPERTY(QColor ambreFonce MEMBER m_ambreTexte CONSTANT)
    Q_PROPERTY(QColor rougeFond MEMBER m_fondRouge CONSTANT)
    Q_PROPERTY(QColor rougePale MEMBER m_fondRouge CONSTANT)
    Q_PROPERTY(QColor rougeEncre MEMBER m_rougeTexte CONSTANT)
    Q_PROPERTY(QColor rougeFonce MEMBER m_rougeTexte CONSTANT)
    /// From the accent to the light accent, leading to trailing.
    Q_PROPERTY(QColor debutDegradeAccent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor finDegradeAccent MEMBER m_accentClair CONSTANT)

    Q_PROPERTY(QFont policeTitre READ policeTitre NOTIFY policesChangees)
    Q_PROPERTY(QFont policeTitreGrand READ policeTitreGrand NOTIFY policesChangees)
    Q_PROPERTY(QFont policeTitreSection READ policeTitreSection NOTIFY policesChangees)
    Q_PROPERTY(QFont policeSection READ policeTitreSection NOTIFY policesChangees)

    /// `animationRapide`: ease-out, 0.18 s.
    Q_PROPERTY(int dureeRapide READ dureeRapide CONSTANT)
    Q_PROPERTY(QEasingCurve courbeRapide READ courbeEaseOut CONSTANT)
    /// The ease-out curve, for the other durations of the views.
    Q_PROPERTY(QEasingCurve easeOut READ courbeEaseOut CONSTANT)
    /// `animationRessort`: spring, response 0.32 s, damping fraction 0.86.
    Q_PROPERTY(int dureeRessort READ dureeRessortTheme CONSTANT)
    Q_PROPERTY(QEasingCurve courbeRessort READ courbeRessortTheme CONSTANT)

    /// The system asks for reduced motion: scale, lift, shimmer and decorative
    /// animations are dropped, every state change stays.
    Q_PROPERTY(bool reduireAnimations READ reduireAnimations WRITE setReduireAnimations NOTIFY reduireAnimationsChange)

    Q_PROPERTY(TeinteEtape teinteNouveau READ teinteNouveau CONSTANT)
    Q_PROPERTY(TeinteEtape teinteContacte READ teinteContacte CONSTANT)
    Q_PROPERTY(TeinteEtape teinteDecouverte READ teinteDecouverte CONSTANT)
    Q_PROPERTY(TeinteEtape teinteDemo READ teinteDemo CONSTANT)
    Q_PROPERTY(TeinteEtape teinteProposition READ teinteProposition CONSTANT)
    Q_PROPERTY(TeinteEtape teinteNegociation READ teinteNegociation CONSTANT)
    Q_PROPERTY(TeinteEtape teinteGagne READ teinteGagne CONSTANT)
    Q_PROPERTY(TeinteEtape teintePerdu READ teintePerdu CONSTANT)
    Q_PROPERTY(TeinteEtape teinteSommeil READ teinteSommeil CONSTANT)
    Q_PROPERTY(TeinteEtape teinteIndigo READ teinteIndigo CONSTANT)
    Q_PROPERTY(TeinteEtape teinteRose READ teinteRose CONSTANT)
    Q_PROPERTY(TeinteEtape teinteSarcelle READ teinteSarcelle CONSTANT)

public:
    static Theme *partage();
    static Theme *create(QQmlEngine *, QJSEngine *);

    // Tints of the pipeline steps and of the ecosystem sections.
    static TeinteEtape teinteNouveau() { return {0x475569, 0x64748B, 0xEEF2F6}; }
    static TeinteEtape teinteContacte() { return {0x0369A1, 0x38BDF8, 0xE5F5FD}; }
    static TeinteEtape teinteDecouverte() { return {0x1D4ED8, 0x4F7DF3, 0xE9EFFE}; }
    static TeinteEtape teinteDemo() { return {0x6D28D9, 0x8B5CF6, 0xF1ECFE}; }
    static TeinteEtape teinteProposition() { return {0xA21CAF, 0xD946EF, 0xFBEAFD}; }
    static TeinteEtape teinteNegociation() { return {0xC2410C, 0xF97316, 0xFFEEE0}; }
    static TeinteEtape teinteGagne() { return {0x0A7A54, 0x12A574, 0xE6F6EE}; }
    static TeinteEtape teintePerdu() { return {0x9B3B3B, 0xC98282, 0xF8ECEC}; }
    static TeinteEtape teinteSommeil() { return {0x656B77, 0xC3C7CF, 0xF3F4F6}; }
    static TeinteEtape teinteIndigo() { return {0x4646C2, 0x7474E2, 0xEFEFFC}; }
    static TeinteEtape teinteRose() { return {0xAD3463, 0xE06D96, 0xFCEDF3}; }
    static TeinteEtape teinteSarcelle() { return {0x0D736E, 0x32A9A1, 0xE4F5F3}; }
    /// The six tints of custom steps, in pipeline order.
    static const QList<TeinteEtape> &paletteEtapes();

    /// Where the steps of the reference catalog come from (the rules engine
    /// hands them over once it is there; none until then).
    static void definirCatalogueEtapes(std::function<QList<EtapeCatalogue>()> source);
    /// The tint of a step key; never fails (an unknown key gets `teinteNouveau`).
    /// The symbol colour of a toast of kind `genre` (Toasts::Genre): green for a
    /// confirmation, red for an error, the accent otherwise.
    Q_INVOKABLE static QColor couleurToast(int genre);
    Q_INVOKABLE static TeinteEtape teintePourEtape(const QString &cle);
    /// Index in `paletteEtapes` of the position-th custom step among `nombre`.
    Q_INVOKABLE static int indexPalette(int position, int nombre);
    /// WCAG 2.0 relative luminance of 0xRRGGBB, from 0 to 1.
    Q_INVOKABLE static double luminanceRelative(quint32 rvb);
    /// White when its contrast with the colour is at least 3, else the ink.
    static QColor texteSurCouleur(quint32 rvb);
    /// Green from 75, amber from 55 to 74, red below, `filetFort` while pending.
    static QColor couleurScore(int score, bool enAttente);
    /// Same, for the views: a null or undefined score is pending.
    Q_INVOKABLE static QColor couleurScore(const QVariant &score);

    /// A system-font face at a size in points.
    Q_INVOKABLE static QFont police(qreal taille, int poids = QFont::Normal);
    /// The display faces at a size in points.
    Q_INVOKABLE static QFont policeNexaHeavy(qreal taille);
    Q_INVOKABLE static QFont policeNexaExtraLight(qreal taille);
    QFont policeTitre() const { return policeNexaHeavy(28); }
    QFont policeTitreGrand() const { return policeNexaHeavy(32); }
    QFont policeTitreSection() const { return police(15, QFont::DemiBold); }

    /// A spring of this response (seconds) and damping fraction, for the views:
    /// its duration in milliseconds and its curve (the nearest of the springs
    /// the interface uses: 0.32/0.86, 0.34/0.42 and 0.7/0.9).
    Q_INVOKABLE static int dureeRessortPour(double reponse, double amortissement);
    Q_INVOKABLE static QEasingCurve courbeRessortPour(double reponse, double amortissement);
    static int dureeRapide() { return 180; }
    static QEasingCurve courbeEaseOut();
    int dureeRessortTheme() const { return dureeRessortPour(0.32, 0.86); }
    QEasingCurve courbeRessortTheme() const { return courbeRessortPour(0.32, 0.86); }

    bool reduireAnimations() const { return m_reduireAnimations; }
    void setReduireAnimations(bool r);

Q_SIGNALS:
    void reduireAnimationsChange();
    /// The display faces were registered after the theme was first read.
    void policesChangees();

private:
    explicit Theme(QObject *parent = nullptr) : QObject(parent) {}

    bool m_reduireAnimations = false;

    QColor m_texte = couleurRvb(couleurs::texte);
    QColor m_texte2 = couleurRvb(couleurs::texte2);
    QColor m_texte3 = couleurRvb(couleurs::texte3);
    QColor m_indice = couleurRvb(couleurs::indice);
    QColor m_fondFeuille = couleurRvb(couleurs::fondFeuille);
    QColor m_surface = couleurRvb(couleurs::surface);
    QColor m_fondBarreLaterale = couleurRvb(couleurs::fondBarreLaterale);
    QColor m_fondDoux = couleurRvb(couleurs::fondDoux);
    QColor m_survolLigne = couleurRvb(couleurs::survolLigne);
    QColor m_survol = couleurRvb(couleurs::survol);
    QColor m_piste = couleurRvb(couleurs::piste);
    QColor m_filet = couleurRvb(couleurs::filet);
    QColor m_filetBarreLaterale = couleurRvb(couleurs::filetBarreLaterale);
    QColor m_filetFort = couleurRvb(couleurs::filetFort);
    QColor m_filetAppuye = couleurRvb(couleurs::filetAppuye);
    QColor m_accent = couleurRvb(couleurs::accent);
    QColor m_accentClair = couleurRvb(couleurs::accentClair);
    QColor m_accentFonce = couleurRvb(couleurs::accentFonce);
    QColor m_fondAccent = couleurRvb(couleurs::fondAccent);
    QColor m_fondAccentAppuye = couleurRvb(couleurs::fondAccentAppuye);
    QColor m_fondAccentLeger = couleurRvb(couleurs::fondAccentLeger);
    QColor m_filetAccent = couleurRvb(couleurs::filetAccent);
    QColor m_vert = couleurRvb(couleurs::vert);
    QColor m_fondVert = couleurRvb(couleurs::fondVert);
    QColor m_vertTexte = couleurRvb(couleurs::vertTexte);
    QColor m_ambre = couleurRvb(couleurs::ambre);
    QColor m_fondAmbre = couleurRvb(couleurs::fondAmbre);
    QColor m_ambreTexte = couleurRvb(couleurs::ambreTexte);
    QColor m_rouge = couleurRvb(couleurs::rouge);
    QColor m_fondRouge = couleurRvb(couleurs::fondRouge);
    QColor m_rougeTexte = couleurRvb(couleurs::rougeTexte);
    QColor m_voile = couleurRvb(couleurs::texte, 0.04);
};
