#include "ui/Scores.h"

#include "ui/Couleurs.h"
#include "ui/Theme.h"

#include <cmath>

namespace {
enum class Bande { bon, moyen, faible, aucune };
Bande bande(std::optional<int> s)
{
    if (!s)
        return Bande::aucune;
    if (*s >= 75)
        return Bande::bon;
    return *s >= 55 ? Bande::moyen : Bande::faible;
}
} // namespace

QVariant ModeleScore::scoreVariant() const
{
    return m_score ? QVariant(*m_score) : QVariant();
}

void ModeleScore::setScore(const QVariant &s)
{
    bool ok = false;
    const double v = s.toDouble(&ok);
    definirScore(s.isValid() && !s.isNull() && ok && std::isfinite(v)
                     ? std::optional<int>(int(std::round(v)))
                     : std::nullopt);
}

void ModeleScore::definirScore(std::optional<int> s)
{
    if (s == m_score)
        return;
    m_score = s;
    Q_EMIT change();
}

QString ModeleScore::texte() const
{
    return m_score ? QString::number(*m_score) : QStringLiteral("…");
}

QColor ModeleScore::couleurTexte() const
{
    switch (bande(m_score)) {
    case Bande::bon: return couleurRvb(couleurs::vertTexte);
    case Bande::moyen: return couleurRvb(couleurs::ambreTexte);
    case Bande::faible: return couleurRvb(couleurs::rougeTexte);
    case Bande::aucune: break;
    }
    return couleurRvb(couleurs::texte2);
}

QColor ModeleScore::couleurDisque() const
{
    switch (bande(m_score)) {
    case Bande::bon: return couleurRvb(couleurs::fondVert);
    case Bande::moyen: return couleurRvb(couleurs::fondAmbre);
    case Bande::faible: return couleurRvb(couleurs::fondRouge);
    case Bande::aucune: break;
    }
    return couleurRvb(couleurs::fondDoux);
}

QColor ModeleScore::couleurContour() const
{
    QColor c = couleurArc();
    c.setAlphaF(m_score ? 0.18f : 0.0f);
    return c;
}

QColor ModeleScore::couleurArc() const
{
    return Theme::couleurScore(m_score.value_or(0), !m_score);
}

qreal ModeleScore::fraction() const
{
    if (!m_score || *m_score < 0)
        return 0;
    return std::min(*m_score, 100) / 100.0;
}

qreal ModeleScore::epaisseurAnneau() const
{
    bool ok = false;
    const double e = m_epaisseur.toDouble(&ok);
    if (m_epaisseur.isValid() && !m_epaisseur.isNull() && ok)
        return e;
    return std::max(4.0, std::round(0.085 * m_taille));
}

QString ModeleScore::sur100() const
{
    return QStringLiteral("/100");
}

QString ModeleScore::aide() const
{
    if (!m_score)
        return tr("Score en attente");
    return tr("Score %1 sur 100").arg(*m_score);
}

qreal ModeleScore::largeurBarre(double valeur, qreal largeur, qreal hauteur)
{
    const double minimum = valeur > 0 ? hauteur : 0;
    return std::max(minimum, std::clamp(valeur, 0.0, 100.0) / 100.0 * largeur);
}

qreal ModeleScore::largeurVumetre(double niveau, qreal largeur)
{
    return std::clamp(niveau, 0.0, 1.0) * largeur;
}
