#pragma once

// The synchroniser: keeps the active workspace's records and the account's
// records on the backend in step, through the procedure "synchroniser", in
// passes that push local changes in batches and pull the team's changes page
// by page. One pass runs at a time; requests made meanwhile give exactly one
// more pass. Its phase and counters are what the views show.
//
// The Store stays the single owner of the state: a batch is built from a
// copy of the state on a worker thread, the request is encoded and the reply
// decoded there too, and the reply's records are applied to the store on the
// main thread through its change protocol. What the backend has accepted is
// remembered in "cloud/synchro.json" of the workspace, written after every
// change: a pass cut short (the application killed) leaves every unacknowledged
// change to be pushed again.
//
// The account is reached through `Voisins` only: the signed-in user, the
// account record, the clock offset and the backend client are handed in.

#include "cloud/ErreurCloud.h"
#include "cloud/Resultat.h"
#include "cloud/synchro/EnregistrementsSynchro.h"
#include "cloud/synchro/FusionSynchro.h"
#include "model/cloud/MonCompte.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

class ClientSupabase;
class Planificateur;
class Store;

class Synchro : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int phase READ phaseQml NOTIFY publie)
    Q_PROPERTY(QString texteEtat READ texteEtat NOTIFY publie)
    Q_PROPERTY(bool visible READ visible NOTIFY publie)
    Q_PROPERTY(bool enErreur READ enErreur NOTIFY publie)
    Q_PROPERTY(int enAttente READ enAttente NOTIFY publie)
    Q_PROPERTY(int nombreRefus READ nombreRefus NOTIFY publie)

public:
    using EtatDisque = EtatDisqueSynchro;
    using Empreinte = EmpreinteSynchro;
    using Refus = RefusSynchro;

    enum class Genre { Erreur, Inactive, AttenteDecision, PremierChargement, EnCours, AJour, HorsLigne };
    Q_ENUM(Genre)
    struct Phase
    {
        Genre genre = Genre::Inactive;
        QString message; ///< for `Erreur` only
        bool operator==(const Phase &) const = default;
    };

    struct Voisins
    {
        std::function<Store *()> store;
        std::function<ClientSupabase *()> client;
        /// The active workspace's folder ("cloud/synchro.json" lies in it).
        std::function<QString()> dossierEspace;
        /// Where set-aside copies go ("Espaces/Sauvegardes"); empty or absent:
        /// the data are not kept on disk and nothing is set aside.
        std::function<QString()> dossierSauvegardes;
        /// The folder name of an account (as workspaces name theirs).
        std::function<QString(const QString &)> nomDossierCompte;
        /// The signed-in user's id, when the account knows it.
        std::function<std::optional<QString>()> utilisateur;
        /// The account record of the signed-in user.
        std::function<std::optional<MonCompte>()> compte;
        /// The server's clock minus ours, in seconds.
        std::function<double()> decalageHorloge;
        /// Reloads the account record (rights changed).
        std::function<void()> rafraichirCompte;
        /// The application is the active one (the periodic pass runs then).
        std::function<bool()> applicationActive;
        /// The practice calls of the guided tour: never pushed.
        std::function<QSet<QString>()> appelsEssai;
        /// Service-error report; false when dropped.
        std::function<bool(const QString &, const QString &, const JSONValeur::Objet &)> signaler;
        std::function<void(const QString &)> toast;
        std::function<QDateTime()> horloge;
        /// Delays and the periodic tick; absent: the event loop's timers.
        Planificateur *planificateur = nullptr;
    };

    explicit Synchro(Voisins voisins, QObject *parent = nullptr);
    ~Synchro() override;

    // ---- Published ----
    const Phase &etat() const { return m_etat; }
    const std::optional<QString> &progression() const { return m_progression; }
    int objetsRecus() const { return m_reprises.objetsRecus; }
    const std::optional<QDateTime> &derniereSynchro() const { return m_derniereSynchro; }
    int enAttente() const { return m_enAttente; }
    const std::optional<ResumeDonneesLocales> &donneesLocales() const { return m_donneesLocales; }
    const QList<Refus> &refus() const { return m_refus; }
    const std::optional<qint64> &offresActives() const { return m_offresActives; }
    const std::optional<QString> &dernierRefusSuppression() const { return m_dernierRefusSuppression; }
    /// When the next try after a failure is due.
    const std::optional<QDateTime> &prochainEssai() const { return m_prochainEssai; }

    int phaseQml() const { return int(m_etat.genre); }
    /// The status line of the account card: up to date, syncing, offline
    /// with the next try, refused changes, or the failure's sentence.
    QString texteEtat() const;
    bool visible() const { return m_etat.genre != Genre::Inactive; }
    bool enErreur() const { return m_etat.genre == Genre::Erreur || !m_refus.isEmpty(); }
    int nombreRefus() const { return int(m_refus.size()); }

    // ---- Bookkeeping read by other parts and tests ----
    const EtatDisque &disque() const { return m_disque; }
    bool actif() const { return m_actif; }
    bool passeEnCours() const { return m_boucle; }
    int limiteObjets() const { return m_limiteObjets; }
    int limiteAppels() const { return m_limiteAppels; }
    const QSet<QString> &collectionsARecharger() const { return m_collectionsARecharger; }
    const QHash<QString, QSet<QString>> &aReprendre() const { return m_reprises.aReprendre; }
    const QSet<QString> &frameworksAReprendre() const { return m_reprises.frameworksAReprendre; }
    int essaisReseau() const { return m_essaisReseau; }
    int generation() const { return m_generation; }
    QString cheminFichier() const;

    // ---- Operations ----
    void demarrer(const MonCompte &compte);
    /// Asks for a pass after `delai` seconds; a newer request replaces it.
    void programmer(bool forcer, double delai);
    /// Asks for a pass now; `fini` runs once the pass loop is idle.
    void synchroniser(bool forcer, std::function<void()> fini = {});
    Q_INVOKABLE void synchroniserMaintenant() { synchroniser(true); }
    void arreter();
    void reinitialiser(bool effacerDonnees);
    void viderMemoire();
    /// The first sign-in choices.
    void envoyerDonneesLocales(std::function<void()> fini = {});
    void repartirDeZero(std::function<void()> fini = {});
    /// Copies the state file and the "cloud" folder into a set-aside folder;
    /// false when nothing could be kept.
    bool mettreDeCote(const QString &raison, const QString &compteId);

    /// A call is being recorded here; pushed at most every 300 s meanwhile.
    void appelCommence(const QString &id);
    void appelTermine(const QString &id);

    /// Removes calls from the state and from the sync state.
    void oublierAppels(const QSet<QString> &ids);
    /// Writes the sync state (on the writer thread); waits for it with `attendre`.
    void enregistrerEtatDisque();
    void attendreEcritures();

Q_SIGNALS:
    void publie();
    /// A pass loop went idle.
    void inactif();

private:
    struct Passe;

    Store *store() const;
    ClientSupabase *client() const;
    std::optional<QString> utilisateur() const;
    QDateTime maintenant() const;
    QString horodatage() const;
    bool surDisque() const;
    void planifier(double secondes, std::function<void()> action);
    void definirEtat(Phase p);
    void publier();

    void activer();
    void suivreStore();
    void lancerMinuteur();
    void boucle();
    int appliquerConservation(const std::optional<qint64> &mois, const QDateTime &maintenant);
    void retirerDonneesEquipe(const QString &compteId);
    void lierEtEnvoyer(bool repartir, std::function<void()> fini);
    void viderLocal();

    // The pass (Passe.cpp).
    void effectuerPasse(bool forcer, std::function<void()> fin);
    void construireLot(std::function<void(LotEnvoi)> suite);
    void envoyer(const std::shared_ptr<Passe> &passe);
    void recevoir(const std::shared_ptr<Passe> &passe, Resultat<JSONValeur> reponse,
                  std::shared_ptr<QList<synchro::ChangementsRecus>> tranches);
    void appliquerTranches(const std::shared_ptr<Passe> &passe, qsizetype i);
    void pageSuivante(const std::shared_ptr<Passe> &passe, bool complet);
    void lotSuivant(const std::shared_ptr<Passe> &passe);
    void finirPasse(const std::shared_ptr<Passe> &passe);
    bool toujoursVoulu(const Passe &passe) const;
    void signalerEchec(const ErreurCloud &erreur);

    // The reply (Reponse.cpp).
    /// What the server now holds and its refusals, before the received records.
    void commencerReponse(const JSONValeur &reponse, const LotEnvoi &envoi);
    /// The offers count and the cursor, then both files; gives `complet`.
    bool finirReponse(const JSONValeur &reponse);
    void apresPage(bool complet, const Passe &passe);
    void terminerRecharge(const QSet<QString> &collections);
    void modifierStore(const std::function<void(Etat &)> &changement);
    void entretienMethode();

    /// Runs `travail` on a worker thread, then `suite` here unless this object is gone.
    template<typename T>
    void auFond(std::function<T()> travail, std::function<void(T)> suite);

    Voisins m_voisins;
    Phase m_etat;
    std::optional<QString> m_progression;
    std::optional<QDateTime> m_derniereSynchro;
    int m_enAttente = 0;
    std::optional<ResumeDonneesLocales> m_donneesLocales;
    QList<Refus> m_refus;
    std::optional<qint64> m_offresActives;
    std::optional<QString> m_dernierRefusSuppression;
    std::optional<QDateTime> m_prochainEssai;

    EtatDisque m_disque;
    /// Raised at every change of `m_disque`: a batch built from an older copy is built again.
    quint64 m_revisionDisque = 0;
    bool m_disqueCharge = false;
    bool m_actif = false;
    bool m_boucle = false;
    bool m_aRefaire = false;
    bool m_forcer = false;
    QList<std::function<void()>> m_attenteBoucle;
    quint64 m_jetonDiffere = 0;
    quint64 m_jetonMinuteur = 0;
    bool m_minuteurActif = false;
    QMetaObject::Connection m_abonnement;
    QPointer<Store> m_storeSuivi;
    int m_essaisReseau = 0;
    int m_limiteObjets = 1000;
    int m_limiteAppels = 50;
    bool m_appliquant = false;
    QSet<QString> m_appelsEnDirect;
    synchro::Reprises m_reprises;
    QSet<QString> m_collectionsARecharger;
    int m_generation = 0;
    /// The account, organisation and role a pass was refused for missing
    /// rights: the account record reloaded unchanged asks for no pass at once.
    std::optional<QStringList> m_droitsRefusesPour;
    OperationCloud m_operation;
    QThreadPool m_ecrivain;
};
