#pragma once

// Qualification answers heard in a call, as the rules script and the AI tasks
// return them.

#include "ground/DecodageSouple.h"

#include <QString>

#include <optional>

class EcrivainJSON;

/// One grid item heard, as AI tasks and analyses return it. Answers that carry
/// the item's identifier under "itemId" are accepted.
struct ItemEntendu
{
    QString item;
    QString nom;
    QString valeur;
    QString preuve;

    static std::optional<ItemEntendu> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const ItemEntendu &) const = default;
};

/// A qualification answer that the rules script recognised in what was said.
struct QualificationEntendue
{
    QString champ;
    QString valeur;
    QString extrait;

    static std::optional<QualificationEntendue> depuisJSON(const NoeudJSON &v);
    void versJSON(EcrivainJSON &e) const;
    bool operator==(const QualificationEntendue &) const = default;
};
