#pragma once

// Keeps the application reachable when its window is closed: the item in the
// desktop's status area (the tray) with its menu, the discreet start (login,
// shortly after boot, relaunch after a background update), and the moment
// since which the application has had no main window and no call, which the
// update controller uses to install in the background. Test runs get none of it.

#include "app/LiensServices.h"
#include "platform/IconeBarreMenus.h"

#include <QDateTime>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class ConnexionAuDemarrage;
class MisesAJour;
class Navigation;
class Preferences;

class ArrierePlan : public QObject
{
    Q_OBJECT

public:
    /// Seconds after boot during which a launch counts as a login launch
    /// when launch at login is on.
    static constexpr double secondesApresDemarrageSysteme = 120;
    static constexpr int periodeMs = 60'000;

    struct Contexte
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        QStringList arguments;
        /// Seconds since the machine booted.
        std::function<std::optional<double>()> secondesDepuisDemarrage;
        std::function<QDateTime()> horloge;
    };
    /// What the item asks of the window and the rest of the application.
    struct Actions
    {
        std::function<bool()> fenetreVisible;
        std::function<void()> masquerFenetres;
        std::function<void()> afficherFenetre;
        /// Asks the application to quit (the quit rules apply).
        std::function<void()> quitter;
        /// The label of the next appointment within a day, when there is one.
        std::function<std::optional<QString>(const QDateTime &maintenant)> prochainRendezVous;
        /// Starts the call of the next appointment; false when there is none any more.
        std::function<bool(const QDateTime &maintenant)> demarrerRendezVous;
    };

    ArrierePlan(IconeBarreMenus &icone, Preferences &preferences, ConnexionAuDemarrage &connexion,
                Navigation &navigation, LiensServices &liens, Contexte contexte, Actions actions,
                QObject *parent = nullptr);

    /// The menu's line of the next appointment: "Prochain : Démo à 14:30"
    /// today, "Prochain : demain à 09:00, Démo" tomorrow, the weekday, day and
    /// month before " à " later on; a blank title reads "Rendez-vous".
    static QString libelleProchain(const QString &titre, const QDateTime &debut, const QDateTime &maintenant);

    bool modeTest() const;
    /// Whether this launch starts hidden; consumes the relaunch flag.
    bool demarrageDiscret();
    /// Installs the item, its observers and its timer, once; nothing in a test run.
    void demarrer(bool discret);
    bool demarre() const { return m_demarre; }
    /// True when the item is in the status area: closing the window then
    /// keeps the application running.
    bool iconeInstallee() const { return m_icone.installee(); }
    const std::optional<QDateTime> &seuleDepuis() const { return m_seuleDepuis; }
    const QTimer &minuteur() const { return m_minuteur; }

    void definirMisesAJour(MisesAJour *misesAJour) { m_misesAJour = misesAJour; }
    /// Follows the window and the call: starts or clears `seuleDepuis`.
    void mettreAJourPolitique();
    /// Every minute: the window and call check, then a background install of
    /// a ready update when the application has been alone long enough.
    void tic();
    /// Just before the main window is shown.
    void avantAffichageFenetre();
    /// The onboarding flag of the state, each time the state changes; equal
    /// values in a row are skipped.
    void suivreOnboarde(bool onboarde);
    /// The menu's entries, rebuilt each time it opens.
    void remplirMenu();
    /// An entry of the menu was chosen.
    void choisir(const QString &cle);

private:
    QDateTime maintenant() const;

    IconeBarreMenus &m_icone;
    Preferences &m_preferences;
    ConnexionAuDemarrage &m_connexion;
    Navigation &m_navigation;
    LiensServices &m_liens;
    MisesAJour *m_misesAJour = nullptr;
    Contexte m_contexte;
    Actions m_actions;
    bool m_demarre = false;
    std::optional<QDateTime> m_seuleDepuis;
    std::optional<bool> m_onboarde;
    QTimer m_minuteur;
};
