#pragma once

// The user's preferences (the `kv.` keys, the interface language...): one small
// key-value interface so that services take it in their constructor and tests
// hand them a store of their own.

#include <QString>
#include <QVariant>

#include <optional>

class Preferences
{
public:
    virtual ~Preferences() = default;

    /// The stored value, or an invalid QVariant when the key is absent.
    virtual QVariant valeur(const QString &cle) const = 0;
    virtual void definir(const QString &cle, const QVariant &valeur) = 0;
    virtual void retirer(const QString &cle) = 0;

    bool contient(const QString &cle) const { return valeur(cle).isValid(); }
    /// The value when it is stored as a text; nothing otherwise.
    std::optional<QString> texte(const QString &cle) const;
    /// The value read as a Bool (also from the "true"/"false" texts of an INI
    /// file); `defaut` when absent or not a Bool.
    bool booleen(const QString &cle, bool defaut = false) const;
};
