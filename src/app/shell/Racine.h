#pragma once

// What fills the main window: while the start-up runs, a waiting screen; then
// the login gate's screen, the first-run wizard, the wizard configuring an
// offer, or the shell with the sidebar and the current page. It also presents
// the sheets that other features open (offers, own workspace, prospecting
// session, demo video), reports the window size in 20-point steps, resets the
// navigation when onboarding completes, and takes the onboarding decision of
// a signed-in user once the synchronisation has settled.

#include "app/LiensServices.h"
#include "store/Store.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Navigation;

/// The onboarding decision: change nothing, show the wizard again, or skip it.
enum class DecisionOnboarding { Aucune, Reprendre, Passer };

class QJSEngine;
class QQmlEngine;

class Racine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The start-up has created the store: the content can be shown.
    Q_PROPERTY(bool pret READ pret NOTIFY pretChange)
    /// "chargement", "app", "connexion", "codeMFA", "motDePasse", "entreprise",
    /// "sansEquipe" or "donneesLocales".
    Q_PROPERTY(QString porte READ porte NOTIFY contenuChange)
    Q_PROPERTY(QString textePorte READ textePorte NOTIFY contenuChange)
    Q_PROPERTY(QString vuePorte READ vuePorte NOTIFY contenuChange)
    /// For the "app" gate: "coque", "onboarding" or "onboardingOffre".
    Q_PROPERTY(QString contenu READ contenu NOTIFY contenuChange)
    /// The offer the offer wizard configures; it keys that wizard.
    Q_PROPERTY(QString offreConfiguree READ offreConfiguree NOTIFY contenuChange)
    Q_PROPERTY(bool bulleAideVisible READ bulleAideVisible NOTIFY contenuChange)
    /// The sheet shown over the window, empty for none: "mesOffres",
    /// "nouvelleOffre", "espacePerso", "prospection" or "videoDemo".
    Q_PROPERTY(QString feuille READ feuille NOTIFY feuilleChange)
    Q_PROPERTY(QString titreFeuille READ titreFeuille NOTIFY feuilleChange)
    Q_PROPERTY(QSize tailleFenetre READ tailleFenetre NOTIFY tailleFenetreChange)

public:
    /// The shared instance, for QML.
    static Racine *create(QQmlEngine *, QJSEngine *);

    /// The gate screen of the account, computed by the account layer.
    struct Porte
    {
        QString ecran = QStringLiteral("app");
        QString texte;
        /// The view of the gate screen, a file of this module; empty for the application.
        QString vue;
    };
    struct Services
    {
        std::function<Porte()> porte;
        /// The starting configuration of the state must be reviewed in the wizard.
        std::function<bool()> configurationDepartARevoir;
        /// The current company profile has no name, description nor offer name.
        std::function<bool()> entrepriseVide;
        /// The sync phase has settled (up to date, offline or failed).
        std::function<bool()> synchroEtablie;
        /// The first-steps journey stands at the first call or the ecosystem.
        std::function<bool()> parcoursAvance;
        /// Saved onboarding progress belongs to the signed-in account.
        std::function<bool()> onboardingEnCoursPourCompte;
        /// `DecisionOnboarding` applied to the shared store.
        std::function<void(DecisionOnboarding)> appliquerDecision;
        std::function<void()> completerCommercialDepuisCompte;
        /// Adds the test prospect of the practice call (outside tooled runs).
        std::function<void()> assurerProspectTest;
        std::function<void()> terminerParcours;
        /// A guided practice call runs.
        std::function<bool()> appelGuideEnCours;
    };
    enum class Feuille { MesOffres, NouvelleOffre, EspacePerso, Prospection, VideoDemo };
    Q_ENUM(Feuille)

    Racine(Navigation &navigation, LiensServices &liens, Services services, bool modeOutille,
           QObject *parent = nullptr);

    /// The outcome of the onboarding decision, from the state and the journey.
    static DecisionOnboarding decider(bool onboarde, bool entrepriseVide, bool parcoursAvance,
                                      bool progressionPourCompte);

    /// The store exists: from now on the content follows its state.
    void definirStore(Store *store);
    bool pret() const { return m_store != nullptr; }
    QString porte() const;
    QString textePorte() const;
    QString vuePorte() const;
    /// The account, the sync or the call changed: the gate is chosen again.
    void reevaluerPorte();
    QString contenu() const;
    QString offreConfiguree() const { return m_configuration.value_or(QString()); }
    bool bulleAideVisible() const;

    /// The offer the wizard must configure (the offers sheets set it).
    void definirConfiguration(const std::optional<QString> &offreId);
    /// Opens one of the shared sheets; `valeur` is the offer to copy
    /// (new offer) or the prospecting sheet to show.
    void ouvrirFeuille(Feuille feuille, const std::optional<QString> &valeur = std::nullopt);
    bool feuilleOuverte(Feuille feuille) const;
    std::optional<QString> copieDe() const { return m_copieDe; }
    QString feuille() const;
    QString titreFeuille() const;
    /// Closing a sheet resets its field.
    Q_INVOKABLE void fermerFeuille();

    QSize tailleFenetre() const { return m_taille; }
    /// The window's content has a new size: published rounded down to 20
    /// points, and only when that changes; a zero size is ignored.
    Q_INVOKABLE void signalerTaille(qreal largeur, qreal hauteur);

    /// The observers of the gate, the active workspace, the company name and
    /// the sync phase call these.
    void porteChangee(const QString &precedente, const QString &nouvelle);
    void espaceActifChange();
    void deciderOnboarding();
    bool decisionEnAttente() const { return m_decisionEnAttente; }

    /// The provisional first-run screen finishes onboarding.
    Q_INVOKABLE void terminerOnboarding();

signals:
    void pretChange();
    void contenuChange();
    void feuilleChange();
    void tailleFenetreChange();

private:
    void suivreEtat();

    QString m_dernierePorte = QStringLiteral("chargement");
    Navigation &m_navigation;
    LiensServices &m_liens;
    Services m_services;
    bool m_modeOutille;
    QPointer<Store> m_store;
    std::optional<bool> m_onboarde;
    std::optional<QString> m_configuration;
    bool m_decisionEnAttente = true;
    // The sheets, each open while its field is set.
    bool m_mesOffres = false;
    bool m_nouvelle = false;
    std::optional<QString> m_copieDe;
    bool m_espacePerso = false;
    std::optional<QString> m_prospection;
    bool m_videoDemo = false;
    QSize m_taille{1280, 820};
};
