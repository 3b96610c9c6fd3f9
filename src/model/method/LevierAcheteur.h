#pragma once

// A buyer lever: one of the motivations that move a prospect to buy, with
// the way to recognise it and to speak to it. The table comes from the rules
// script's reference data; the application knows only one fallback lever.

#include "ground/DecodageSouple.h"

#include <QList>
#include <QString>

#include <optional>

struct LevierAcheteur
{
    QString id;
    QString nom;
    QString sigle;
    QString resume;
    QString signes;
    QString parler;
    QString eviter;

    /// Strict: the seven keys must all hold texts.
    static std::optional<LevierAcheteur> depuisJSON(const NoeudJSON &v);
    bool operator==(const LevierAcheteur &) const = default;

    /// The lever of the table with that id; nothing for an absent or unknown id.
    static std::optional<LevierAcheteur> levier(const std::optional<QString> &id);

    /// The lever that stands in when the rules data gives none.
    static LevierAcheteur parDefaut(bool anglais);
};
