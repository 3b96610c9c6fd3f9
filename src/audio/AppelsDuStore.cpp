#include "audio/AppelsDuStore.h"

#include "store/Store.h"

TranscriptionDifferee::Appels appelsDuStore(Store &store, const QString &dossierEnregistrements)
{
    TranscriptionDifferee::Appels a;
    a.dossierEnregistrements = dossierEnregistrements;
    a.lire = [&store](const QString &id) -> std::optional<TranscriptionDifferee::Appels::Entree> {
        const auto appel = store.appel(id);
        if (!appel || !appel->audioDiffere)
            return std::nullopt;
        return TranscriptionDifferee::Appels::Entree{*appel->audioDiffere, appel->transcript};
    };
    a.appliquer = [&store](const QString &id, const QList<Segment> &segments, const std::optional<AudioDiffere> &reste) {
        store.modifierAppel(id, [&](Appel &appel) {
            appel.transcript = segments;
            appel.audioDiffere = reste;
        });
        store.sauvegarder(true);
    };
    return a;
}
