#pragma once

// What the store needs from services that live elsewhere (the account, the
// rules engine, the recordings upkeep, the company enrichment...), reduced to
// what it asks of them. Every member may stay empty: the store then behaves as
// an application without backend and without those services — team rights
// granted, no clock offset, the shared rules engine, no upkeep started.

#include "model/cloud/CompteActuel.h"
#include "model/crm/RegistreContact.h"
#include "model/Appel.h"
#include "model/Contact.h"
#include "store/ReglesContact.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class Moteur;
struct Etat;
class Store;

/// What the account tells of the signed-in user, for the team rights.
struct CompteStore
{
    bool client = false;          ///< a backend client exists
    bool simulationCloud = false; ///< the cloud simulation of demo accounts is on
    bool aUneSession = false;     ///< a session is held
    bool estResponsable = false;  ///< organisation role "proprietaire" or "manager"
    bool aOrganisation = false;   ///< the account record names an organisation

    /// The store's view of the account.
    static CompteStore depuis(const CompteActuel &c)
    {
        return {c.avecServeur, c.simulationCloud, c.connecte, c.responsable(), c.aOrganisation()};
    }
};

struct VoisinsStore
{
    /// The computer's clock; absent: the current time.
    std::function<QDateTime()> horloge;
    /// The server's clock minus ours, in seconds; absent: 0.
    std::function<double()> decalageHorloge;
    /// The account; absent: no backend, so every right is granted.
    std::function<CompteStore()> compte;
    /// The rules engine; absent: the shared one.
    std::function<Moteur &()> moteur;
    /// The interface language ("fr" or "en"); absent: the language of the run.
    std::function<QString()> langue;
    /// Where dated copies of a state are kept before it is replaced whole;
    /// absent: "Espaces/Sauvegardes" under the application's data folder.
    std::function<QString()> dossierSauvegardes;
    /// Starts sorting the recordings folder against the calls; absent: nothing.
    std::function<void(Store &)> rangerEnregistrements;
    /// Hands new contacts to the automatic company enrichment (`lot`: an
    /// import of many); absent: nothing.
    std::function<void(const QStringList &ids, bool lot)> enrichirContacts;
    /// The rules engine's answer to an event of a running follow-up sequence
    /// ("relanceEvenement"); absent: the store's engine answers it.
    EvenementRelance relanceEvenement;
    /// When the contact entered its current stage, from its calls and its own
    /// dates; absent: none.
    std::function<std::optional<QString>(const Contact &, const QList<Appel> &)> dateEntreeEtape;
    /// The register the rules engine picks from the current one and a chosen
    /// value; absent: "choisirRegistre" of the rules engine.
    std::function<std::optional<RegistreContact>(const std::optional<RegistreContact> &, const QString &)>
        choisirRegistre;
    /// Tells the follow-up engine about a changed call (wakes its sleeping
    /// contact, moves a running sequence), changing `contacts` in place;
    /// absent: the store's engine ("reveilApresAppel", "relanceEvenement").
    std::function<void(const Appel &, QList<Contact> &contacts, const QString &horodatage)> signalerAppelAuxRelances;
    /// Links a finished call to the agenda brief of its meeting; absent: nothing.
    std::function<void(const Appel &, Etat &)> rattacherAppelAuBrief;
    /// The calls made to practise during the guided tour; absent: none.
    std::function<QSet<QString>()> appelsEssai;
    /// The id of the method the calls follow in an offer; absent: none.
    std::function<QString(const Store &, const QString &offre)> choisirFramework;
};
