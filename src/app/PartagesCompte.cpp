// The account's shared instance and what the application gives it: the
// backend address from the settings, the workspace registry, the store, the
// preferences, the toasts, the connectivity; and the gate screen it chooses.

#include "app/Partages.h"

#include "app/AlerteLien.h"
#include "app/LiensServices.h"
#include "app/SynchroDuCompte.h"
#include "cloud/synchro/Synchro.h"
#include "app/shell/Racine.h"
#include "cloud/DialogueLienImplicite.h"
#include "cloud/compte/Compte.h"
#include "cloud/compte/ConnectiviteQt.h"
#include "cloud/compte/EcranPorte.h"
#include "cloud/compte/IdentiteCompte.h"
#include "ground/LangueApp.h"
#include "ground/Preferences.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"
#include "toasts/Toasts.h"

#include <QGuiApplication>
#include <QVariantMap>

ConfigCloud configurationCloud(const Preferences &preferences)
{
    QVariantMap infos;
    for (const QString &cle : {QStringLiteral("KVSupabaseURL"), QStringLiteral("KVSupabaseAnonKey")})
        if (const auto t = preferences.texte(cle))
            infos.insert(cle, *t);
    return ConfigCloud::depuis(infos);
}

Compte &Partages::compte()
{
    if (!m_compte) {
        m_synchro = std::make_shared<SynchroDuCompte>(synchro());
        VoisinsCompte v;
        v.espaces = &espaces();
        v.store = [this] { return m_store.get(); };
        v.preferences = &preferences();
        v.langueInterface = [] { return LangueApp::code(); };
        v.poserDecalageHorloge = [this](double d) { m_decalageHorloge = d; };
        v.toast = [](const QString &message, int genre, double secondes) {
            Toasts::partage()->afficherMessage(message, genre, secondes);
        };
        v.abonnerActivation = [](std::function<void()> f) {
            if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
                QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [f](Qt::ApplicationState e) {
                    if (e == Qt::ApplicationActive)
                        f();
                });
        };
        v.confirmerLien = [](const DialogueLienImplicite &d, std::function<void(bool)> reponse) {
            presenterDialogueLien(d, std::move(reponse));
        };
        v.synchro = m_synchro;
        // A workspace switch: what the synchroniser knew belongs to the one left.
        v.reinitialiserObjetsAutres = [this] { synchro().viderMemoire(); };
        v.connectivite = std::make_shared<ConnectiviteQt>();
        ClientSupabase::Options options;
        options.langue = LangueApp::code();
        options.version = QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("0")
                                                                           : QCoreApplication::applicationVersion();
        options.horloge = [] { return QDateTime::currentDateTimeUtc(); };
        m_compte = std::make_unique<Compte>(configurationCloud(preferences()), std::move(v), nullptr, options);
        suivreCompte();
    }
    return *m_compte;
}

void Partages::suivreCompte()
{
    const auto publier = [this] {
        // A new account record fills the salesperson's empty identity.
        const QString id = m_compte->infos() ? m_compte->infos()->compte.id : QString();
        if (m_store && id != m_idCommercial) {
            m_idCommercial = id;
            IdentiteCompte::completerCommercial(*m_compte, *m_store);
        }
        liens().definirCompte(LiensServices::Compte::depuis(m_compte->actuel(),
                                                            espaces().persistant()
                                                                || !espaces().registre().espaces.isEmpty()));
        if (m_racine)
            m_racine->reevaluerPorte();
    };
    publier();
    QObject::connect(m_compte.get(), &Compte::change, m_compte.get(), publier);
    QObject::connect(m_synchro.get(), &SynchroCompte::changement, m_compte.get(), publier);
}

Partages::ChoixPorte Partages::choixPorte()
{
    const bool storeVide = !m_store || (m_store->etat().contacts.isEmpty() && m_store->etat().appels.isEmpty());
    // No call session exists yet on this system: no call ever runs.
    const EcranPorte e = EcranPorte::calculer(compte(), m_synchro.get(), storeVide, false);
    return {e.nom(), e.texte, e.vueQml()};
}
