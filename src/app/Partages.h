#pragma once

// The long-lived objects of the application, each created the first time
// something asks for it and kept until the process ends, all in this one
// place. The program builds one Partages after its QApplication; the QML
// singletons hand out its instances. Tests build their own, and may install
// a store of their own before anything asks for it.

#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ActionsMenus;
class ArrierePlan;
class ChargeurEtat;
struct EtatLu;
class BarreLaterale;
class CadreMisesAJour;
class CommandesApp;
class ConnexionAuDemarrage;
class Compte;
class PorteDuCompte;
class Delegue;
class SynchroCompte;
class Espaces;
class IconeBarreMenus;
class KorvalisApp;
class LiensServices;
class MiseAJourRequise;
class MisesAJour;
class Navigation;
class Preferences;
class Racine;
class RaccourcisAppel;
class RaccourcisGlobaux;
class ServicesBureau;
class AlerteSauvegarde;
class Store;
class AnnulationEcosysteme;
class CanalFonctionCloud;
class ClientIA;
class QNetworkAccessManager;
class SourcesIA;
class AudioAppel;
class ExecuteurIA;
class SessionAppel;
class GenerateurBriefAuto;
class StatutSynchro;
class Synchro;
class Qualite;
class TelemetrieQualite;

class Partages
{
public:
    struct Options
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        QStringList arguments;
        /// Builds the main window again once it was destroyed.
        std::function<void()> ouvrirFenetre;
        /// The state file to open in place of the active workspace's (the
        /// start-up tests and measurements).
        QString fichierEtat;
    };

    Partages();
    explicit Partages(Options options);
    ~Partages();
    Partages(const Partages &) = delete;
    Partages &operator=(const Partages &) = delete;

    /// The instance the program (or the test) built; nullptr before.
    static Partages *actuel();

    Preferences &preferences();
    LiensServices &liens();
    Navigation &navigation();
    Espaces &espaces();
    /// The workspace's state: "etat.json" of the active workspace, or a state
    /// in memory for the rules self-test run. While the file is being read on
    /// a worker (`lireEtat`), the first call waits for the reading.
    Store &store();
    bool storeCree() const { return m_store != nullptr; }
    /// Starts reading the state file on a worker thread, so the main thread
    /// stays free while the window shows; `pret` runs on the main thread once
    /// the store can be created without reading anything (at once when there
    /// is nothing to read).
    void lireEtat(std::function<void()> pret);
    /// A store of the caller's own, before anything asked for one.
    void installerStore(std::unique_ptr<Store> store);
    /// The AI client, the one road of every AI task, and where it sends them.
    ClientIA &clientIA();
    /// The live call: the one session that owns every call of the run.
    SessionAppel &sessionAppel();
    SourcesIA &sourcesIA();
    /// The queue of service reports and rows bound for the backend, under the
    /// signed-in account's session.
    Qualite &qualite();
    /// The cloud synchroniser of the active workspace, and its status line.
    Synchro &synchro();
    StatutSynchro &statutSynchro();
    CommandesApp &commandes();
    ServicesBureau &servicesBureau();
    MiseAJourRequise &miseAJourRequise();
    MisesAJour &misesAJour();
    ConnexionAuDemarrage &connexionAuDemarrage();
    IconeBarreMenus &iconeBarreMenus();
    ArrierePlan &arrierePlan();
    Delegue &delegue();
    ActionsMenus &actionsMenus();
    Racine &racine();
    RaccourcisAppel &raccourcisAppel();
    BarreLaterale &barreLaterale();
    KorvalisApp &application();
    /// The signed-in account; its backend address comes from the settings
    /// ("KVSupabaseURL", "KVSupabaseAnonKey"): local mode when they are incomplete.
    Compte &compte();
    /// The gate screen the account, the synchroniser, the store and the call choose.
    struct ChoixPorte
    {
        QString ecran;
        QString texte;
        QString vue;
    };
    ChoixPorte choixPorte();
    /// The gate screens' neighbours over the account, published to QML on first use.
    PorteDuCompte &porte();

    /// Whether this launch starts hidden, decided once.
    bool demarrageDiscret();
    /// Posts an information toast.
    void informer(const QString &message);

private:
    void creerStore();
    /// The call's audio side over the real capture and engines.
    std::unique_ptr<AudioAppel> creerAudioAppel();
    /// A stored service key ("deepgram", "soniox", "anthropic"); empty when none.
    static QString lireCle(const QString &nom);
    void suivreCompte();
    void publierPorte();
    void oublierPorte();
    void brancherStore();
    QString fichierEtat();
    bool etatEnMemoire() const;

    Options m_options;
    std::optional<bool> m_discret;
    // Declared in the order they depend on each other, so each goes after
    // the objects it uses.
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<LiensServices> m_liens;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<Espaces> m_espaces;
    std::unique_ptr<ChargeurEtat> m_chargeurEtat;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<AlerteSauvegarde> m_alerteSauvegarde;
    std::unique_ptr<AnnulationEcosysteme> m_annulationEcosysteme;
    std::unique_ptr<QNetworkAccessManager> m_sessionIA;
    // Before the services that report through it, so it outlives them.
    std::unique_ptr<Qualite> m_qualite;
    std::unique_ptr<TelemetrieQualite> m_telemetrie;
    std::unique_ptr<SourcesIA> m_sourcesIA;
    std::unique_ptr<CanalFonctionCloud> m_canalIA;
    std::unique_ptr<ClientIA> m_clientIA;
    std::unique_ptr<AudioAppel> m_audioAppel;
    std::unique_ptr<ExecuteurIA> m_executeurAppel;
    std::unique_ptr<GenerateurBriefAuto> m_generateurBrief;
    std::unique_ptr<SessionAppel> m_sessionAppel;
    std::unique_ptr<Synchro> m_synchroniseur;
    std::unique_ptr<StatutSynchro> m_statutSynchro;
    std::unique_ptr<CommandesApp> m_commandes;
    std::unique_ptr<ServicesBureau> m_servicesBureau;
    std::unique_ptr<CadreMisesAJour> m_cadreMisesAJour;
    std::unique_ptr<MisesAJour> m_misesAJour;
    std::unique_ptr<MiseAJourRequise> m_miseAJourRequise;
    std::unique_ptr<ConnexionAuDemarrage> m_connexion;
    std::unique_ptr<IconeBarreMenus> m_icone;
    std::unique_ptr<ArrierePlan> m_arrierePlan;
    std::unique_ptr<KorvalisApp> m_application;
    std::unique_ptr<RaccourcisGlobaux> m_raccourcisGlobaux;
    std::unique_ptr<RaccourcisAppel> m_raccourcisAppel;
    std::unique_ptr<Delegue> m_delegue;
    std::unique_ptr<ActionsMenus> m_actionsMenus;
    std::unique_ptr<Racine> m_racine;
    std::unique_ptr<BarreLaterale> m_barreLaterale;
    // The account goes first: it holds the registry, the store and the preferences.
    std::shared_ptr<SynchroCompte> m_synchro;
    std::unique_ptr<Compte> m_compte;
    std::unique_ptr<PorteDuCompte> m_porte;
    /// The backend's clock minus ours, in seconds, as the account measured it.
    double m_decalageHorloge = 0;
    /// The account record whose identity the salesperson was last completed from.
    QString m_idCommercial;
};
