#include "model/method/TexteMethode.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QUuid>

namespace {

// Texts below the combining marks with no carriage return are one character
// per code unit: the common case is counted without a boundary finder.
bool unCaractereParUnite(const QString &t)
{
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (u >= 0x300 || u == u'\r')
            return false;
    }
    return true;
}

// Splits on any white space, drops empty pieces, joins with one separator.
QString joindreMots(const QString &t, QChar separateur, bool (*estSeparateur)(QChar))
{
    QString sortie;
    sortie.reserve(t.size());
    bool enMot = false;
    for (QChar c : t) {
        if (estSeparateur(c)) {
            enMot = false;
            continue;
        }
        if (!enMot && !sortie.isEmpty())
            sortie.append(separateur);
        enMot = true;
        sortie.append(c);
    }
    return sortie;
}

} // namespace

namespace texteMethode {

qsizetype nombreCaracteres(const QString &t)
{
    if (unCaractereParUnite(t))
        return t.size();
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, t);
    qsizetype n = 0;
    while (f.toNextBoundary() != -1)
        ++n;
    return n;
}

QString premiersCaracteres(const QString &t, qsizetype n)
{
    if (n <= 0)
        return {};
    if (unCaractereParUnite(t))
        return t.size() <= n ? t : t.left(n);
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, t);
    qsizetype compte = 0;
    qsizetype position = 0;
    while (compte < n) {
        const qsizetype p = f.toNextBoundary();
        if (p == -1)
            return t;
        position = p;
        ++compte;
    }
    return t.left(position);
}

QString replie(const QString &t)
{
    const QString decompose = t.normalized(QString::NormalizationForm_D);
    QString sansAccents;
    sansAccents.reserve(decompose.size());
    for (QChar c : decompose) {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            break;
        default:
            sansAccents.append(c);
        }
    }
    return sansAccents.normalized(QString::NormalizationForm_C).toCaseFolded().toLower();
}

QString cleComparaison(const QString &t)
{
    QString r = replie(t);
    r.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x2018), QLatin1Char('\''));
    return joindreMots(r, QLatin1Char(' '), [](QChar c) { return c.isSpace(); });
}

QString identifiantEtape(const QString &t)
{
    const QString r = replie(t);
    QString brut;
    brut.reserve(r.size());
    const QList<uint> points = r.toUcs4();
    for (uint p : points) {
        if (QChar::isLetterOrNumber(char32_t(p)))
            brut.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(&p), 1));
        else
            brut.append(QLatin1Char('_'));
    }
    return joindreMots(brut, QLatin1Char('_'), [](QChar c) { return c == QLatin1Char('_'); });
}

QString nouvelUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString localise(const char *francais)
{
    return QCoreApplication::translate("Korvalis", francais);
}

} // namespace texteMethode

QString identifiantDepuisTexte(const QString &texte)
{
    const QString r = texteMethode::replie(texte);
    QString brut;
    brut.reserve(r.size());
    for (QChar c : r) {
        const char16_t u = c.unicode();
        const bool garde = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        brut.append(garde ? c : QLatin1Char('_'));
    }
    return joindreMots(brut, QLatin1Char('_'), [](QChar c) { return c == QLatin1Char('_'); }).left(40);
}
