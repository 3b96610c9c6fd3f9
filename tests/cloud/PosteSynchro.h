#pragma once

// One device of the sync tests: a workspace folder with its Store, a backend
// client signed in to the loopback backend, and the real synchroniser wired
// as the application wires it, with a planner the test moves by hand. Two of
// them on one backend are two members (or two computers) of a team.

#include "cloud/ClientSupabase.h"
#include "cloud/synchro/Synchro.h"
#include "store/Store.h"
#include "support/BackendLocal.h"
#include "support/PlanificateurManuel.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

#include <memory>

namespace kvtest {

struct PosteSynchro
{
    BackendLocal &backend;
    QString dossier;
    QString compteId;
    QString role;
    QString sauvegardes;
    QDateTime *horloge;
    MemoireSession stockage;
    std::unique_ptr<ClientSupabase> client;
    std::unique_ptr<Store> store;
    PlanificateurManuel planificateur;
    std::unique_ptr<Synchro> synchro;
    QStringList toasts;
    QStringList signalements;
    int rafraichissements = 0;
    bool actif = false;

    PosteSynchro(BackendLocal &b, const QString &dossierEspace, const QString &compte, const QString &roleOrg,
                 QDateTime *h)
        : backend(b), dossier(dossierEspace), compteId(compte), role(roleOrg), horloge(h)
    {
        sauvegardes = QDir(dossier).filePath(QStringLiteral("../Sauvegardes"));
        construire();
    }
    ~PosteSynchro() { detruire(); }

    MonCompte monCompte() const
    {
        MonCompte m;
        m.compte.id = compteId;
        m.compte.organisationId = backend.synchro.membres.value(compteId).organisation;
        m.compte.roleOrg = role;
        return m;
    }

    void construire()
    {
        QDir().mkpath(dossier);
        ConfigCloud config;
        config.supabaseUrl = QUrl(backend.url());
        config.anonKey = QStringLiteral("cle-publique");
        ClientSupabase::Options options;
        const QDateTime fixe = QDateTime::currentDateTimeUtc();
        options.horloge = [fixe] { return fixe; };
        client = ClientSupabase::creer(config, stockage, options);
        const QJsonObject jetons = backend.emettreJetons(compteId);
        auto s = SessionAuth::depuisReponseJeton(
            *JSONValeur::depuisDonnees(QJsonDocument(jetons).toJson(QJsonDocument::Compact)), std::nullopt, fixe);
        client->installerSession(*s, ClientSupabase::Evenement::Connexion);
        store = std::make_unique<Store>(QDir(dossier).filePath(QStringLiteral("etat.json")));

        Synchro::Voisins v;
        v.store = [this] { return store.get(); };
        v.client = [this] { return client.get(); };
        v.dossierEspace = [this] { return dossier; };
        v.dossierSauvegardes = [this] { return sauvegardes; };
        v.nomDossierCompte = [](const QString &id) { return id; };
        v.utilisateur = [this] { return std::optional(compteId); };
        v.compte = [this] { return std::optional(monCompte()); };
        v.decalageHorloge = [] { return 0.0; };
        v.rafraichirCompte = [this] { ++rafraichissements; };
        v.applicationActive = [this] { return actif; };
        v.appelsEssai = [] { return QSet<QString>(); };
        v.signaler = [this](const QString &source, const QString &message, const JSONValeur::Objet &) {
            signalements.append(source + QStringLiteral(": ") + message);
            return true;
        };
        v.toast = [this](const QString &t) { toasts.append(t); };
        v.horloge = [this] { return *horloge; };
        v.planificateur = &planificateur;
        synchro = std::make_unique<Synchro>(std::move(v));
    }

    /// The application killed: nothing is written beyond what already was.
    void detruire()
    {
        synchro.reset();
        store.reset();
        client.reset();
    }

    /// Runs a forced pass and waits until the pass loop is idle.
    bool passer(bool forcer = true)
    {
        bool fini = false;
        synchro->synchroniser(forcer, [&fini] { fini = true; });
        return QTest::qWaitFor([&fini] { return fini; }, 20000);
    }
    /// Starts sync for the account and waits for the first pass.
    bool demarrer()
    {
        synchro->demarrer(monCompte());
        return passer(false);
    }

    QString horodatage() const { return formateurISO::texte(*horloge); }

    void ecrireContact(const QString &id, const QString &nom)
    {
        const QString stamp = horodatage();
        store->modifier([&](Etat &e) {
            for (Contact &c : e.contacts)
                if (c.id == id) {
                    c.nom = nom;
                    c.majLe = stamp;
                    return;
                }
            Contact c;
            c.id = id;
            c.nom = nom;
            c.creeLe = c.majLe = stamp;
            e.contacts.append(c);
        });
    }
    void supprimerContact(const QString &id)
    {
        store->modifier([&](Etat &e) { e.contacts.removeIf([&](const Contact &c) { return c.id == id; }); });
    }
    /// id=nom of every contact, sorted.
    QStringList contacts() const
    {
        QStringList r;
        for (const Contact &c : store->etat().contacts)
            r.append(c.id + QLatin1Char('=') + c.nom);
        r.sort();
        return r;
    }
};

} // namespace kvtest
