#include "cloud/porte/ReglesPorte.h"

#include "ground/Graphemes.h"

#include <QRegularExpression>

namespace reglesporte {

bool emailValide(const QString &adresseCoupee)
{
    // \s as Unicode white space, like the platform's own expressions.
    static const QRegularExpression motif(QStringLiteral(R"(^[^\s@]+@[^\s@]+\.[^\s@]+$)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return motif.match(adresseCoupee).hasMatch();
}

namespace {
bool espaceSansSautDeLigne(QChar c)
{
    switch (c.unicode()) {
    case '\n': case '\r': case '\v': case '\f': case 0x85: case 0x2028: case 0x2029:
        return false;
    default:
        return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
    }
}
} // namespace

QString couperEspaces(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && espaceSansSautDeLigne(texte.at(debut)))
        ++debut;
    while (fin > debut && espaceSansSautDeLigne(texte.at(fin - 1)))
        --fin;
    return texte.mid(debut, fin - debut);
}

QString nomComplet(const QString &prenom, const QString &nom)
{
    QStringList parties;
    for (const QString &p : {couperEspaces(prenom), couperEspaces(nom)})
        if (!p.isEmpty())
            parties << p;
    return parties.join(QLatin1Char(' '));
}

bool motDePasseTropCourt(const QString &motDePasse)
{
    return nombreGraphemes(motDePasse) < 8;
}

} // namespace reglesporte
