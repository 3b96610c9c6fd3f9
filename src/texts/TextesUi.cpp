#include "texts/TextesUi.h"

QString remplirModele(QString modele, qint64 nombre, const QString &texte)
{
    modele.replace(QStringLiteral("%lld"), QString::number(nombre));
    modele.replace(QStringLiteral("%@"), texte);
    return modele;
}
