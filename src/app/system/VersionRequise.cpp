#include "app/system/VersionRequise.h"

#include <QCoreApplication>

#include <charconv>

QString VersionRequise::pageTelechargement()
{
    return QStringLiteral("https://korvalis.io/telecharger/");
}

QList<qint64> VersionRequise::composantes(const QString &version)
{
    QList<qint64> parties;
    for (const QString &piece : version.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        std::string chiffres;
        for (const QChar c : piece) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                chiffres += char(c.unicode());
        }
        qint64 n = 0;
        const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), n);
        parties.append(erreur == std::errc() && fin == chiffres.data() + chiffres.size() ? n : 0);
    }
    return parties;
}

int VersionRequise::comparer(const QString &a, const QString &b)
{
    const QList<qint64> pa = composantes(a);
    const QList<qint64> pb = composantes(b);
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const qint64 x = pa.value(i, 0);
        const qint64 y = pb.value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<VersionRequise> VersionRequise::depuisEtatServeur(const JSONValeur &etat,
                                                                const QString &versionInstallee)
{
    const std::optional<JSONValeur> versions = etat.valeur(QStringLiteral("versionsMin"));
    const std::optional<JSONValeur> mac = versions ? versions->valeur(QStringLiteral("mac")) : std::nullopt;
    const std::optional<QString> minimum = mac ? mac->texteBrut() : std::nullopt;
    if (!minimum || minimum->isEmpty() || comparer(versionInstallee, *minimum) != -1)
        return std::nullopt;
    return VersionRequise{*minimum, versionInstallee, pageTelechargement(),
                          QCoreApplication::translate("VersionRequise", "Mettez à jour Korvalis pour continuer.")};
}

std::optional<VersionRequise> VersionRequise::depuisErreurServeur(const QString &code, const QString &message,
                                                                  const std::optional<JSONValeur> &details,
                                                                  const QString &versionInstallee)
{
    if (code != QLatin1String("mise_a_jour_requise"))
        return std::nullopt;
    VersionRequise v{{}, versionInstallee, pageTelechargement(), message};
    const std::optional<JSONValeur> e = details ? details->valeur(QStringLiteral("error")) : std::nullopt;
    if (e && e->genre() == JSONValeur::Genre::Objet) {
        auto texte = [&e](const char *cle) { return e->valeur(QString::fromLatin1(cle)).value_or(JSONValeur()).texteBrut(); };
        v.minimum = texte("version_min").value_or(QString());
        v.actuelle = texte("version").value_or(versionInstallee);
        v.lien = texte("lien").value_or(pageTelechargement());
    }
    return v;
}
