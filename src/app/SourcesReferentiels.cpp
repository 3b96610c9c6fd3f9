#include "app/SourcesReferentiels.h"

#include "engine/Catalogue.h"
#include "model/method/ReferentielVente.h"
#include "ground/LangueApp.h"
#include "texts/LangueInterface.h"
#include "ui/Theme.h"
#include "ui/composants/LiensComposants.h"

void brancherSourcesReferentiels()
{
    LangueInterface langue;
    langue.courante = LangueApp::courante();
    LangueInterface::definir(langue);

    ReferentielVente::definirSource([] {
        ReferentielVente::Source source;
        source.donnees = donneesMoteur();
        source.anglais = LangueApp::courante() == QLatin1String("en");
        for (const TypeAppel &type : Catalogue::partage().typesAppel())
            source.typesAppel.append({type.id, type.label, type.objectif, type.famille});
        return source;
    });

    Theme::definirCatalogueEtapes([] {
        QList<EtapeCatalogue> etapes;
        for (const Etape &etape : Catalogue::partage().etapes())
            etapes.append({etape.id, etape.horsPipeline});
        return etapes;
    });

    // The family and step chips of the shared rows and cards. No account is
    // signed in yet: the beta-tester chip stays hidden.
    LiensComposants &liens = LiensComposants::partages();
    liens.libelleFamille = [](const QString &cle) -> std::optional<QString> {
        for (const CategorieObjection &c : Catalogue::partage().categoriesObjection())
            if (c.id == cle)
                return c.label;
        return std::nullopt;
    };
    liens.libelleEtape = [](const QString &cle) -> std::optional<QString> {
        for (const Etape &e : Catalogue::partage().etapes())
            if (e.id == cle)
                return e.label;
        return std::nullopt;
    };
    liens.compteConnecte = [] { return false; };
    liens.compteAdministrateur = [] { return false; };
}
