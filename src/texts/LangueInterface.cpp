#include "texts/LangueInterface.h"

#include "texts/Traductions.h"

namespace {
LangueInterface &stockage()
{
    static LangueInterface langue;
    return langue;
}
} // namespace

QLocale LangueInterface::locale() const
{
    if (!anglais())
        return QLocale(QLocale::French, QLocale::France);
    if (localeAnglaise && localeAnglaise->language() == QLocale::English)
        return *localeAnglaise;
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString LangueInterface::systeme() const
{
    return normaliser(langueSysteme ? langueSysteme() : QString());
}

const LangueInterface &LangueInterface::actuelle()
{
    return stockage();
}

void LangueInterface::definir(LangueInterface langue)
{
    langue.courante = normaliser(langue.courante);
    Traductions::appliquer(langue.anglais());
    stockage() = std::move(langue);
}

QString LangueInterface::normaliser(const QString &code)
{
    return code.trimmed().toLower().startsWith(QLatin1String("en")) ? QStringLiteral("en")
                                                                     : QStringLiteral("fr");
}
