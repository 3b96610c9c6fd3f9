#pragma once

// The English versions of the French sentences the backend sends, read once
// from the resource "messages-serveur-en.json": whole sentences first, then
// patterns tried in order whose template may use $1, $2...

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <optional>

class MessagesServeur
{
public:
    struct Table
    {
        QMap<QString, QString> exacts;
        QList<QPair<QRegularExpression, QString>> modeles;
    };

    /// A table from the JSON text of the resource; empty when unreadable.
    /// Patterns that do not compile are dropped, the others keep their order.
    static Table lireTable(const QByteArray &json);
    /// The shipped table, read once.
    static const Table &table();
    static std::optional<QString> traduire(const QString &francais, const Table &table = MessagesServeur::table());
};
