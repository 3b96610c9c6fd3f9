#include "texts/Formateurs.h"

#include "ground/DecodageSouple.h"
#include "texts/LangueInterface.h"
#include "texts/TextesUi.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const QChar insecable(0x00A0);

// One translation context for the formatters' words and patterns.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Formateurs)
};

bool anglais()
{
    return LangueInterface::actuelle().anglais();
}

/// A rounded value as plain digits; values past the 64-bit range keep their digits too.
QString entierTexte(double arrondi)
{
    if (arrondi == 0)
        return QStringLiteral("0");
    if (std::fabs(arrondi) < 9.2e18)
        return QString::number(qint64(arrondi));
    char tampon[400];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, arrondi,
                                   std::chars_format::fixed, 0);
    return QString::fromLatin1(tampon, fin.ptr - tampon);
}

QString grouper(const QString &chiffres, QChar separateur)
{
    QString r;
    const qsizetype n = chiffres.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += separateur;
        r += chiffres[i];
    }
    return r;
}

QString compte(qint64 n, bool futur, const char *futurCle, const char *passeCle)
{
    return remplirModele(Textes::tr(futur ? futurCle : passeCle), n);
}

} // namespace

QString formaterMontant(std::optional<double> montant)
{
    if (!montant || !std::isfinite(*montant))
        return {};
    const double arrondi = std::round(*montant);
    const bool negatif = arrondi < 0;
    QString chiffres = entierTexte(std::fabs(arrondi));
    if (anglais())
        return (negatif ? QStringLiteral("-€") : QStringLiteral("€"))
            + grouper(chiffres, QLatin1Char(','));
    return (negatif ? QStringLiteral("-") : QString()) + grouper(chiffres, insecable) + insecable
        + QStringLiteral("€");
}

QString formaterNombre(double valeur)
{
    if (!std::isfinite(valeur))
        return {};
    if (valeur == std::round(valeur))
        return entierTexte(valeur);
    // One decimal, as printf's "%.1f" writes it: the exact value of the double
    // correctly rounded, a tie going to the even tenth (0.25 gives 0,2).
    char tampon[400];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, 1);
    QString texte = QString::fromLatin1(tampon, fin.ptr - tampon);
    if (texte == QLatin1String("-0.0"))
        texte = QStringLiteral("0.0"); // a value that rounds to zero carries no sign
    if (!anglais())
        texte.replace(QLatin1Char('.'), QLatin1Char(','));
    return texte;
}

QString formaterPourcentage(double valeur)
{
    if (!std::isfinite(valeur))
        return {};
    const QString nombre = entierTexte(std::round(valeur));
    return anglais() ? nombre + QStringLiteral("%") : nombre + insecable + QStringLiteral("%");
}

QString formaterDureeLisible(double secondes)
{
    const double arrondi = std::isfinite(secondes) ? std::round(secondes) : 0;
    const qint64 t = arrondi > 0 ? qint64(std::min(arrondi, 9.2e18)) : 0;
    if (t < 60)
        return remplirModele(Textes::tr("%lld s"), t);
    if (t < 3600) {
        if (t % 60 == 0)
            return remplirModele(Textes::tr("%lld min"), t / 60);
        return remplirModele(Textes::tr("%lld min %@"), t / 60, deuxChiffres(t % 60));
    }
    return remplirModele(Textes::tr("%lld h %@"), t / 3600, deuxChiffres(t % 3600 / 60));
}

QString formaterChrono(double secondes)
{
    const double bas = std::isfinite(secondes) ? std::floor(secondes) : 0;
    const qint64 t = bas >= 1 ? qint64(std::min(bas, 9.2e18)) : 0;
    if (t < 3600)
        return deuxChiffres(t / 60) + QLatin1Char(':') + deuxChiffres(t % 60);
    return QString::number(t / 3600) + QLatin1Char(':') + deuxChiffres(t % 3600 / 60)
        + QLatin1Char(':') + deuxChiffres(t % 60);
}

QString deuxChiffres(qint64 n)
{
    return n <= 9 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

QString formaterDateRelative(const std::optional<QString> &texte, const QDateTime &maintenant)
{
    const std::optional<QDateTime> date = dateDepuisTexte(texte);
    if (!date)
        return {};
    const qint64 jours = maintenant.toLocalTime().date().daysTo(date->toLocalTime().date());
    if (jours == -1)
        return Textes::tr("hier");
    if (jours == 1)
        return Textes::tr("demain");
    const qint64 d = std::abs(jours);
    const bool futurJour = jours > 0;
    if (jours == 0) {
        if (estJourISO(texte->trimmed()))
            return Textes::tr("aujourd'hui");
        const double minutes = std::round(double(maintenant.msecsTo(*date)) / 60000.0);
        const qint64 m = qint64(std::fabs(minutes));
        if (m == 0)
            return Textes::tr("à l'instant");
        if (m < 60)
            return compte(m, minutes > 0, QT_TRANSLATE_NOOP("Formateurs", "dans %lld min"), QT_TRANSLATE_NOOP("Formateurs", "il y a %lld min"));
        return compte(qint64(std::round(double(m) / 60)), minutes > 0, QT_TRANSLATE_NOOP("Formateurs", "dans %lld h"),
                      QT_TRANSLATE_NOOP("Formateurs", "il y a %lld h"));
    }
    if (d <= 6)
        return compte(d, futurJour, QT_TRANSLATE_NOOP("Formateurs", "dans %lld j"), QT_TRANSLATE_NOOP("Formateurs", "il y a %lld j"));
    if (d <= 29)
        return compte(qint64(std::round(double(d) / 7)), futurJour, QT_TRANSLATE_NOOP("Formateurs", "dans %lld sem."),
                      QT_TRANSLATE_NOOP("Formateurs", "il y a %lld sem."));
    if (d <= 364)
        return compte(std::max<qint64>(1, qint64(std::round(double(d) / 30.4))), futurJour,
                      QT_TRANSLATE_NOOP("Formateurs", "dans %lld mois"), QT_TRANSLATE_NOOP("Formateurs", "il y a %lld mois"));
    return compte(qint64(std::round(double(d) / 365)), futurJour, QT_TRANSLATE_NOOP("Formateurs", "dans %lld ans"),
                  QT_TRANSLATE_NOOP("Formateurs", "il y a %lld ans"));
}

QStringList decouperMots(const QString &texte)
{
    QStringList mots;
    QString courant;
    for (const QChar c : texte) {
        if (c.isSpace() || c == QLatin1Char('\'') || c == QLatin1Char('-')) {
            if (!courant.isEmpty())
                mots.append(std::exchange(courant, QString()));
        } else {
            courant += c;
        }
    }
    if (!courant.isEmpty())
        mots.append(courant);
    return mots;
}

namespace {
/// The first `n` user-perceived characters of a word (an accent typed as a
/// separate mark stays with its letter).
QString premiersCaracteres(const QString &mot, int n)
{
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, mot);
    qsizetype fin = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype suivante = limites.toNextBoundary();
        if (suivante < 0)
            break;
        fin = suivante;
    }
    return mot.left(fin);
}
} // namespace

QString calculerInitiales(const QString &nom)
{
    // Characters are judged as a reader sees them: a letter followed by its
    // combining accent counts as one letter.
    QString propre;
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, nom);
    qsizetype debut = 0;
    for (qsizetype fin = limites.toNextBoundary(); fin >= 0; fin = limites.toNextBoundary()) {
        const QString caractere = nom.mid(debut, fin - debut);
        const char32_t premier = caractere.toUcs4().value(0);
        const bool garde = QChar::isLetterOrNumber(premier) || QChar::isSpace(premier)
            || premier == U'\'' || premier == U'-';
        propre += garde ? caractere : QStringLiteral(" ");
        debut = fin;
    }
    const QStringList mots = decouperMots(propre);
    if (mots.isEmpty())
        return {};
    if (mots.size() == 1)
        return premiersCaracteres(mots.first(), 2).toUpper();
    return (premiersCaracteres(mots.first(), 1) + premiersCaracteres(mots.last(), 1)).toUpper();
}

quint32 hachageNom(const QString &texte)
{
    quint32 h = 2166136261u;
    for (const QChar c : texte) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

QString nomAffichable(const QString &prenom, const QString &nom, const QString &societe,
                      const QString &email)
{
    QString r = prenom;
    if (!nom.isEmpty())
        r = r.isEmpty() ? nom : r + QLatin1Char(' ') + nom;
    if (!r.isEmpty())
        return r;
    return societe.isEmpty() ? email : societe;
}
