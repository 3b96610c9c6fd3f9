#include "model/cloud/DateISO.h"

#include "ground/DecodageSouple.h"

#include <QRegularExpression>

std::optional<QDateTime> lireDateISO(const std::optional<QString> &texte)
{
    if (!texte)
        return std::nullopt;
    QString t = rognerEspacesEtTabs(*texte);
    if (t.isEmpty())
        return std::nullopt;
    if (t.size() > 10 && t.at(10) == QLatin1Char(' '))
        t[10] = QLatin1Char('T');
    if (estJourISO(t))
        return formateurJour::date(t);
    static const QRegularExpression heuresSeules(QStringLiteral("[+-]\\d{2}$"));
    if (heuresSeules.match(t).hasMatch())
        t += QStringLiteral(":00");
    static const QRegularExpression fraction(QStringLiteral("\\.(\\d{3})\\d+"));
    const auto m = fraction.match(t);
    if (m.hasMatch())
        t.replace(m.capturedStart(), m.capturedLength(), QLatin1Char('.') + m.captured(1));
    // The internet profile: full date, "T", full time, optional fraction, a zone.
    static const QRegularExpression profil(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})$"));
    if (!profil.match(t).hasMatch())
        return std::nullopt;
    const QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid())
        return std::nullopt;
    return d.toUTC();
}

std::optional<QDateTime> lireDateChamp(const LecteurJSON &l, const char *cle)
{
    return lireDateISO(l.decoderTexteOptionnel(cle));
}
