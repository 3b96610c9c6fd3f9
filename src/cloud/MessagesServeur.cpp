#include "cloud/MessagesServeur.h"

#include "ground/JSONValeur.h"

#include <QFile>

MessagesServeur::Table MessagesServeur::lireTable(const QByteArray &json)
{
    Table table;
    const auto v = JSONValeur::depuisDonnees(json);
    if (!v || !v->entrees())
        return table;
    const auto exacts = v->valeur(QStringLiteral("exacts"));
    const auto modeles = v->valeur(QStringLiteral("modeles"));
    // Both keys are required: a table that lacks one is unreadable.
    if (!exacts || !exacts->entrees() || !modeles || !modeles->elements())
        return table;
    Table lue;
    for (auto it = exacts->entrees()->cbegin(); it != exacts->entrees()->cend(); ++it) {
        if (!it.value().texteBrut())
            return table;
        lue.exacts.insert(it.key(), *it.value().texteBrut());
    }
    const JSONValeur::Tableau listeModeles = *modeles->elements();
    for (const JSONValeur &m : listeModeles) {
        const auto re = m.valeur(QStringLiteral("re"));
        const auto en = m.valeur(QStringLiteral("en"));
        if (!re || !re->texteBrut() || !en || !en->texteBrut())
            return table;
        QRegularExpression motif(*re->texteBrut());
        if (!motif.isValid())
            continue;
        lue.modeles.append({motif, *en->texteBrut()});
    }
    return lue;
}

const MessagesServeur::Table &MessagesServeur::table()
{
    static const Table t = [] {
        QFile f(QStringLiteral(":/cloud/messages-serveur-en.json"));
        return f.open(QIODevice::ReadOnly) ? lireTable(f.readAll()) : Table{};
    }();
    return t;
}

std::optional<QString> MessagesServeur::traduire(const QString &francais, const Table &table)
{
    const QString t = francais.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (const auto it = table.exacts.constFind(t); it != table.exacts.constEnd())
        return *it;
    for (const auto &[motif, modele] : table.modeles) {
        if (!motif.match(t).hasMatch())
            continue;
        // Every match replaced by the template, its $n expanded.
        QString resultat;
        qsizetype position = 0;
        auto it = motif.globalMatch(t);
        while (it.hasNext()) {
            const auto m = it.next();
            resultat += t.mid(position, m.capturedStart() - position);
            QString remplace;
            for (qsizetype i = 0; i < modele.size(); ++i) {
                if (modele[i] == QLatin1Char('$') && i + 1 < modele.size() && modele[i + 1].isDigit()) {
                    remplace += m.captured(modele[i + 1].digitValue());
                    ++i;
                } else {
                    remplace += modele[i];
                }
            }
            resultat += remplace;
            position = m.capturedEnd();
        }
        resultat += t.mid(position);
        return resultat;
    }
    return std::nullopt;
}
