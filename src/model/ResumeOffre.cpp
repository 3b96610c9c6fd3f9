#include "model/ResumeOffre.h"

#include <QStringList>

QString premierMot(const QString &texte)
{
    return texte.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
}

std::optional<QString> idOffreDeFiltre(const QString &filtre)
{
    const QString id = filtre.trimmed();
    if (id.isEmpty() || id == QLatin1String("*"))
        return std::nullopt;
    return id;
}
