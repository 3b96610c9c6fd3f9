#include "ground/Graphemes.h"

#include <QTextBoundaryFinder>

namespace {

// Position after the first `n` graphemes, or -1 when the text has fewer.
qsizetype finApres(const QString &texte, qsizetype n, qsizetype *compte)
{
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texte);
    qsizetype vus = 0;
    while (limites.toNextBoundary() != -1) {
        ++vus;
        if (vus == n) {
            *compte = vus;
            return limites.position();
        }
    }
    *compte = vus;
    return -1;
}

} // namespace

qsizetype nombreGraphemes(const QString &texte)
{
    if (texte.isEmpty())
        return 0;
    qsizetype compte = 0;
    finApres(texte, -1, &compte);
    return compte;
}

QString premiersGraphemes(const QString &texte, qsizetype n)
{
    // A text of at most n UTF-16 units cannot hold more than n graphemes.
    if (texte.size() <= n)
        return texte;
    if (n <= 0)
        return QString();
    qsizetype compte = 0;
    const qsizetype fin = finApres(texte, n, &compte);
    return fin < 0 ? texte : texte.left(fin);
}
