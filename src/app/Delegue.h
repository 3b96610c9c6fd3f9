#pragma once

// The application's life: what runs before the launch finishes (the rules
// self-test run), the start-up sequence that starts every long-lived service
// in a fixed order and repeats the daily upkeep, the URLs of the korvalis2
// scheme, the quit that waits for a running call to end, the exit steps, and
// the one operation that brings the main window forward.
//
// It reaches the services through `Services`: each member is one operation of
// one service, installed by the shared instances (Partages). A service this
// build does not have leaves its members empty and its steps are skipped, so
// the order and the conditions stay testable with recording stand-ins.

#include "app/LiensServices.h"
#include "store/Minuteur.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Delegue : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        /// Whether this launch starts hidden (menu-bar item, Part of ArrierePlan).
        std::function<bool()> demarrageDiscret;
        /// Creates the shared Store, which reads the active workspace's state.
        std::function<void()> creerStore;
        std::function<void(bool discret)> demarrerArrierePlan;
        std::function<void()> demarrerNotifications;
        std::function<void()> demarrerGardeAppelOublie;
        std::function<void()> demarrerCompte;
        std::function<void()> demarrerCoachingEquipe;
        std::function<void()> demarrerPilotageEquipe;
        /// The follow-up writer, started once per run.
        std::function<void()> demarrerEcritureRelances;
        std::function<void()> demarrerAgenda;
        std::function<void()> demarrerRappelsRendezVous;
        std::function<void()> demarrerDetectionVisio;
        /// First-run content of a local workspace (sales method, objections).
        std::function<void()> preparerContenuLocal;
        std::function<void(const QDateTime &maintenant)> purgerBriefsAgenda;
        /// The retention period of the settings, in months.
        std::function<std::optional<qint64>()> conservationMois;
        /// Deletes the finished calls older than the period (and their
        /// recordings), saves at once, and answers how many went.
        std::function<int(std::optional<qint64> mois, const QDateTime &maintenant)> appliquerConservation;
        std::function<void()> supprimerEnregistrementsPartiels;
        std::function<void()> rangerEnregistrements;
        std::function<void()> demarrerMisesAJour;
        /// An information toast.
        std::function<void(const QString &message)> informer;
        /// The calendar-connection result, then `fini`.
        std::function<void(const QUrl &url, std::function<void()> fini)> retourConnexionAgenda;
        /// The account's link handler ("auth-callback"), then `fini`.
        std::function<void(const QUrl &url, std::function<void()> fini)> ouvrirLienAuth;
        std::function<void()> annulerBriefs;
        /// Writes the state now and waits for the write; the French error of
        /// the last write, empty when everything is on disk.
        std::function<QString()> sauvegarderMaintenant;
        /// Just before the main window is shown (the menu-bar item's rule).
        std::function<void()> avantAffichageFenetre;
        /// Shows, de-minimises, raises and activates the main window, building
        /// it again when it was destroyed.
        std::function<void()> afficherFenetre;
        /// Ends the process's event loop.
        std::function<void()> quitter;
        std::function<QDateTime()> horloge;
    };

    /// Delay after which a quit waiting for the end of a call goes on anyway.
    static constexpr int delaiFermetureMs = 4000;
    /// Period of the upkeep repeated after the start-up.
    static constexpr int periodeEntretienMs = 86'400'000;

    /// `liens` gives the live call and the account; `minuteur` times the quit
    /// deferral (a manual one in tests).
    Delegue(Services services, LiensServices &liens, std::unique_ptr<Minuteur> minuteur = nullptr,
            QObject *parent = nullptr);

    /// Before anything else: with KV_TEST_MOTEUR equal to "1" exactly, runs
    /// the rules self-test and answers the exit status (0 passed, 1 failed);
    /// otherwise nothing and the launch goes on.
    static std::optional<int> avantLancement(const QProcessEnvironment &environnement,
                                             const std::function<bool()> &autoTest);

    /// The start-up sequence, once.
    void demarrer();
    /// Removes the calls older than the retention period (local mode only)
    /// and says how many went.
    void purgerAppelsExpires();
    /// Deletes left-over partial recordings when no call may still write one,
    /// then sorts the recordings folder.
    void entretenirEnregistrements();
    /// What the daily timer runs.
    void entretienQuotidien();
    const QTimer &minuteurQuotidien() const { return m_quotidien; }

    /// Dispatches the URLs of the application's scheme, in order.
    void ouvrirUrls(const QList<QUrl> &urls);

    enum class ReponseFermeture { Maintenant, PlusTard, Annulee };
    /// A quit asked by the user or the desktop. A signed-in user in a running
    /// or paused call waits for the call to end, 4 seconds at most; everyone
    /// else quits at once. The quit is confirmed exactly once.
    /// The changes are saved first: when they cannot be, the quit is held
    /// once and the user told why; asking again quits all the same.
    ReponseFermeture demanderFermeture();
    bool fermetureEnAttente() const { return m_fermeture != nullptr && !m_fermeture->donnee; }
    /// The exit steps: cancel the brief generations, write the state.
    void terminer();

    /// Brings the main window forward, reopening it when it was closed.
    void afficherFenetrePrincipale();

private:
    bool m_quitterMalgreEchec = false;
    struct Reponse
    {
        bool donnee = false;
    };
    void repondreFermeture(const std::shared_ptr<Reponse> &reponse);
    QDateTime maintenant() const;

    Services m_services;
    LiensServices &m_liens;
    std::unique_ptr<Minuteur> m_minuteur;
    QTimer m_quotidien;
    bool m_demarre = false;
    bool m_termine = false;
    std::shared_ptr<Reponse> m_fermeture;
};
