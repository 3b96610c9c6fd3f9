// The gate screens' shared neighbours: the account through its adapter, the
// synchroniser the account was given, the store's salesperson, the desktop's
// mail application and the team page; handed to QML the first time a gate
// screen needs them.

#include "app/Partages.h"

#include "app/navigation/Ecran.h"
#include "app/navigation/Navigation.h"
#include "cloud/compte/Compte.h"
#include "cloud/porte/PorteDuCompte.h"
#include "platform/ServicesBureau.h"
#include "store/workspaces/Espaces.h"
#include "toasts/Planificateur.h"
#include "toasts/Toasts.h"

#include <QDir>

PorteDuCompte &Partages::porte()
{
    if (!m_porte) {
        Compte &c = compte();
        PorteDuCompte::Voisins v{c, &espaces(), preferences(), *Toasts::partage(), Planificateur::systeme(), m_synchro, {}, {}, {}, {}};
        v.store = [this] { return m_store.get(); };
        v.ouvrirAdresse = [this](const QUrl &url) { return !servicesBureau().ouvrirUrl(url).has_value(); };
        // The finished recordings of the workspace, attached to a call or not.
        v.compterEnregistrements = [this] {
            const QDir dossier(QDir(espaces().dossierActif()).filePath(QStringLiteral("Enregistrements")));
            int n = 0;
            for (const QDir &d : {dossier, QDir(dossier.filePath(QStringLiteral("Non rattachés")))})
                for (const QString &f : d.entryList({QStringLiteral("*.mp4")}, QDir::Files))
                    n += !f.endsWith(QLatin1String(".partiel.mp4"));
            return n;
        };
        v.gererEquipe = [this] { navigation().aller(Ecran::equipe(QStringLiteral("membres"))); };
        m_porte = std::make_unique<PorteDuCompte>(std::move(v));
    }
    return *m_porte;
}

void Partages::publierPorte()
{
    ServicesPorte::definirFournisseur([this] { return &porte().services(); });
}

void Partages::oublierPorte()
{
    ServicesPorte::definirFournisseur({});
    ServicesPorte::definirPartage(nullptr);
}
