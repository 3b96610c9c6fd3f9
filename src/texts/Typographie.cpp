#include "texts/Typographie.h"

#include <QRegularExpression>

QString ajouterEspacesInsecables(const QString &texte)
{
    static const QChar insecable(0x00A0);
    static const QString signesApres[] = {
        QStringLiteral("?"), QStringLiteral("!"), QStringLiteral(":"), QStringLiteral(";"),
    };
    QString r = texte;
    for (const QString &signe : signesApres)
        r.replace(QLatin1Char(' ') + signe, insecable + signe);
    r.replace(QStringLiteral("« "), QStringLiteral("«") + insecable);
    r.replace(QStringLiteral(" »"), insecable + QStringLiteral("»"));
    r.replace(QStringLiteral(" %"), insecable + QStringLiteral("%"));
    r.replace(QStringLiteral(" €"), insecable + QStringLiteral("€"));

    // A match consumes the digit before its space, so one pass joins every
    // other separator of a long number; the second pass joins the rest.
    static const QRegularExpression groupe(QStringLiteral("(\\d) (\\d{3})(?!\\d)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QString remplacement = QStringLiteral("\\1") + insecable + QStringLiteral("\\2");
    r.replace(groupe, remplacement);
    r.replace(groupe, remplacement);
    return r;
}
