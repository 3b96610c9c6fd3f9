#include "cloud/compte/SourceAcquisition.h"

#include "ground/Preferences.h"

#include <QUrlQuery>
#include <QVariantMap>

namespace SourceAcquisition {

namespace {
QString rogner(const QString &t)
{
    // Spaces and tabs only: a line break inside a value is kept as sent.
    qsizetype debut = 0;
    qsizetype fin = t.size();
    const auto blanc = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (debut < fin && blanc(t[debut]))
        ++debut;
    while (fin > debut && blanc(t[fin - 1]))
        --fin;
    return t.mid(debut, fin - debut);
}
} // namespace

QMap<QString, QString> lire(const Preferences *preferences)
{
    QMap<QString, QString> r;
    if (!preferences)
        return r;
    const QVariant v = preferences->valeur(cle());
    if (v.typeId() != QMetaType::QVariantMap)
        return r;
    const QVariantMap m = v.toMap();
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            return {};
        r.insert(it.key(), it.value().toString());
    }
    return r;
}

void capturer(Preferences *preferences, const QUrl &lien)
{
    if (!preferences || !lire(preferences).isEmpty())
        return;
    if (!lien.isValid())
        return;
    const QList<QPair<QString, QString>> items = QUrlQuery(lien).queryItems(QUrl::FullyDecoded);
    QVariantMap gardes;
    for (const char *nom : {"utm_source", "utm_medium", "utm_campaign", "partenaire"}) {
        const QString n = QString::fromLatin1(nom);
        for (const auto &item : items) {
            if (item.first != n)
                continue;
            const QString valeur = rogner(item.second);
            if (!valeur.isEmpty())
                gardes.insert(n, valeur.left(120));
            break;
        }
    }
    if (!gardes.isEmpty())
        preferences->definir(cle(), gardes);
}

} // namespace SourceAcquisition
