#include "app/SourcesReferentiels.h"

#include "engine/Catalogue.h"
#include "model/method/ReferentielVente.h"
#include "ground/LangueApp.h"
#include "texts/LangueInterface.h"
#include "ui/Theme.h"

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
}
