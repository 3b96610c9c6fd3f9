// The creation of the application's store: the rules self-test runs on the
// demonstration state in memory, never on the user's file.

#include "store/Store.h"

#include "engine/ErreurMoteur.h"

#include <QDir>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPartage, "io.korvalis.store")

std::unique_ptr<Store> Store::creerPartage(const QProcessEnvironment &environnement,
                                           const std::function<QString()> &dossierActif, VoisinsStore voisins)
{
    std::unique_ptr<Store> store;
    if (environnement.value(QStringLiteral("KV_TEST_MOTEUR")) == QLatin1String("1")) {
        store = std::make_unique<Store>();
        store->definirVoisins(std::move(voisins));
        try {
            store->chargerEtatDemo();
        } catch (const ErreurMoteur &e) {
            qCWarning(lcPartage) << "état de démonstration non chargé :" << e.what();
        } catch (const ErreurStore &e) {
            qCWarning(lcPartage) << "état de démonstration non chargé :" << e.what();
        }
        return store;
    }
    store = std::make_unique<Store>(QDir(dossierActif()).filePath(QStringLiteral("etat.json")));
    store->definirVoisins(std::move(voisins));
    return store;
}
