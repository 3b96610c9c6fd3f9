#pragma once

// One argument of a rules-script call. Only four kinds of values ever cross
// into the script: a text (plain, or holding JSON), a number, a boolean and
// null. Records and JSON values go as their JSON text (`texteJSON`), so the
// type has no way to carry a script object.

#include "ground/JSONValeur.h"

#include <QJSValue>
#include <QString>

#include <optional>
#include <variant>

class ArgumentMoteur
{
public:
    ArgumentMoteur(std::nullptr_t) {}
    ArgumentMoteur(const QString &texte) : m_valeur(texte) {}
    ArgumentMoteur(const char *texte) : m_valeur(QString::fromUtf8(texte)) {}
    ArgumentMoteur(double nombre) : m_valeur(nombre) {}
    ArgumentMoteur(int nombre) : m_valeur(double(nombre)) {}
    ArgumentMoteur(qint64 nombre) : m_valeur(double(nombre)) {}
    ArgumentMoteur(bool drapeau) : m_valeur(drapeau) {}
    /// An absent optional text is sent as the script's null.
    ArgumentMoteur(const std::optional<QString> &texte)
    {
        if (texte)
            m_valeur = *texte;
    }

    /// A JSON value travels as its JSON text ("null" for `JSONValeur()`).
    static ArgumentMoteur json(const JSONValeur &valeur) { return valeur.texteJSON(); }

    QJSValue versScript() const;

    bool operator==(const ArgumentMoteur &) const = default;

private:
    std::variant<std::nullptr_t, QString, double, bool> m_valeur;
};

using ArgumentsMoteur = QList<ArgumentMoteur>;
