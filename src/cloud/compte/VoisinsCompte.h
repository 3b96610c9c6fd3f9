#pragma once

// What the account needs of its neighbours, given by the application: the
// synchroniser, the store and the workspaces, the running call, the
// connectivity and the clock. Each member has a harmless default so a test
// gives only what it observes.

#include "ground/JSONValeur.h"
#include "model/cloud/MonCompte.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// Connectivity of this computer. An unknown state counts as available.
class Connectivite : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual bool disponible() const = 0;

Q_SIGNALS:
    void changement(bool disponible);
};

/// The synchroniser as the account and the gate see it.
class SynchroCompte : public QObject
{
    Q_OBJECT

public:
    enum class Phase { Erreur, Inactive, AttenteDecision, PremierChargement, EnCours, AJour, HorsLigne };
    /// What this computer holds when the first sign-in must decide.
    struct ResumeDonneesLocales
    {
        int contacts = 0;
        int interactions = 0;
        int appels = 0;
        int profils = 0;
        int objections = 0;
        bool entreprise = false;
        bool operator==(const ResumeDonneesLocales &) const = default;
    };

    using QObject::QObject;
    virtual Phase phase() const = 0;
    virtual QString texteErreur() const { return {}; }
    virtual std::optional<QString> progression() const = 0;
    virtual std::optional<ResumeDonneesLocales> donneesLocales() const = 0;

    virtual void demarrerPourCompte(const MonCompte &compte) = 0;
    /// A pass in `secondes`, forced or not.
    virtual void programmer(double secondes, bool force) = 0;
    virtual void arreter() = 0;
    /// A forced pass now; `fini` when it has ended.
    virtual void synchroniser(std::function<void()> fini) = 0;
    /// Forgets what was synchronised; with `viderDonnees`, the synchronised data too.
    virtual void effacerSuivi(bool viderDonnees) = 0;
    /// The first-sign-in decision: send this computer's data, or start again from the team's.
    virtual void envoyerDonneesLocales(std::function<void()> fini) = 0;
    virtual void repartirDeZero(std::function<void()> fini) = 0;

Q_SIGNALS:
    void changement();
};

class Espaces;
class Preferences;
class Store;
struct DialogueLienImplicite;

/// The rest of the application. Every member may stay empty: the account then
/// does without (no workspace registry, no store, no toasts...).
struct VoisinsCompte
{
    std::function<QDateTime()> horloge;
    /// The workspace registry.
    Espaces *espaces = nullptr;
    /// The shared store, once it exists (nullptr before).
    std::function<Store *()> store;
    /// "cloud.dejaConnecte", "cloud.sourceAcquisition".
    Preferences *preferences = nullptr;

    /// A call runs, connects or records.
    std::function<bool()> appelEnCours;
    /// An analysis runs.
    std::function<bool()> analyseEnCours;
    /// "fr" or "en".
    std::function<QString()> langueInterface;
    /// Writes the shared clock offset (seconds) used by every writer of time stamps.
    std::function<void(double)> poserDecalageHorloge;
    /// Sends the queued error reports.
    std::function<void()> viderFileQualite;
    /// Asks the user before a link from the browser signs the application in.
    std::function<void(const DialogueLienImplicite &, std::function<void(bool)>)> confirmerLien;
    /// A toast: 0 ok, 1 error, 2 information; shown for `secondes`.
    std::function<void(const QString &message, int genre, double secondes)> toast;
    /// Resets the objects of other areas bound to the account (usage, team
    /// coaching, proposals...) when the account is reset or changes.
    std::function<void()> reinitialiserEtatAutres;
    /// Resets every account-bound object after the active workspace changed.
    std::function<void()> reinitialiserObjetsAutres;
    /// Deletes the finished recordings of the workspace.
    std::function<void()> purgerEnregistrements;
    /// Starts the tidying of the recordings folder.
    std::function<void()> rangerEnregistrements;
    /// Calls `f` whenever the application becomes active.
    std::function<void(std::function<void()> f)> abonnerActivation;
    /// Runs `f` after `secondes`; gives a function that cancels it. Absent: a timer.
    std::function<std::function<void()>(double secondes, std::function<void()> f)> planifier;

    std::shared_ptr<SynchroCompte> synchro;
    std::shared_ptr<Connectivite> connectivite;
};
