#include "model/crm/RegistreDetecte.h"

#include "ground/ChampsJSON.h"

#include <QCoreApplication>

namespace {
constexpr std::array champsRegistreDetecte{
    champ<&RegistreDetecte::registre>("registre"),
    champ<&RegistreDetecte::confiance>("confiance"),
    champ<&RegistreDetecte::raison>("raison"),
    champ<&RegistreDetecte::depuisMs>("depuisMs"),
    champ<&RegistreDetecte::sansObjet>("sansObjet"),
};
} // namespace

std::optional<RegistreDetecte> RegistreDetecte::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsRegistreDetecte);
}

void RegistreDetecte::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsRegistreDetecte);
}

const RegistreEffectif &RegistreEffectif::parDefaut()
{
    static const RegistreEffectif defaut = [] {
        RegistreEffectif r;
        r.valeur = QStringLiteral("vous");
        r.source = QStringLiteral("defaut");
        r.libelle = QCoreApplication::translate("RegistreEffectif", "Vouvoiement");
        r.detail = QCoreApplication::translate("RegistreEffectif",
                                               "Par défaut, tant qu'aucun tutoiement n'est repéré.");
        return r;
    }();
    return defaut;
}

namespace {
constexpr std::array champsRegistreEffectif{
    champ<&RegistreEffectif::valeur>("valeur"),
    champ<&RegistreEffectif::source>("source"),
    champ<&RegistreEffectif::confiance>("confiance"),
    champ<&RegistreEffectif::libelle>("libelle"),
    champ<&RegistreEffectif::detail>("detail"),
    champ<&RegistreEffectif::choix>("choix"),
};
} // namespace

std::optional<RegistreEffectif> RegistreEffectif::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsRegistreEffectif);
}

void RegistreEffectif::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsRegistreEffectif);
}

