#include "engine/TexteJSON.h"

#include <QCoreApplication>

QString ErreurEncodageJSON::texte() const
{
    return QCoreApplication::translate("ErreurMoteur",
                                       "Une donnée contient un nombre qui ne s'écrit pas en JSON.");
}

const char *ErreurEncodageJSON::what() const noexcept
{
    return "Une donnée contient un nombre qui ne s'écrit pas en JSON.";
}

QString texteJSONTrie(const std::string &json)
{
    // Records write their fields in declaration order; one rewrite sorts them.
    const std::optional<QByteArray> trie =
        reformaterJSON(QByteArrayView(json.data(), qsizetype(json.size())), false);
    return trie ? QString::fromUtf8(*trie) : QStringLiteral("null");
}
