#include "engine/LangueInterface.h"

#include <QLocale>

namespace {

QString calculerLangue()
{
    const QString forcee = qEnvironmentVariable("KV_LANGUE").trimmed().toLower();
    if (forcee == QLatin1String("fr") || forcee == QLatin1String("en"))
        return forcee;
    for (const QString &langue : QLocale::system().uiLanguages()) {
        const QString l = langue.toLower();
        if (l.startsWith(QLatin1String("en")))
            return QStringLiteral("en");
        if (l.startsWith(QLatin1String("fr")))
            return QStringLiteral("fr");
    }
    return QStringLiteral("fr");
}

} // namespace

QString codeLangueInterface()
{
    static const QString code = calculerLangue();
    return code;
}
