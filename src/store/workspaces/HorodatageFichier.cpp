#include "store/workspaces/HorodatageFichier.h"

#include <QLocale>

QString horodatageFichier(const QDateTime &date)
{
    return QLocale::c().toString(date.toLocalTime(), QStringLiteral("yyyyMMdd-HHmmss"));
}
