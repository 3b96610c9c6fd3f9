// The synchroniser's shared instance and its status for the views. What it
// needs of the account (signed-in user, account record, clock offset,
// backend client) is read from the account when it exists; the account
// drives it through `SynchroDuCompte`.

#include "app/Partages.h"

#include "app/shell/StatutSynchro.h"
#include "cloud/Qualite.h"
#include "cloud/compte/Compte.h"
#include "cloud/synchro/Synchro.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"

#include <QDir>
#include <QGuiApplication>
#include <QJSEngine>

Synchro &Partages::synchro()
{
    if (!m_synchroniseur) {
        Synchro::Voisins v;
        v.store = [this] { return &store(); };
        v.client = [this] { return m_compte ? m_compte->client() : nullptr; };
        v.dossierEspace = [this] { return espaces().dossierActif(); };
        v.dossierSauvegardes = [this] {
            return espaces().persistant() ? QDir(espaces().racine()).filePath(QStringLiteral("Espaces/Sauvegardes"))
                                          : QString();
        };
        v.nomDossierCompte = [](const QString &id) { return Espaces::nomDossier(id); };
        v.utilisateur = [this] { return m_compte ? m_compte->identifiantUtilisateur() : std::nullopt; };
        v.compte = [this] { return m_compte ? m_compte->infos() : std::nullopt; };
        v.decalageHorloge = [this] { return m_decalageHorloge; };
        v.rafraichirCompte = [this] {
            if (m_compte)
                m_compte->rafraichirMonCompte();
        };
        v.applicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
        v.appelsEssai = [this] {
            const auto &essais = store().voisins().appelsEssai;
            return essais ? essais() : QSet<QString>();
        };
        v.signaler = [this](const QString &type, const QString &message, const JSONValeur::Objet &details) {
            return qualite().signaler(type, message, details);
        };
        v.toast = [this](const QString &texte) { informer(texte); };
        m_synchroniseur = std::make_unique<Synchro>(std::move(v));
    }
    return *m_synchroniseur;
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
