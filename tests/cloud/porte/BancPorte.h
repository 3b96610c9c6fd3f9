#pragma once

// What the gate screens' tests share: preferences in memory, the toasts on a
// clock the test moves, the test account and the services built over them,
// published as the instance QML reaches.

#include "cloud/porte/ServicesPorte.h"
#include "cloud/porte/ComptePorteEssai.h" // tests/cloud/porte
#include "ground/PreferencesMemoire.h"
#include "support/PlanificateurManuel.h"
#include "toasts/Toasts.h"

#include <memory>

namespace kvtest {

struct BancPorte
{
    ComptePorteEssai compte;
    PreferencesMemoire preferences;
    PlanificateurManuel horloge;
    Toasts toasts{horloge};
    ServicesPorte::Voisins voisins;
    std::unique_ptr<ServicesPorte> services;
    int enregistrements = 0;
    std::optional<ServicesPorte::ResumeDonneesLocales> resume;
    int mails = 0;
    int gestionsEquipe = 0;
    QList<std::function<void()>> reponsesSynchro;
    QStringList operationsSynchro;

    BancPorte()
    {
        voisins.compterEnregistrements = [this] { return enregistrements; };
        voisins.donneesLocales = [this] { return resume; };
        voisins.ouvrirMail = [this] { ++mails; };
        voisins.gererEquipe = [this] { ++gestionsEquipe; };
        voisins.envoyerDonneesLocales = [this](std::function<void()> fini) {
            operationsSynchro << QStringLiteral("envoyer");
            reponsesSynchro << fini;
        };
        voisins.repartirDeZero = [this](std::function<void()> fini) {
            operationsSynchro << QStringLiteral("repartir");
            reponsesSynchro << fini;
        };
        voisins.nomCommercial = [] { return qMakePair(QStringLiteral("Léa"), QStringLiteral("Roux")); };
        services = std::make_unique<ServicesPorte>(compte, preferences, toasts, horloge, voisins);
        ServicesPorte::definirPartage(services.get());
    }
};

} // namespace kvtest
