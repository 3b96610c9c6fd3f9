#include "engine/EmphaseMotsCles.h"

#include <QList>
#include <QRegularExpression>
#include <QLocale>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

const QSet<QString> &pronoms()
{
    static const QSet<QString> mots = {
        QStringLiteral("il"), QStringLiteral("elle"), QStringLiteral("ils"), QStringLiteral("elles"),
        QStringLiteral("on"), QStringLiteral("je"), QStringLiteral("j"), QStringLiteral("vous"),
        QStringLiteral("nous"), QStringLiteral("tu"), QStringLiteral("he"), QStringLiteral("she"),
        QStringLiteral("they"), QStringLiteral("we"), QStringLiteral("you"), QStringLiteral("i"),
        QStringLiteral("it")};
    return mots;
}

const QSet<QString> &motsLiaison()
{
    static const QSet<QString> mots = {
        QStringLiteral("avec"), QStringLiteral("pour"), QStringLiteral("et"), QStringLiteral("ou"),
        QStringLiteral("qui"), QStringLiteral("que"), QStringLiteral("quand"), QStringLiteral("sans"),
        QStringLiteral("dans"), QStringLiteral("sur"), QStringLiteral("avant"), QStringLiteral("après"),
        QStringLiteral("apres"), QStringLiteral("est"), QStringLiteral("sont"), QStringLiteral("a"),
        QStringLiteral("ont"), QStringLiteral("va"), QStringLiteral("peut"), QStringLiteral("doit"),
        QStringLiteral("en"), QStringLiteral("par"), QStringLiteral("and"), QStringLiteral("or"),
        QStringLiteral("with"), QStringLiteral("for"), QStringLiteral("to"), QStringLiteral("is"),
        QStringLiteral("are"), QStringLiteral("has"), QStringLiteral("have"), QStringLiteral("before"),
        QStringLiteral("after"), QStringLiteral("in"), QStringLiteral("on"), QStringLiteral("by")};
    return mots;
}

const QSet<QString> &articles()
{
    static const QSet<QString> mots = {
        QStringLiteral("de"), QStringLiteral("d"), QStringLiteral("du"), QStringLiteral("des"),
        QStringLiteral("la"), QStringLiteral("le"), QStringLiteral("les"), QStringLiteral("l"),
        QStringLiteral("un"), QStringLiteral("une"), QStringLiteral("au"), QStringLiteral("aux"),
        QStringLiteral("the"), QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("of")};
    return mots;
}

// One character folded without case and accents; a lone combining mark
// folds to nothing.
QString plier(QChar c)
{
    QString decompose = QString(c).normalized(QString::NormalizationForm_D);
    decompose.removeIf([](QChar x) { return x.category() == QChar::Mark_NonSpacing; });
    return decompose.toCaseFolded();
}

// The folded text and, for each of its characters, the index of the
// character of the original that gave it.
struct TextePlie
{
    QString texte;
    QList<qsizetype> origine;
};

TextePlie plierAvecOrigine(const QString &texte)
{
    TextePlie resultat;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QString p = plier(texte.at(i));
        resultat.texte += p;
        for (qsizetype k = 0; k < p.size(); ++k)
            resultat.origine.append(i);
    }
    return resultat;
}

// The normalised form of a word: folded without case and accents, cut on
// every character that is not a letter or a digit, pieces joined with one
// space. (The briefs compare words the same way.)
QString normaliserMotsEmphase(const QString &texte)
{
    static const QLocale francais(QLocale::French, QLocale::France);
    QString plie;
    for (QChar c : texte)
        plie += plier(c);
    plie = francais.toLower(plie);
    QStringList morceaux;
    QString courant;
    for (QChar c : std::as_const(plie)) {
        if (c.isLetterOrNumber()) {
            courant += c;
        } else if (!courant.isEmpty()) {
            morceaux.append(courant);
            courant.clear();
        }
    }
    if (!courant.isEmpty())
        morceaux.append(courant);
    return morceaux.join(QLatin1Char(' '));
}

} // namespace

DecoupageMotsCles decouperMotsCles(const QString &texte, const QString &motsCles, bool question)
{
    const DecoupageMotsCles sansEmphase{texte, QString(), QString()};

    // 1. The key words, when the sentence holds them.
    const QString cles = motsCles.trimmed();
    if (!cles.isEmpty() && cles.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size() <= 3) {
        const TextePlie phrase = plierAvecOrigine(texte);
        const TextePlie recherche = plierAvecOrigine(cles);
        const qsizetype position = phrase.texte.indexOf(recherche.texte);
        if (position >= 0 && !recherche.texte.isEmpty()) {
            const qsizetype debut = phrase.origine.at(position);
            qsizetype fin = phrase.origine.at(position + recherche.texte.size() - 1) + 1;
            // Accents written as separate marks belong to the last letter.
            while (fin < texte.size() && plier(texte.at(fin)).isEmpty())
                ++fin;
            return {texte.left(debut), texte.mid(debut, fin - debut), texte.mid(fin)};
        }
    }
    // 2. A question gets no automatic emphasis.
    if (question)
        return sansEmphase;

    // 3-4. The first words, unless the sentence starts with a pronoun.
    const QStringList mots = texte.split(QLatin1Char(' '));
    if (mots.isEmpty() || mots.first().isEmpty() || pronoms().contains(normaliserMotsEmphase(mots.first())))
        return sansEmphase;

    // 5. At most three words, up to a linking word or a closing punctuation.
    static const QString ponctuation = QStringLiteral(",:;?.!");
    QStringList pris;
    for (const QString &mot : mots) {
        if (pris.size() == 3 || mot.isEmpty())
            break;
        if (!pris.isEmpty() && motsLiaison().contains(normaliserMotsEmphase(mot)))
            break;
        pris.append(mot);
        if (ponctuation.contains(mot.back()))
            break;
    }
    // 6. No article at the end.
    while (pris.size() > 1 && articles().contains(normaliserMotsEmphase(pris.last())))
        pris.removeLast();

    // 7. Emphasis on part of the sentence only.
    const qsizetype motsNonVides = std::count_if(mots.cbegin(), mots.cend(),
                                                 [](const QString &m) { return !m.isEmpty(); });
    if (pris.size() >= motsNonVides)
        return sansEmphase;
    const QString emphase = pris.join(QLatin1Char(' '));
    return {QString(), emphase, texte.mid(emphase.size())};
}
