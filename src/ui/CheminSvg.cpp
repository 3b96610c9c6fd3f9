#include "ui/CheminSvg.h"

#include <QtMath>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

class Lecteur
{
public:
    explicit Lecteur(QStringView texte) : m_texte(texte) {}

    void passerBlancs()
    {
        while (m_pos < m_texte.size() && (m_texte[m_pos].isSpace() || m_texte[m_pos] == u','))
            ++m_pos;
    }
    bool fini()
    {
        passerBlancs();
        return m_pos >= m_texte.size();
    }
    /// The next command letter, without taking it.
    std::optional<QChar> commande()
    {
        passerBlancs();
        if (m_pos < m_texte.size() && m_texte[m_pos].isLetter())
            return m_texte[m_pos];
        return std::nullopt;
    }
    void avancer() { ++m_pos; }

    /// A number as SVG writes them: "-.5", "1e-3", and "1.5.5" read as 1.5 then .5.
    std::optional<double> nombre()
    {
        passerBlancs();
        std::string s;
        qsizetype i = m_pos;
        auto car = [&](qsizetype k) { return k < m_texte.size() ? m_texte[k].toLatin1() : '\0'; };
        if (car(i) == '+' || car(i) == '-')
            s += car(i++);
        bool point = false;
        bool chiffres = false;
        while (true) {
            const char c = car(i);
            if (c >= '0' && c <= '9') {
                chiffres = true;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
            s += c;
            ++i;
        }
        if (!chiffres)
            return std::nullopt;
        if (car(i) == 'e' || car(i) == 'E') {
            qsizetype j = i + 1;
            std::string exposant = "e";
            if (car(j) == '+' || car(j) == '-')
                exposant += car(j++);
            if (car(j) >= '0' && car(j) <= '9') {
                while (car(j) >= '0' && car(j) <= '9')
                    exposant += car(j++);
                s += exposant;
                i = j;
            }
        }
        double valeur = 0;
        const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), valeur);
        if (erreur != std::errc() || fin != s.data() + s.size())
            return std::nullopt;
        m_pos = i;
        return valeur;
    }
    /// An arc flag: a single "0" or "1", which may touch the next number.
    std::optional<bool> drapeau()
    {
        passerBlancs();
        if (m_pos < m_texte.size() && (m_texte[m_pos] == u'0' || m_texte[m_pos] == u'1'))
            return m_texte[m_pos++] == u'1';
        return std::nullopt;
    }

private:
    QStringView m_texte;
    qsizetype m_pos = 0;
};

/// The elliptical arc from the current point to `fin`, as curves (the
/// endpoint-to-centre conversion of the SVG 1.1 implementation notes, appendix F.6.5).
void arc(QPainterPath &chemin, double rx, double ry, double rotation, bool grand, bool sens, QPointF fin)
{
    const QPointF debut = chemin.currentPosition();
    if (debut == fin)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        chemin.lineTo(fin);
        return;
    }
    const double phi = qDegreesToRadians(rotation);
    const double c = std::cos(phi), s = std::sin(phi);
    const double dx = (debut.x() - fin.x()) / 2, dy = (debut.y() - fin.y()) / 2;
    const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
    // Radii too small for the two points are scaled up just enough.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double k = std::sqrt(std::max(0.0, num / den));
    if (grand == sens)
        k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = c * cx1 - s * cy1 + (debut.x() + fin.x()) / 2;
    const double cy = s * cx1 + c * cy1 + (debut.y() + fin.y()) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if (!sens && delta > 0)
        delta -= 2 * M_PI;
    else if (sens && delta < 0)
        delta += 2 * M_PI;

    // One cubic per quarter turn at most.
    const int morceaux = int(std::ceil(std::fabs(delta) / (M_PI / 2) - 1e-9));
    const double pas = delta / morceaux;
    const double t = 4.0 / 3.0 * std::tan(pas / 4);
    // A point of the unit circle's frame, placed on the ellipse.
    auto point = [&](double ex, double ey) {
        const double px = rx * ex, py = ry * ey;
        return QPointF(cx + c * px - s * py, cy + s * px + c * py);
    };
    double a = theta;
    for (int i = 0; i < morceaux; ++i) {
        const double b = a + pas;
        const QPointF c1 = point(std::cos(a) - t * std::sin(a), std::sin(a) + t * std::cos(a));
        const QPointF c2 = point(std::cos(b) + t * std::sin(b), std::sin(b) - t * std::cos(b));
        const QPointF p = i == morceaux - 1 ? fin : point(std::cos(b), std::sin(b));
        chemin.cubicTo(c1, c2, p);
        a = b;
    }
}

} // namespace

QPainterPath cheminSvg(QStringView donnees)
{
    QPainterPath chemin;
    Lecteur l(donnees);
    QChar cmd;
    QPointF depart;         // start of the current sub-path
    QPointF dernierControle; // for the smooth curves
    QChar precedente;
    while (!l.fini()) {
        if (const std::optional<QChar> c = l.commande()) {
            cmd = *c;
            l.avancer();
        } else if (cmd.isNull()) {
            break;
        }
        const bool relatif = cmd.isLower();
        const QPointF o = relatif ? chemin.currentPosition() : QPointF();
        auto lire = [&l](int n, double *v) {
            for (int i = 0; i < n; ++i) {
                const std::optional<double> x = l.nombre();
                if (!x)
                    return false;
                v[i] = *x;
            }
            return true;
        };
        double v[7];
        const QChar maj = cmd.toUpper();
        if (maj == u'Z') {
            chemin.closeSubpath();
            chemin.moveTo(depart);
            precedente = maj;
            cmd = QChar(); // Z takes no coordinates: the next command must be named
            continue;
        }
        bool lu = true;
        switch (maj.toLatin1()) {
        case 'M':
            if ((lu = lire(2, v))) {
                depart = o + QPointF(v[0], v[1]);
                chemin.moveTo(depart);
                cmd = relatif ? QChar(u'l') : QChar(u'L'); // further pairs are lines
            }
            break;
        case 'L':
            if ((lu = lire(2, v)))
                chemin.lineTo(o + QPointF(v[0], v[1]));
            break;
        case 'H':
            if ((lu = lire(1, v)))
                chemin.lineTo((relatif ? o.x() : 0) + v[0], chemin.currentPosition().y());
            break;
        case 'V':
            if ((lu = lire(1, v)))
                chemin.lineTo(chemin.currentPosition().x(), (relatif ? o.y() : 0) + v[0]);
            break;
        case 'C':
            if ((lu = lire(6, v))) {
                dernierControle = o + QPointF(v[2], v[3]);
                chemin.cubicTo(o + QPointF(v[0], v[1]), dernierControle, o + QPointF(v[4], v[5]));
            }
            break;
        case 'S':
            if ((lu = lire(4, v))) {
                const QPointF p = chemin.currentPosition();
                const QPointF c1 = precedente == u'C' || precedente == u'S' ? 2 * p - dernierControle : p;
                dernierControle = o + QPointF(v[0], v[1]);
                chemin.cubicTo(c1, dernierControle, o + QPointF(v[2], v[3]));
            }
            break;
        case 'Q':
            if ((lu = lire(4, v))) {
                dernierControle = o + QPointF(v[0], v[1]);
                chemin.quadTo(dernierControle, o + QPointF(v[2], v[3]));
            }
            break;
        case 'T':
            if ((lu = lire(2, v))) {
                const QPointF p = chemin.currentPosition();
                dernierControle = precedente == u'Q' || precedente == u'T' ? 2 * p - dernierControle : p;
                chemin.quadTo(dernierControle, o + QPointF(v[0], v[1]));
            }
            break;
        case 'A': {
            std::optional<bool> grand, sens;
            lu = lire(3, v) && (grand = l.drapeau()) && (sens = l.drapeau()) && lire(2, v + 3);
            if (lu)
                arc(chemin, v[0], v[1], v[2], *grand, *sens, o + QPointF(v[3], v[4]));
            break;
        }
        default:
            lu = false;
        }
        if (!lu)
            break;
        precedente = maj;
    }
    return chemin;
}
