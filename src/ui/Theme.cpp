#include "ui/Theme.h"

#include "ui/Couleurs.h"
#include "ui/composants/PoliceInterface.h"
#include "ui/Polices.h"
#include "toasts/Toasts.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

std::function<QList<EtapeCatalogue>()> &sourceEtapes()
{
    static std::function<QList<EtapeCatalogue>()> source;
    return source;
}

/// Logical dots per inch of the screen, which turns points into font sizes.
qreal pointsParPixel()
{
    const QScreen *ecran = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const qreal ppp = ecran ? ecran->logicalDotsPerInchY() : 96.0;
    return 72.0 / (ppp > 0 ? ppp : 96.0);
}

/// Position of a damped spring released from 0 toward 1, and its speed.
struct Ressort
{
    double omega;
    double zeta;

    double position(double t) const
    {
        if (zeta >= 1) {
            return 1 - std::exp(-omega * t) * (1 + omega * t);
        }
        const double wd = omega * std::sqrt(1 - zeta * zeta);
        return 1 - std::exp(-zeta * omega * t)
            * (std::cos(wd * t) + zeta * omega / wd * std::sin(wd * t));
    }
    double vitesse(double t) const
    {
        if (zeta >= 1)
            return omega * omega * t * std::exp(-omega * t);
        const double wd = omega * std::sqrt(1 - zeta * zeta);
        return std::exp(-zeta * omega * t) * omega * omega / wd * std::sin(wd * t);
    }
    /// Time after which the motion stays within 0.1 % of the target.
    double duree() const { return std::log(1000.0) / (std::min(zeta, 1.0) * omega); }
};

} // namespace

Theme *Theme::partage()
{
    static Theme *instance = new Theme;
    return instance;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *t = partage();
    QQmlEngine::setObjectOwnership(t, QQmlEngine::CppOwnership);
    return t;
}

const QList<TeinteEtape> &Theme::paletteEtapes()
{
    static const QList<TeinteEtape> palette = {teinteNouveau(), teinteContacte(), teinteDecouverte(),
                                               teinteDemo(), teinteProposition(), teinteNegociation()};
    return palette;
}

void Theme::definirCatalogueEtapes(std::function<QList<EtapeCatalogue>()> source)
{
    sourceEtapes() = std::move(source);
}

TeinteEtape Theme::teintePourEtape(const QString &cle)
{
    static const QHash<QString, TeinteEtape> fixes = {
        {QStringLiteral("gagne"), teinteGagne()},
        {QStringLiteral("perdu"), teintePerdu()},
        {QStringLiteral("sommeil"), teinteSommeil()},
        {QStringLiteral("nouveau"), teinteNouveau()},
        {QStringLiteral("contacte"), teinteContacte()},
        {QStringLiteral("decouverte"), teinteDecouverte()},
        {QStringLiteral("demo"), teinteDemo()},
        {QStringLiteral("proposition"), teinteProposition()},
        {QStringLiteral("negociation"), teinteNegociation()},
    };
    if (const auto it = fixes.constFind(cle); it != fixes.constEnd())
        return *it;

    const QList<EtapeCatalogue> catalogue = sourceEtapes() ? sourceEtapes()() : QList<EtapeCatalogue>();
    // The ordinary steps: neither won nor lost, not outside the pipeline (as the
    // first catalog row of that id says), not dormant.
    QStringList ordinaires;
    for (const EtapeCatalogue &e : catalogue) {
        if (e.id == QLatin1String("gagne") || e.id == QLatin1String("perdu")
            || e.id == QLatin1String("sommeil"))
            continue;
        const auto premiere = std::find_if(catalogue.begin(), catalogue.end(),
                                           [&](const EtapeCatalogue &x) { return x.id == e.id; });
        if (premiere->horsPipeline.value_or(false))
            continue;
        ordinaires.append(e.id);
    }
    if (const qsizetype i = ordinaires.indexOf(cle); i >= 0)
        return paletteEtapes().at(indexPalette(int(i), int(ordinaires.size())));
    const bool connue = std::any_of(catalogue.begin(), catalogue.end(),
                                    [&](const EtapeCatalogue &e) { return e.id == cle; });
    return connue ? teintePerdu() : teinteNouveau();
}

int Theme::indexPalette(int position, int nombre)
{
    const int dernier = int(paletteEtapes().size()) - 1;
    if (nombre < 2)
        return 0;
    const int i = std::clamp(position, 0, nombre - 1);
    return std::min(dernier, int(std::round(double(dernier) * i / (nombre - 1))));
}

double Theme::luminanceRelative(quint32 rvb)
{
    const auto lineaire = [](quint32 octet) {
        const double s = octet / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire((rvb >> 16) & 0xFF) + 0.7152 * lineaire((rvb >> 8) & 0xFF)
        + 0.0722 * lineaire(rvb & 0xFF);
}

QColor Theme::texteSurCouleur(quint32 rvb)
{
    const double blanc = luminanceRelative(0xFFFFFF);
    const double l = luminanceRelative(rvb);
    const double contraste = (std::max(blanc, l) + 0.05) / (std::min(blanc, l) + 0.05);
    return contraste >= 3 ? QColor(Qt::white) : couleurRvb(couleurs::texte);
}

QColor Theme::couleurScore(int score, bool enAttente)
{
    if (enAttente)
        return couleurRvb(couleurs::filetFort);
    if (score >= 75)
        return couleurRvb(couleurs::scoreBon);
    if (score >= 55)
        return couleurRvb(couleurs::scoreMoyen);
    return couleurRvb(couleurs::scoreFaible);
}

QColor Theme::couleurScore(const QVariant &score)
{
    const bool absent = !score.isValid() || score.isNull();
    return couleurScore(absent ? 0 : score.toInt(), absent);
}

namespace {
QFont policeDe(const FacePolice &face, qreal taille)
{
    QFont f(face.famille);
    f.setPointSizeF(taille * pointsParPixel());
    f.setWeight(face.poids);
    return f;
}
} // namespace

QFont Theme::police(qreal taille, int poids)
{
    return policeDe(FacePolice{familleInterface(), QFont::Weight(poids)}, taille);
}


QFont Theme::policeNexaHeavy(qreal taille)
{
    return policeDe(faceNexaHeavy(), taille);
}

QFont Theme::policeNexaExtraLight(qreal taille)
{
    return policeDe(faceNexaExtraLight(), taille);
}

namespace {

/// The ease-out of the interface: the cubic curve through (0, 0), (0.58, 1), (1, 1).
qreal easeOut(qreal p)
{
    if (p <= 0)
        return 0;
    if (p >= 1)
        return 1;
    // Solve x(s) = p by bisection, then read y(s).
    qreal bas = 0, haut = 1, s = p;
    for (int i = 0; i < 40; ++i) {
        s = (bas + haut) / 2;
        const qreal x = 3 * (1 - s) * s * s * 0.58 + s * s * s;
        (x < p ? bas : haut) = s;
    }
    return 3 * (1 - s) * s * s + s * s * s;
}

/// A spring's motion over its settling time, ending exactly on its target.
qreal ressort(qreal p, double reponse, double amortissement)
{
    const Ressort r{2 * M_PI / std::max(reponse, 0.01), std::clamp(amortissement, 0.05, 1.0)};
    const double duree = r.duree();
    const double fin = r.position(duree);
    return r.position(p * duree) + (1 - fin) * p;
}

// Qt copies bezier-spline curves badly; a curve made of a plain function is
// safe to hand to every animation, so each spring of the interface has one.
qreal ressortTheme(qreal p) { return ressort(p, 0.32, 0.86); }
qreal ressortRebond(qreal p) { return ressort(p, 0.34, 0.42); }
qreal ressortLent(qreal p) { return ressort(p, 0.7, 0.9); }

struct RessortConnu
{
    double reponse, amortissement;
    QEasingCurve::EasingFunction fonction;
};
constexpr RessortConnu ressortsConnus[] = {
    {0.32, 0.86, ressortTheme},
    {0.34, 0.42, ressortRebond},
    {0.7, 0.9, ressortLent},
};

} // namespace

QEasingCurve Theme::courbeEaseOut()
{
    QEasingCurve c;
    c.setCustomType(easeOut);
    return c;
}

int Theme::dureeRessortPour(double reponse, double amortissement)
{
    const Ressort r{2 * M_PI / std::max(reponse, 0.01), std::clamp(amortissement, 0.05, 1.0)};
    return int(std::lround(r.duree() * 1000));
}

QEasingCurve Theme::courbeRessortPour(double reponse, double amortissement)
{
    // The nearest of the springs the interface uses.
    const RessortConnu *choisi = &ressortsConnus[0];
    double ecart = 1e9;
    for (const RessortConnu &r : ressortsConnus) {
        const double e = std::abs(r.reponse - reponse) + std::abs(r.amortissement - amortissement);
        if (e < ecart) {
            ecart = e;
            choisi = &r;
        }
    }
    QEasingCurve c;
    c.setCustomType(choisi->fonction);
    return c;
}

void Theme::setReduireAnimations(bool r)
{
    if (r == m_reduireAnimations)
        return;
    m_reduireAnimations = r;
    Q_EMIT reduireAnimationsChange();
}

QColor Theme::couleurToast(int genre)
{
    switch (genre) {
    case Toasts::Ok: return couleurRvb(couleurs::vert);
    case Toasts::Erreur: return couleurRvb(couleurs::rouge);
    default: break;
    }
    return couleurRvb(couleurs::accent);
}
