#include "model/CouleurOffre.h"

#include <array>

namespace {

struct Description
{
    const char *brut;
    const char *francais;
    const char *anglais;
    const char *teinte;
};

// Indexed by CouleurOffre::Valeur.
constexpr std::array<Description, 6> descriptions{{
    {"bleu", "Bleu", "Blue", "#3B82F6"},
    {"violet", "Violet", "Purple", "#8B5CF6"},
    {"vert", "Vert", "Green", "#10B981"},
    {"ambre", "Ambre", "Amber", "#F59E0B"},
    {"rose", "Rose", "Pink", "#EC4899"},
    {"turquoise", "Turquoise", "Turquoise", "#14B8A6"},
}};

} // namespace

std::optional<CouleurOffre> CouleurOffre::depuisBrut(const QString &brut)
{
    for (size_t i = 0; i < descriptions.size(); ++i) {
        if (brut == QLatin1String(descriptions[i].brut))
            return CouleurOffre(Valeur(i));
    }
    return std::nullopt;
}

QString CouleurOffre::brutOu(const QString &lu, Valeur repli)
{
    return depuisBrut(lu).value_or(CouleurOffre(repli)).brut();
}

QList<CouleurOffre> CouleurOffre::toutes()
{
    return {Bleu, Violet, Vert, Ambre, Rose, Turquoise};
}

QString CouleurOffre::brut() const
{
    return QString::fromLatin1(descriptions[m_valeur].brut);
}

QString CouleurOffre::libelle(const QString &langue) const
{
    const Description &d = descriptions[m_valeur];
    return QString::fromLatin1(langue == QLatin1String("en") ? d.anglais : d.francais);
}

QString CouleurOffre::teinte() const
{
    return QString::fromLatin1(descriptions[m_valeur].teinte);
}
