#include "engine/ArgumentMoteur.h"

QJSValue ArgumentMoteur::versScript() const
{
    if (const auto *t = std::get_if<QString>(&m_valeur))
        return QJSValue(*t);
    if (const auto *x = std::get_if<double>(&m_valeur))
        return QJSValue(*x);
    if (const auto *b = std::get_if<bool>(&m_valeur))
        return QJSValue(*b);
    return QJSValue(QJSValue::NullValue);
}
