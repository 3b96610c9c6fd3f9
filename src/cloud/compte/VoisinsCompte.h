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

/// The rest of the application, as plain functions.
struct VoisinsCompte
{
    std::function<QDateTime()> horloge;
    /// The active workspace's folder.
    std::function<QString()> dossierActif;
    /// The active workspace's account id (none for the data root).
    std::function<std::optional<QString>()> espaceActif;
    /// Makes the account's workspace active (creating it) and gives its folder.
    std::function<QString(const QString &id)> activerEspace;
    std::function<void(const MonCompte &)> mettreAJourEspace;
    std::function<void(const QString &id, bool)> marquerDeconnecte;
    std::function<void(const QString &id)> oublierEspace;
    /// The registry is written to disk (not a test or local run).
    std::function<bool()> espacesPersistants;
    /// The most recent workspace other than the given one.
    std::function<std::optional<QString>(const std::optional<QString> &exclu)> espacePlusRecent;
    /// Number of workspaces known.
    std::function<int()> nombreEspaces;
    /// Reloads every account-bound object after the active workspace changed.
    std::function<void()> reinitialiserObjets;
    /// Saves the state now; the French error, empty when written.
    std::function<QString()> sauvegarder;
    /// Empties the state of the active workspace and saves it.
    std::function<void()> viderEtat;
    /// Removes or sets aside the recordings of this computer.
    std::function<void()> purgerEnregistrements;
    /// Moves a workspace folder into the backups; the error, empty when done.
    std::function<QString(const QString &dossier, const QString &nom)> mettreDeCote;

    /// A call (or its analysis) runs.
    std::function<bool()> appelEnCours;
    std::function<bool()> analyseEnCours;
    /// "fr" or "en".
    std::function<QString()> langueInterface;
    /// Writes the shared clock offset (seconds) used by every writer of time stamps.
    std::function<void(double)> poserDecalageHorloge;
    /// Sends the queued error reports.
    std::function<void()> viderFileQualite;
    /// Asks the user before a link from the browser signs the application in.
    std::function<void(const struct DialogueLienImplicite &, std::function<void(bool)>)> confirmerLien;
    /// Reads and writes a user preference ("cloud.dejaConnecte", "cloud.sourceAcquisition").
    std::function<std::optional<JSONValeur>(const QString &cle)> lirePreference;
    std::function<void(const QString &cle, const std::optional<JSONValeur> &)> ecrirePreference;
    /// Runs `f` after `secondes`; gives a handle that cancels it.
    std::function<std::function<void()>(double secondes, std::function<void()> f)> planifier;

    std::shared_ptr<SynchroCompte> synchro;
    std::shared_ptr<Connectivite> connectivite;
};
