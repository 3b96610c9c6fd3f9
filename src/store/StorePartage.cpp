// The creation of the application's store: the rules self-test runs on the
// demonstration state in memory, never on the user's file.

#include "store/Store.h"
#include "ground/ModeAutoTest.h"
#include "store/JournalStore.h"

#include "engine/ErreurMoteur.h"

#include <QDir>

std::unique_ptr<Store> Store::creerPartage(const QProcessEnvironment &environnement,
                                           const std::function<QString()> &dossierActif, VoisinsStore voisins)
{
    std::unique_ptr<Store> store;
    if (autoTestMoteurDemande(environnement)) {
        store = std::make_unique<Store>();
        store->definirVoisins(std::move(voisins));
        try {
            store->chargerEtatDemo();
        } catch (const ErreurMoteur &e) {
            qCWarning(lcStore) << "état de démonstration non chargé :" << e.what();
        } catch (const ErreurStore &e) {
            qCWarning(lcStore) << "état de démonstration non chargé :" << e.what();
        }
        return store;
    }
    store = std::make_unique<Store>(cheminEtat(dossierActif()));
    store->definirVoisins(std::move(voisins));
    return store;
}
