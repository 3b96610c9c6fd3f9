#pragma once

// The gate screens' neighbours built once over the application's shared
// objects: the account through its adapter, the synchroniser's summary and
// answers, the salesperson's names from the store, the desktop's mail
// application. The application keeps one and publishes its services to QML.

#include "cloud/porte/ComptePorteCompte.h"
#include "cloud/porte/ServicesPorte.h"

#include <QUrl>

#include <functional>
#include <memory>

class Espaces;
class Store;

class PorteDuCompte
{
public:
    struct Voisins
    {
        Compte &compte;
        /// The workspace registry, when this run keeps one.
        Espaces *espaces;
        Preferences &preferences;
        Toasts &toasts;
        Planificateur &planificateur;
        std::shared_ptr<SynchroCompte> synchro;
        /// The shared store, once it exists.
        std::function<Store *()> store;
        /// Opens an address with the desktop (the mail application for "mailto:").
        std::function<bool(const QUrl &)> ouvrirAdresse;
        std::function<int()> compterEnregistrements;
        std::function<void()> gererEquipe;
    };

    explicit PorteDuCompte(Voisins voisins);

    ServicesPorte &services() { return *m_services; }

private:
    ComptePorteCompte m_compte;
    std::shared_ptr<SynchroCompte> m_synchro;
    std::unique_ptr<ServicesPorte> m_services;
};
