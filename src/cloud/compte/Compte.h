#pragma once

// The signed-in account of this computer as the whole application sees it:
// whether a backend client exists, whether a session is held, the connection
// state, the account and team records loaded from the backend, and the flags
// that make the gate ask for one more step (a second-factor code, a new
// password, a company name). One shared object on the main thread; views bind
// to its properties, the rest of the application asks its predicates.
//
// Every operation that waits for the backend returns at once and calls its
// callback once, on the main thread. Without a backend client (local mode)
// those that need it fail with the code "mode_local".

#include "cloud/ClientSupabase.h"
#include "cloud/ConfigCloud.h"
#include "cloud/Resultat.h"
#include "cloud/compte/DoubleAuth.h"
#include "cloud/compte/VoisinsCompte.h"
#include "model/cloud/CompteActuel.h"
#include "model/cloud/MonCompte.h"
#include "model/cloud/MonEquipe.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class Compte : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString etat READ texteEtat NOTIFY change)
    Q_PROPERTY(bool estConnecte READ estConnecte NOTIFY change)
    Q_PROPERTY(bool aUneSession READ aUneSession NOTIFY change)
    Q_PROPERTY(bool modeLocal READ modeLocal CONSTANT)
    Q_PROPERTY(bool estResponsable READ estResponsable NOTIFY change)
    Q_PROPERTY(bool estSansEquipe READ estSansEquipe NOTIFY change)
    Q_PROPERTY(QString emailCourant READ texteEmailCourant NOTIFY change)
    Q_PROPERTY(QString messageSession READ texteMessageSession NOTIFY change)
    Q_PROPERTY(bool besoinMotDePasse READ besoinMotDePasse NOTIFY change)
    Q_PROPERTY(bool besoinEntreprise READ besoinEntreprise NOTIFY change)
    Q_PROPERTY(bool besoinCodeMFA READ besoinCodeMFA NOTIFY change)
    Q_PROPERTY(QString emailAConfirmer READ texteEmailAConfirmer NOTIFY change)
    Q_PROPERTY(bool attenteGoogle READ enAttenteGoogle NOTIFY change)
    Q_PROPERTY(bool ajoutEspaceEnCours READ ajoutEspaceEnCours NOTIFY change)

public:
    enum class Etat { Deconnecte, Connexion, Connecte, HorsLigne };
    static QString texteEtat(Etat e);

    /// The outcome of an authentication link, kept in `dernierLien`.
    struct ResultatLien
    {
        enum class Genre { Message, Connecte, ChoisirMotDePasse, Ignore };
        Genre genre = Genre::Ignore;
        /// The sentence of `Message`.
        QString message;
        static ResultatLien avecMessage(const QString &m) { return {Genre::Message, m}; }
        bool operator==(const ResultatLien &) const = default;
    };

    /// A pending request to add another workspace.
    struct AjoutEspace
    {
        QString retour;
        QString libelleRetour;
        QString emailRetour;
        bool creation = false;
        bool operator==(const AjoutEspace &) const = default;
    };

    /// Builds the session store (the keychain, service "io.korvalis.mac.session",
    /// unless one is given) and, with a complete configuration, the client.
    Compte(const ConfigCloud &config, VoisinsCompte voisins, std::unique_ptr<StockageSession> stockage = {},
           ClientSupabase::Options options = {}, QObject *parent = nullptr);
    ~Compte() override;

    // ---- State ----
    Etat etat() const { return m_etat; }
    QString texteEtat() const { return texteEtat(m_etat); }
    const std::optional<MonCompte> &infos() const { return m_infos; }
    const std::optional<MonEquipe> &equipe() const { return m_equipe; }
    const std::optional<QString> &messageSession() const { return m_messageSession; }
    QString texteMessageSession() const { return m_messageSession.value_or(QString()); }
    bool besoinMotDePasse() const { return m_besoinMotDePasse; }
    bool besoinEntreprise() const { return m_besoinEntreprise; }
    const std::optional<QString> &emailAConfirmer() const { return m_emailAConfirmer; }
    QString texteEmailAConfirmer() const { return m_emailAConfirmer.value_or(QString()); }
    const std::optional<ResultatLien> &dernierLien() const { return m_dernierLien; }
    bool besoinCodeMFA() const { return m_besoinCodeMFA; }
    const std::optional<EtatMFAAdmin> &mfaAdmin() const { return m_mfaAdmin; }
    const std::optional<AjoutEspace> &ajoutEspace() const { return m_ajoutEspace; }
    bool ajoutEspaceEnCours() const { return m_ajoutEspace.has_value(); }
    const std::optional<QUrl> &attenteGoogle() const { return m_attenteGoogle; }
    bool enAttenteGoogle() const { return m_attenteGoogle.has_value(); }
    double decalageHorloge() const { return m_decalageHorloge; }
    bool reseauDisponible() const { return m_reseauDisponible; }
    QDateTime dernierRafraichissement() const { return m_dernierRafraichissement; }

    void definirEtat(Etat e);
    void definirMessageSession(const std::optional<QString> &m);
    void definirBesoinMotDePasse(bool v);
    void definirBesoinEntreprise(bool v);
    void definirBesoinCodeMFA(bool v);
    void definirEmailAConfirmer(const std::optional<QString> &e);
    void definirDernierLien(const std::optional<ResultatLien> &r);

    ClientSupabase *client() const { return m_client.get(); }
    const ConfigCloud &config() const { return m_config; }
    bool modeLocal() const { return !m_client; }

    // ---- Predicates ----
    bool aUneSession() const;
    bool estConnecte() const;
    bool estResponsable() const;
    bool estAdministrateur() const;
    bool estSansEquipe() const;
    std::optional<QString> emailCourant() const;
    QString texteEmailCourant() const { return emailCourant().value_or(QString()); }
    std::optional<QString> identifiantUtilisateur() const;
    /// The account as the store, the workspaces and the shell see it.
    CompteActuel actuel() const;

    /// The failure of an operation that needs the backend in local mode.
    static ErreurCloud erreurModeLocal();
    static ErreurCloud erreurMotDePasseFaible();
    static ErreurCloud erreurCodeInvalide();

    // ---- Start-up and refresh ----
    void demarrer();
    bool demarre() const { return m_demarre; }
    /// Never fails: the record after the reload, or none.
    void rafraichirMonCompte(std::function<void(std::optional<MonCompte>)> fini = {});
    void appliquerDocumentCompte(const JSONValeur &document);
    void chargerMonEquipe(Rappel<MonEquipe> rappel);
    void poserLangue(const QString &utilisateur, const std::optional<QString> &langueServeur,
                     std::function<void()> fini = {});
    void surEvenementSession(const std::optional<SessionAuth> &session, ClientSupabase::Evenement evenement);
    void surActivation();
    void surChangementReseau(bool disponible);
    void lancerMinuteur();

    // ---- In-call assistant settings, administrators' second factor ----
    std::optional<ReglagesZivelAppel> reglagesZivelEnAppel() const;
    DoubleAuth::DecisionAdmin etatDoubleAuthAdmin() const;
    void chargerEtatMFAAdmin(const QString &utilisateur, std::function<void()> fini = {});

    // ---- Sign-up, sign-in, sign-out ----
    /// The address that waits for confirmation, or none when signed in at once.
    void inscrire(const QString &email, const QString &motDePasse, const QString &nom, const QString &entreprise,
                  Rappel<std::optional<QString>> rappel);
    void connecter(const QString &email, const QString &motDePasse, Rappel<Rien> rappel);
    /// True when signed in; false when the sign-in continues in the browser.
    void connecterAvecGoogle(Rappel<bool> rappel);
    void rouvrirPageGoogle();
    void annulerConnexionGoogle();
    /// The sequence that ends every sign-in that produced a session.
    void terminerConnexion(bool google, std::function<void()> fini = {});
    void renvoyerConfirmation(const std::optional<QString> &email, Rappel<Rien> rappel);
    /// Never fails.
    void deconnecter(std::function<void()> fini = {});

    // ---- Second factor and password ----
    void verifierCodeMFA(const QString &code, Rappel<Rien> rappel);
    void verifierCodeAdmin(const QString &code, Rappel<Rien> rappel);
    void commencerDoubleAuth(Rappel<ClientSupabase::InscriptionTOTP> rappel);
    void confirmerDoubleAuth(const QString &facteur, const QString &code, Rappel<Rien> rappel);
    void desactiverDoubleAuth(const QString &code, Rappel<Rien> rappel);
    void rafraichirDoubleAuth(std::function<void()> fini = {});
    void demanderReinitialisation(const QString &email, Rappel<Rien> rappel);
    void choisirMotDePasse(const QString &motDePasse, Rappel<Rien> rappel);
    void completerInscription(const std::optional<QString> &entreprise, const std::optional<QString> &nom,
                              Rappel<Rien> rappel);

    // ---- Team actions and invitations ----
    void inviterMembre(const QString &email, const QString &role, bool envoyerEmail, Rappel<ResultatEquipe> rappel);
    void retirerMembre(const QString &compteId, Rappel<ResultatEquipe> rappel);
    void annulerInvitation(const QString &email, Rappel<ResultatEquipe> rappel);
    void changerRoleMembre(const QString &compteId, const QString &role, Rappel<ResultatEquipe> rappel);
    void actionEquipe(const JSONValeur &corps, Rappel<ResultatEquipe> rappel);
    void accepterInvitation(const QString &invitationId, Rappel<Rien> rappel);
    void refuserInvitation(const QString &invitationId, Rappel<Rien> rappel);

    // ---- Account deletion ----
    void apercuSuppression(Rappel<ApercuSuppression> rappel);
    void supprimerCompte(const QString &confirmation, Rappel<Rien> rappel);

    // ---- Authentication links ----
    /// Never fails; the outcome is also kept in `dernierLien`.
    void ouvrirLienAuth(const QUrl &lien, std::function<void(ResultatLien)> fini = {});
    void deconnecterLocalement();

    // ---- Workspaces ----
    void adopterEspaceDuCompte(const QString &compteId);
    bool changerEspace(const QString &compteId);
    void commencerAjoutEspace(bool creation);
    void annulerAjoutEspace();
    void ouvrirEspaceDuCompte(const QString &compteId);
    void reprendreSessionEspace();
    void reinitialiserObjetsDuCompte();
    bool aSessionEnregistree(const QString &compteId) const;
    bool menuEspacesDisponible() const;
    std::optional<QString> motifBlocageChangementEspace() const;
    static std::optional<QString> motifBlocage(bool appelEnCours, bool analyseEnCours);
    void enregistrerCompteLocal(const std::optional<JSONValeur> &document);

    // ---- Local reset and workspace removal ----
    void retirerEspaceCourant(std::function<void()> fini = {});
    void reinitialiserEtatCompte(bool purge);
    void retirerEspace(const std::optional<QString> &compteId, bool mettreDeCote);

    /// The file of the last account reply in a workspace folder.
    static QString cheminCompteLocal(const QString &dossierEspace);

Q_SIGNALS:
    /// Any published field changed.
    void change();

private:
    /// Sets a published field and tells the views, only when it changes.
    template<typename T>
    void changer(T &champ, const T &valeur)
    {
        if (champ == valeur)
            return;
        champ = valeur;
        notifier();
    }
    void terminerSession(std::function<void(const std::optional<QString> &compteId)> ensuite,
                         std::function<void()> fini);
    void notifier();
    std::optional<SessionAuth> session() const;
    QDateTime maintenant() const;
    /// `fin` once the synchroniser ended one pass (at once without one).
    void synchroniserPuis(std::function<void()> fin);
    void arreterSynchro();
    void sauvegarderStore();
    void echecRafraichissement(const ErreurCloud &erreur);
    void apresEchecConnexion(Etat avant);
    void terminerLien(const ResultatLien &r, const std::function<void(ResultatLien)> &fini);
    ResultatLien resultatPourType(const std::optional<QString> &type);
    void confirmerLienImplicite(const ClientSupabase::SessionDuLien &lien, std::function<void(ResultatLien)> fini);
    void installerLienSilencieux(const ClientSupabase::SessionDuLien &lien, std::function<void(ResultatLien)> fini);
    void poserSessionClient(const std::optional<QString> &compteId);
    std::optional<MonCompte> lireCompteLocal(const QString &compteId) const;
    QString dossierEspaceDe(const QString &compteId) const;
    void informer(const QString &message, int genre, double secondes);
    QList<QPair<QString, QString>> metadonneesInscription(const QString &nom, const QString &entreprise) const;
    void appliquerReponseEquipe(const Resultat<JSONValeur> &r, Rappel<ResultatEquipe> rappel);
    void appliquerDocumentPuis(const Resultat<JSONValeur> &r, Rappel<Rien> rappel);

    ConfigCloud m_config;
    VoisinsCompte m_voisins;
    std::unique_ptr<StockageSession> m_stockage;
    std::unique_ptr<ClientSupabase> m_client;

    Etat m_etat = Etat::Deconnecte;
    std::optional<MonCompte> m_infos;
    std::optional<MonEquipe> m_equipe;
    std::optional<QString> m_messageSession;
    bool m_besoinMotDePasse = false;
    bool m_besoinEntreprise = false;
    std::optional<QString> m_emailAConfirmer;
    std::optional<ResultatLien> m_dernierLien;
    bool m_besoinCodeMFA = false;
    std::optional<EtatMFAAdmin> m_mfaAdmin;
    std::optional<AjoutEspace> m_ajoutEspace;
    std::optional<QUrl> m_attenteGoogle;

    double m_decalageHorloge = 0;
    std::function<void()> m_annulerMinuteur;
    bool m_reseauDisponible = true;
    QDateTime m_dernierRafraichissement;
    bool m_demarre = false;
    std::optional<QString> m_languePoseePour;
};
