#pragma once

// The colour of an offer: the chip and picker colour that tells offers apart
// at a glance. Stored as its raw text ("bleu", "violet"...), which is also its
// identity; any other text names no colour.

#include "ground/LangueApp.h"

#include <QList>
#include <QString>

#include <optional>

class CouleurOffre
{
public:
    /// The six colours, in the order of the list of all colours.
    enum Valeur { Bleu, Violet, Vert, Ambre, Rose, Turquoise };

    constexpr CouleurOffre(Valeur v) : m_valeur(v) {}

    /// The colour stored under this text; none for any other text (exact,
    /// case-sensitive).
    static std::optional<CouleurOffre> depuisBrut(const QString &brut);
    /// The raw value of the colour stored under `lu`, else of `repli`: how a
    /// stored colour reads back.
    static QString brutOu(const QString &lu, Valeur repli);
    /// Every colour, blue first.
    static QList<CouleurOffre> toutes();

    Valeur valeur() const { return m_valeur; }
    /// The stored text: "bleu", "violet", "vert", "ambre", "rose", "turquoise".
    QString brut() const;
    /// The display name in the interface language ("fr" or "en").
    QString libelle(const QString &langue = LangueApp::code()) const;
    /// The colour the interface paints, as "#RRGGBB".
    QString teinte() const;

    bool operator==(const CouleurOffre &) const = default;

private:
    Valeur m_valeur;
};
