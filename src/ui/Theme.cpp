#include "ui/Theme.h"

#include "ui/Polices.h"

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

QFont Theme::police(qreal taille, int poids)
{
    QFont f;
    f.setPointSizeF(taille * pointsParPixel());
    f.setWeight(QFont::Weight(poids));
    return f;
}

QFont Theme::policeNexaHeavy(qreal taille)
{
    const FacePolice face = faceNexaHeavy();
    QFont f(face.famille);
    f.setPointSizeF(taille * pointsParPixel());
    f.setWeight(face.poids);
    return f;
}

QFont Theme::policeNexaExtraLight(qreal taille)
{
    const FacePolice face = faceNexaExtraLight();
    QFont f(face.famille);
    f.setPointSizeF(taille * pointsParPixel());
    f.setWeight(face.poids);
    return f;
}

QEasingCurve Theme::courbeEaseOut()
{
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return c;
}

int Theme::dureeRessort(double reponse, double amortissement)
{
    const Ressort r{2 * M_PI / std::max(reponse, 0.01), std::clamp(amortissement, 0.05, 1.0)};
    return int(std::lround(r.duree() * 1000));
}

QEasingCurve Theme::courbeRessort(double reponse, double amortissement)
{
    // The spring's motion sampled as a chain of cubic segments whose tangents
    // follow its speed, over the time it takes to settle.
    const Ressort r{2 * M_PI / std::max(reponse, 0.01), std::clamp(amortissement, 0.05, 1.0)};
    const double duree = r.duree();
    constexpr int segments = 32;
    QEasingCurve c(QEasingCurve::BezierSpline);
    const double h = 1.0 / segments;
    for (int i = 0; i < segments; ++i) {
        const double t0 = i * h;
        const double t1 = (i + 1) * h;
        const double x0 = r.position(t0 * duree);
        const double x1 = i + 1 == segments ? 1.0 : r.position(t1 * duree);
        const double v0 = r.vitesse(t0 * duree) * duree;
        const double v1 = i + 1 == segments ? 0.0 : r.vitesse(t1 * duree) * duree;
        c.addCubicBezierSegment(QPointF(t0 + h / 3, x0 + v0 * h / 3), QPointF(t1 - h / 3, x1 - v1 * h / 3),
                                QPointF(t1, x1));
    }
    return c;
}
