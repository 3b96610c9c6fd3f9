#pragma once

// The only client of the hosted backend: authentication ("auth/v1"), tables
// ("rest/v1"), remote procedures ("rest/v1/rpc/") and edge functions
// ("functions/v1"), streamed replies included. It lives on the main thread;
// every operation returns at once and calls its callback once, later.
//
// Every request is built by one rule (`construireRequete`) and every request
// made for the signed-in user passes one session guard: a session expiring
// within 60 s is refreshed first, a refused token (401) is refreshed once and
// the request sent once more; concurrent refusals share one refresh. The
// session ends only when the backend says its refresh token is dead.
//
// Transfers use one network access manager with no cache, a cookie jar that
// keeps nothing, redirects only to the same origin, and the client's own
// time-outs.

#include "cloud/ConfigCloud.h"
#include "cloud/FluxFonction.h"
#include "cloud/Resultat.h"
#include "cloud/StockageSession.h"
#include "ground/JSONValeur.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

/// One request as built by the client, sent by `envoyer`.
struct RequeteCloud
{
    QByteArray methode;
    QUrl url;
    /// Headers in the order they are set.
    QList<QPair<QByteArray, QByteArray>> entetes;
    std::optional<QByteArray> corps;
    /// Seconds of silence allowed before the transfer counts as timed out.
    double delai = 30;

    QByteArray entete(const QByteArray &nom) const;
};

/// A reply read whole: status, body and headers (names lower-cased).
struct ReponseBrute
{
    int statut = 0;
    QByteArray corps;
    QHash<QByteArray, QByteArray> entetes;

    std::optional<QByteArray> entete(const QByteArray &nom) const;
    bool succes() const { return statut >= 200 && statut <= 299; }
};

class ClientSupabase : public QObject
{
    Q_OBJECT

public:
    /// The kind of session change passed to `surSession`.
    enum class Evenement { Connexion, Rafraichissement, Expiration, Deconnexion, Utilisateur };
    static QString texteEvenement(Evenement e);
    static std::optional<Evenement> evenementDepuisTexte(const QString &t);

    using ParametresRequete = QList<QPair<QString, QString>>;
    using Entetes = QList<QPair<QByteArray, QByteArray>>;

    struct Options
    {
        /// The installed version, sent in "X-Client-Info" and "x-kv-version".
        QString version = QStringLiteral("0");
        /// The interface language code, "fr" or "en".
        QString langue = QStringLiteral("fr");
        std::function<QDateTime()> horloge;
        /// Resource limits of the whole life of a transfer, in seconds.
        double limiteOrdinaire = 120;
        double limiteFlux = 900;
    };

    /// No client when the configuration is not complete. The store is not
    /// owned and must outlive the client.
    static std::unique_ptr<ClientSupabase> creer(const ConfigCloud &config, StockageSession &stockage,
                                                 Options options);
    static std::unique_ptr<ClientSupabase> creer(const ConfigCloud &config, StockageSession &stockage)
    {
        return creer(config, stockage, Options());
    }
    ~ClientSupabase() override;

    const ConfigCloud &config() const { return m_config; }
    StockageSession &stockage() { return m_stockage; }
    const Options &options() const { return m_options; }
    QNetworkAccessManager &reseau() { return *m_reseau; }

    // ---- The session ----
    const std::optional<SessionAuth> &session() const { return m_session; }
    /// Told of every change of the session.
    std::function<void(const std::optional<SessionAuth> &, Evenement)> surSession;
    /// Told when an edge function says this version is too old (the minimum version).
    std::function<void(const QString &versionMin)> surVersionRequise;
    int numeroRafraichissement() const { return m_numeroRafraichissement; }
    bool rafraichissementEnCours() const { return bool(m_rafraichissement); }
    /// Drops the handle of the refresh in progress without waiting for it
    /// (account switch): its result is then kept for its own account.
    void oublierRafraichissement() { m_rafraichissement.reset(); }
    const QSet<QString> &comptesDeconnectes() const { return m_comptesDeconnectes; }

    /// Adopts a session: saved as the store's current one, then announced.
    void installerSession(const SessionAuth &session, Evenement evenement);
    /// Drops the current session and announces its expiry.
    void expirerSession();
    /// Puts a saved session (or none) in place without saving nor announcing
    /// it: a change of workspace, or a sign-out on this computer only.
    void placerSession(const std::optional<SessionAuth> &session) { m_session = session; }

    // ---- Requests ----
    QUrl construireURL(const QString &chemin, const ParametresRequete &requete = {}) const;
    /// The single rule of every request: the client's headers in order, then
    /// the extra ones (a name set again replaces the earlier value).
    RequeteCloud construireRequete(const QUrl &url, const QByteArray &methode, const QString &jeton,
                                   const std::optional<QByteArray> &corps, const Entetes &extras,
                                   double delai) const;
    /// One transfer, whatever the reply's status.
    OperationCloud envoyer(const RequeteCloud &requete, Rappel<ReponseBrute> rappel);
    /// The access token of a session valid for 60 s more, refreshed first when needed.
    OperationCloud sessionValide(Rappel<QString> rappel);
    /// The refresh of the session; concurrent callers share one.
    OperationCloud rafraichir(Rappel<SessionAuth> rappel);
    /// The token to retry with after `ancien` was refused.
    OperationCloud jetonApresRefus(const QString &ancien, Rappel<QString> rappel);
    /// One request for the signed-in user under the session guard; the reply
    /// is handed back whatever its status (a 401 asking for the second factor too).
    OperationCloud envoyerAvecSession(std::function<RequeteCloud(const QString &jeton)> construire,
                             Rappel<ReponseBrute> rappel);

    /// POST "functions/v1/<nom>": the reply as JSON (null when empty or not JSON).
    OperationCloud appelerFonction(const QString &nom, const JSONValeur &corps, double delai, Rappel<JSONValeur> rappel);
    /// POST "rest/v1/rpc/<nom>" with `p_` parameters: the reply as JSON (null when empty).
    OperationCloud appelerRPC(const QString &nom, const JSONValeur &parametres, double delai, Rappel<JSONValeur> rappel);
    /// GET "functions/v1/<nom>" with the public key, no session.
    OperationCloud lireFonctionAnonyme(const QString &nom, double delai, Rappel<JSONValeur> rappel);
    /// GET "rest/v1/<table>?select=...&<filtres>": the rows (an empty array when unreadable).
    OperationCloud lireTable(const QString &table, const QString &select, const ParametresRequete &filtres,
                    Rappel<JSONValeur> rappel);
    /// POST "rest/v1/<table>" with the given query and extra headers (inserts, upserts).
    OperationCloud ecrireTable(const QString &table, const ParametresRequete &requete, const Entetes &extras,
                      const QByteArray &corps, Rappel<ReponseBrute> rappel);
    /// Inserts a row, or merges it on the `surConflit` columns.
    OperationCloud upsert(const QString &table, const JSONValeur &ligne, const std::optional<QString> &surConflit,
                 bool minimal, Rappel<std::optional<JSONValeur>> rappel);
    /// POST "functions/v1/<nom>" answered by a stream: handed over once the
    /// backend answered 200; any other status is the function's error. A
    /// connection lost before the reply head is sent again, once.
    OperationCloud ouvrirFluxFonction(const QString &nom, const std::optional<QByteArray> &corps, double delai,
                             Rappel<std::shared_ptr<FluxFonction>> rappel);

    QDateTime maintenant() const;

    // ---- Sign-in (ClientSupabaseAuth.cpp) ----

    /// Where a Google sign-in page opens.
    enum class NavigateurAuth { Feuille, Navigateur };
    /// How a Google sign-in started: finished in the sheet, or opened in the browser.
    struct DebutGoogle
    {
        std::optional<SessionAuth> session;
        std::optional<QUrl> navigateur;
        bool operator==(const DebutGoogle &) const = default;
    };
    /// A session read from an authentication link.
    struct SessionDuLien
    {
        SessionAuth session;
        std::optional<QString> type;
        /// The tokens came in the link itself: nobody installed this session yet.
        bool implicite = false;
    };
    struct InscriptionTOTP
    {
        QString id;
        QString secret;
        QString uri;
    };

    /// Opens an address in the user's browser; true when it opened.
    std::function<bool(const QUrl &)> ouvrirDansNavigateur;
    /// Where a Google sign-in opens; this system has no in-app sheet, so the browser.
    std::function<NavigateurAuth()> choisirNavigateur;
    /// The in-app web sheet: opens the address and calls back with the callback
    /// address or a failure. None on this system.
    std::function<void(const QUrl &, std::function<void(Resultat<QUrl>)>)> ouvrirFeuilleWeb;

    /// A 64-character verifier and its S256 challenge.
    static QPair<QString, QString> nouveauPKCE();
    static QString defiPKCE(const QString &verificateur);
    QUrl adresseGoogle(const QString &defi) const;
    bool aUnPKCERecent() const;

    OperationCloud inscrire(const QString &email, const QString &motDePasse, const QList<QPair<QString, QString>> &metadonnees,
                   Rappel<std::optional<SessionAuth>> rappel);
    OperationCloud connecter(const QString &email, const QString &motDePasse, Rappel<SessionAuth> rappel);
    OperationCloud debuterConnexionGoogle(Rappel<DebutGoogle> rappel);
    OperationCloud renvoyerConfirmation(const QString &email, Rappel<Rien> rappel);
    OperationCloud demanderReinitialisation(const QString &email, Rappel<Rien> rappel);
    OperationCloud changerMotDePasse(const QString &motDePasse, Rappel<Rien> rappel);
    /// Never fails: the local session is forgotten whatever the backend says.
    OperationCloud deconnecter(Rappel<Rien> rappel);
    OperationCloud echangerCode(const QString &code, const QString &verificateur, Rappel<SessionAuth> rappel);
    OperationCloud sessionDepuisLien(const QUrl &lien, Rappel<SessionDuLien> rappel);
    /// The query of a link, the first value of a repeated name winning.
    static QHash<QString, QString> parametresDuLien(const QUrl &lien);

    /// Where a Google sign-in opens by default: the preference
    /// "KVAuthNavigateur" ("navigateur"/"browser", "feuille"/"sheet"), else the
    /// sheet when the default browser is Safari or unknown. This system has no
    /// in-app sheet: without `ouvrirFeuilleWeb` every sign-in opens the browser.
    static NavigateurAuth choisirNavigateurAuth(const std::optional<QString> &identifiantNavigateur,
                                                const std::optional<QString> &preference);

    // ---- Calendar connection (ClientSupabaseAgenda.cpp) ----
    enum class FournisseurAgenda { Google, Microsoft };
    /// The connection made (with the calendar account's address), or the page opened in the browser.
    struct DebutConnexionAgenda
    {
        bool connecte = false;
        std::optional<QString> email;
        std::optional<QUrl> navigateur;
    };
    /// The calendar's sentence for a failure code; none for a refusal or a cancel.
    std::function<std::optional<QString>(const QString &code, FournisseurAgenda)> messageErreurAgenda;
    OperationCloud connecterAgenda(const QString &fournisseur, const std::optional<QString> &offreId,
                          const std::optional<QString> &id, Rappel<DebutConnexionAgenda> rappel);
    /// The connected address of a calendar callback link, or its failure.
    Resultat<std::optional<QString>> lireRetourAgenda(const QUrl &lien,
                                                      std::optional<FournisseurAgenda> parDefaut) const;
    static QPair<std::optional<QString>, std::optional<QString>> lireConnexionEtOffre(const QUrl &lien);

    OperationCloud lireUtilisateur(Rappel<UtilisateurAuth> rappel);
    OperationCloud rafraichirUtilisateur(Rappel<UtilisateurAuth> rappel);
    OperationCloud supprimerFacteur(const QString &id, Rappel<Rien> rappel);
    OperationCloud inscrireFacteurTOTP(Rappel<InscriptionTOTP> rappel);
    OperationCloud verifierCodeMFA(const QString &facteurId, const QString &code, Rappel<SessionAuth> rappel);
    OperationCloud retirerFacteurMFA(const QString &id, Rappel<Rien> rappel);

private:
    OperationCloud demanderSession(const QString &typeGrant, const JSONValeur &corps, Rappel<SessionAuth> rappel);
    OperationCloud envoyerAuthAnonyme(const QString &chemin, const ParametresRequete &requete, const JSONValeur &corps,
                             Rappel<ReponseBrute> rappel);
    OperationCloud envoyerAuthGarde(const QByteArray &methode, const QString &chemin, const std::optional<JSONValeur> &corps,
                           Rappel<ReponseBrute> rappel);
    void connecterFeuille(const QUrl &adresse, const QString &verificateur, Rappel<SessionAuth> rappel);

    ClientSupabase(const ConfigCloud &config, StockageSession &stockage, Options options);

    class Operation;
    struct Rafraichissement;

    void transferer(const RequeteCloud &requete, const std::shared_ptr<Operation> &op, bool flux,
                    std::function<void(Resultat<std::shared_ptr<FluxFonction>>)> suite);
    void envoyerDans(const RequeteCloud &requete, const std::shared_ptr<Operation> &op,
                     Rappel<ReponseBrute> suite);
    void sessionValideDans(const std::shared_ptr<Operation> &op, Rappel<QString> suite);
    void jetonApresRefusDans(const QString &ancien, const std::shared_ptr<Operation> &op, Rappel<QString> suite);
    void rafraichirDans(const std::shared_ptr<Operation> &op, Rappel<SessionAuth> suite);
    void gardeDans(std::function<RequeteCloud(const QString &)> construire, const std::shared_ptr<Operation> &op,
                   Rappel<ReponseBrute> suite);
    void fluxDans(const QString &nom, const std::optional<QByteArray> &corps, double delai,
                  const std::shared_ptr<Operation> &op, std::optional<QString> noteId, bool retry401Fait,
                  bool renvoiFait, const QString &jeton, Rappel<std::shared_ptr<FluxFonction>> suite);
    std::optional<QString> idCourant() const;
    ErreurCloud erreurFonction(const ReponseBrute &r);

    ConfigCloud m_config;
    QUrl m_base;
    StockageSession &m_stockage;
    Options m_options;
    QNetworkAccessManager *m_reseau;
    std::optional<SessionAuth> m_session;
    QSet<QString> m_comptesDeconnectes;
    int m_numeroRafraichissement = 0;
    std::shared_ptr<Rafraichissement> m_rafraichissement;
};
