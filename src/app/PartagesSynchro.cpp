// The synchroniser's shared instance and its status for the views.
//
// The account (signed-in user, account record, clock offset, backend client)
// is not built yet: its members below answer "no account", so sync stays
// inactive. The account service starts it with `Synchro::demarrer` once it
// has the account record, and replaces these answers with its own.

#include "app/Partages.h"

#include "app/shell/StatutSynchro.h"
#include "cloud/synchro/Synchro.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"

#include <QDir>
#include <QGuiApplication>
#include <QJSEngine>

Synchro &Partages::synchro()
{
    if (!m_synchro) {
        Synchro::Voisins v;
        v.store = [this] { return &store(); };
        v.client = [] { return nullptr; };
        v.dossierEspace = [this] { return espaces().dossierActif(); };
        v.dossierSauvegardes = [this] {
            return espaces().persistant() ? QDir(espaces().racine()).filePath(QStringLiteral("Espaces/Sauvegardes"))
                                          : QString();
        };
        v.nomDossierCompte = [](const QString &id) { return Espaces::nomDossier(id); };
        v.utilisateur = [] { return std::optional<QString>(); };
        v.compte = [] { return std::optional<MonCompte>(); };
        v.decalageHorloge = [] { return 0.0; };
        v.applicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
        v.appelsEssai = [this] {
            const auto &essais = store().voisins().appelsEssai;
            return essais ? essais() : QSet<QString>();
        };
        v.toast = [this](const QString &texte) { informer(texte); };
        m_synchro = std::make_unique<Synchro>(std::move(v));
    }
    return *m_synchro;
}

StatutSynchro &Partages::statutSynchro()
{
    if (!m_statutSynchro)
        m_statutSynchro = std::make_unique<StatutSynchro>(synchro());
    return *m_statutSynchro;
}

StatutSynchro *StatutSynchro::create(QQmlEngine *, QJSEngine *)
{
    StatutSynchro *s = &Partages::actuel()->statutSynchro();
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}
