#include "model/crm/RegistreDetecte.h"

#include <QCoreApplication>

std::optional<RegistreDetecte> RegistreDetecte::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    RegistreDetecte r;
    r.registre = l.decoderTexteSouple("registre", QStringLiteral("inconnu"));
    r.confiance = l.decoderNombreSouple("confiance").value_or(0);
    r.raison = l.decoderTexteSouple("raison");
    r.depuisMs = l.decoderEntierSouple("depuisMs");
    r.sansObjet = l.decoderBooleenStrict("sansObjet");
    return r;
}

void RegistreDetecte::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("registre", registre);
    e.champ("confiance", confiance);
    e.champ("raison", raison);
    e.champ("depuisMs", depuisMs);
    e.champ("sansObjet", sansObjet);
    e.finObjet();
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

std::optional<RegistreEffectif> RegistreEffectif::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    RegistreEffectif r;
    r.valeur = l.decoderTexteOptionnel("valeur");
    r.source = l.decoderTexteSouple("source");
    r.confiance = l.decoderNombreSouple("confiance").value_or(0);
    r.libelle = l.decoderTexteSouple("libelle");
    r.detail = l.decoderTexteSouple("detail");
    r.choix = l.decoderTexteSouple("choix", QStringLiteral("auto"));
    return r;
}

void RegistreEffectif::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("valeur", valeur);
    e.champ("source", source);
    e.champ("confiance", confiance);
    e.champ("libelle", libelle);
    e.champ("detail", detail);
    e.champ("choix", choix);
    e.finObjet();
}
