#include "cloud/compte/Compte.h"

#include "cloud/DialogueLienImplicite.h"
#include "cloud/TrousseauSession.h"
#include "cloud/compte/SourceAcquisition.h"
#include "ground/DocumentJSON.h"
#include "ground/Preferences.h"
#include "model/cloud/DateISO.h"
#include "store/Store.h"
#include "store/workspaces/Espaces.h"
#include "store/workspaces/GestionnaireFichiers.h"
#include "store/workspaces/RangementEspaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <cmath>

namespace {

/// The remote procedures and edge functions of the account wait this long.
constexpr double delaiAppel = 30;

QString nettoyerEmail(const QString &email)
{
    return email.trimmed().toLower();
}

/// Characters as a reader counts them (an accented letter or an emoji is one).
int nombreCaracteres(const QString &texte)
{
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, texte);
    int n = 0;
    while (f.toNextBoundary() != -1)
        ++n;
    return n;
}

QString messageSessionExpiree()
{
    return QCoreApplication::translate("Compte", "Votre session a expiré. Reconnectez-vous.");
}

QString messageGenerique()
{
    return QCoreApplication::translate("Compte", "Une erreur est survenue. Réessayez dans un instant.");
}

template<typename T>
std::optional<T> decoder(const JSONValeur &v)
{
    return lireJSON<T>(v.donneesJSON());
}

} // namespace

// ---- Creation ----

Compte::Compte(const ConfigCloud &config, VoisinsCompte voisins, std::unique_ptr<StockageSession> stockage,
               ClientSupabase::Options options, QObject *parent)
    : QObject(parent), m_config(config), m_voisins(std::move(voisins)), m_stockage(std::move(stockage))
{
    if (!m_config.estComplete())
        return;
    if (!m_stockage)
        m_stockage = std::make_unique<TrousseauSession>(QStringLiteral("io.korvalis.mac.session"));
    // One workspace per account: the saved session restored is the active workspace's.
    if (m_voisins.espaces)
        m_stockage->definirCourant(m_voisins.espaces->registre().actif);
    m_client = ClientSupabase::creer(m_config, *m_stockage, std::move(options));
    if (!m_client)
        return;
    QPointer<Compte> moi(this);
    m_client->surSession = [moi](const std::optional<SessionAuth> &s, ClientSupabase::Evenement e) {
        if (moi)
            moi->surEvenementSession(s, e);
    };
    if (const auto s = m_client->session())
        m_infos = lireCompteLocal(s->utilisateur.id);
}

Compte::~Compte()
{
    if (m_annulerMinuteur)
        m_annulerMinuteur();
    if (m_client)
        m_client->surSession = nullptr;
    // The client goes first, while this object is whole: the transfers it
    // aborts call nobody back.
    m_client.reset();
}

QString Compte::texteEtat(Etat e)
{
    switch (e) {
    case Etat::Deconnecte: return QStringLiteral("deconnecte");
    case Etat::Connexion: return QStringLiteral("connexion");
    case Etat::Connecte: return QStringLiteral("connecte");
    case Etat::HorsLigne: return QStringLiteral("horsLigne");
    }
    return {};
}

ErreurCloud Compte::erreurModeLocal()
{
    return {ErreurCloud::Genre::Illisible, 0, QStringLiteral("mode_local"),
            QCoreApplication::translate("Compte", "Le compte Korvalis n'est pas encore disponible sur ce Mac."),
            std::nullopt};
}

ErreurCloud Compte::erreurMotDePasseFaible()
{
    return {ErreurCloud::Genre::Auth, 422, QStringLiteral("weak_password"),
            messageErreurAuth(QStringLiteral("weak_password"), 422), std::nullopt};
}

ErreurCloud Compte::erreurCodeInvalide()
{
    return {ErreurCloud::Genre::Auth, 0, QStringLiteral("code_invalide"),
            QCoreApplication::translate("Compte", "Tapez les 6 chiffres affichés par votre app d'authentification."),
            std::nullopt};
}

void Compte::notifier()
{
    Q_EMIT change();
}

std::optional<SessionAuth> Compte::session() const
{
    return m_client ? m_client->session() : std::nullopt;
}

QDateTime Compte::maintenant() const
{
    return m_voisins.horloge ? m_voisins.horloge() : QDateTime::currentDateTimeUtc();
}

void Compte::informer(const QString &message, int genre, double secondes)
{
    if (m_voisins.toast)
        m_voisins.toast(message, genre, secondes);
}

// ---- Published fields ----

void Compte::definirEtat(Etat e)
{
    changer(m_etat, e);
}

void Compte::definirMessageSession(const std::optional<QString> &m)
{
    changer(m_messageSession, m);
}

void Compte::definirBesoinMotDePasse(bool v)
{
    changer(m_besoinMotDePasse, v);
}

void Compte::definirBesoinEntreprise(bool v)
{
    changer(m_besoinEntreprise, v);
}

void Compte::definirBesoinCodeMFA(bool v)
{
    changer(m_besoinCodeMFA, v);
}

void Compte::definirEmailAConfirmer(const std::optional<QString> &e)
{
    changer(m_emailAConfirmer, e);
}

void Compte::definirDernierLien(const std::optional<ResultatLien> &r)
{
    changer(m_dernierLien, r);
}

// ---- Predicates ----

bool Compte::aUneSession() const
{
    return session().has_value();
}

bool Compte::estConnecte() const
{
    return m_client && aUneSession() && (m_etat == Etat::Connecte || m_etat == Etat::HorsLigne);
}

bool Compte::estResponsable() const
{
    if (!m_infos)
        return false;
    const QString r = m_infos->compte.roleOrg.value_or(QString());
    return r == QLatin1String("proprietaire") || r == QLatin1String("manager");
}

bool Compte::estAdministrateur() const
{
    return m_infos && m_infos->compte.role == QLatin1String("admin");
}

bool Compte::estSansEquipe() const
{
    return estConnecte() && m_infos && !m_infos->organisation;
}

std::optional<QString> Compte::emailCourant() const
{
    if (const auto s = session())
        return s->utilisateur.email;
    if (m_infos)
        return m_infos->compte.email;
    return std::nullopt;
}

std::optional<QString> Compte::identifiantUtilisateur() const
{
    if (const auto s = session())
        return s->utilisateur.id;
    return std::nullopt;
}

CompteActuel Compte::actuel() const
{
    CompteActuel c;
    c.avecServeur = m_client != nullptr;
    c.connecte = aUneSession();
    c.monCompte = m_infos;
    return c;
}

// ---- Start-up and refresh ----

void Compte::demarrer()
{
    if (!m_client || m_demarre)
        return;
    m_demarre = true;
    if (m_voisins.poserDecalageHorloge)
        m_voisins.poserDecalageHorloge(m_decalageHorloge);
    QPointer<Compte> moi(this);
    if (m_voisins.abonnerActivation)
        m_voisins.abonnerActivation([moi] {
            if (moi)
                moi->surActivation();
        });
    if (m_voisins.connectivite) {
        connect(m_voisins.connectivite.get(), &Connectivite::changement, this, &Compte::surChangementReseau,
                Qt::QueuedConnection);
        m_reseauDisponible = m_voisins.connectivite->disponible();
    }
    if (const auto s = session()) {
        definirEtat(Etat::HorsLigne);
        if (DoubleAuth::codeRequis(s->accessToken, s->utilisateur.facteurs)) {
            definirBesoinCodeMFA(true);
            definirEtat(Etat::Connexion);
        }
        QTimer::singleShot(0, this, [moi] {
            if (moi)
                moi->rafraichirMonCompte();
        });
    }
    lancerMinuteur();
}

void Compte::rafraichirMonCompte(std::function<void(std::optional<MonCompte>)> fini)
{
    const auto finir = [fini](std::optional<MonCompte> r) {
        if (fini)
            fini(std::move(r));
    };
    const auto s = session();
    if (!s)
        return finir(std::nullopt);
    const QString u = s->utilisateur.id;
    m_dernierRafraichissement = maintenant();
    if (DoubleAuth::codeRequis(s->accessToken, s->utilisateur.facteurs)) {
        definirBesoinCodeMFA(true);
        definirEtat(Etat::Connexion);
        return finir(std::nullopt);
    }
    definirBesoinCodeMFA(false);
    if (m_etat == Etat::Deconnecte)
        definirEtat(Etat::Connexion);
    QPointer<Compte> moi(this);
    m_client->appelerRPC(QStringLiteral("mon_compte"), JSONValeur(JSONValeur::Objet()), delaiAppel,
                         [moi, u, finir](Resultat<JSONValeur> r) {
                             if (!moi)
                                 return finir(std::nullopt);
                             if (!r.ok()) {
                                 if (const ErreurCloud *e = r.erreur())
                                     moi->echecRafraichissement(*e);
                                 return finir(std::nullopt);
                             }
                             // A sign-out or a change of user happened meanwhile.
                             const auto maintenant = moi->session();
                             if (!maintenant || maintenant->utilisateur.id != u)
                                 return finir(std::nullopt);
                             const JSONValeur document = r.valeur();
                             moi->appliquerDocumentCompte(document);
                             std::optional<QString> langue;
                             if (const auto c = document.valeur(QStringLiteral("compte")); c && c->entrees())
                                 if (const auto l = c->valeur(QStringLiteral("langue")))
                                     langue = l->texteBrut();
                             auto suite = [moi, u, langue, finir] {
                                 if (!moi)
                                     return finir(std::nullopt);
                                 moi->poserLangue(u, langue, [moi, finir] {
                                     finir(moi ? moi->m_infos : std::nullopt);
                                 });
                             };
                             if (moi->estAdministrateur()) {
                                 moi->chargerEtatMFAAdmin(u, suite);
                             } else {
                                 if (moi->m_mfaAdmin) {
                                     moi->m_mfaAdmin.reset();
                                     moi->notifier();
                                 }
                                 suite();
                             }
                         });
}

void Compte::echecRafraichissement(const ErreurCloud &erreur)
{
    switch (erreur.genre) {
    case ErreurCloud::Genre::Session:
    case ErreurCloud::Genre::Annule:
        return;
    case ErreurCloud::Genre::Reseau:
        if (aUneSession())
            definirEtat(Etat::HorsLigne);
        return;
    default:
        if (aUneSession())
            definirEtat(m_infos ? Etat::Connecte : Etat::HorsLigne);
        return;
    }
}

void Compte::appliquerDocumentCompte(const JSONValeur &document)
{
    const std::optional<MonCompte> record = decoder<MonCompte>(document);
    if (!record || record->compte.id.isEmpty())
        return;
    const auto id = identifiantUtilisateur();
    if (!id || *id != record->compte.id)
        return;
    m_infos = record;
    enregistrerCompteLocal(document);
    if (const auto serveur = lireDateISO(record->serveurMaintenant)) {
        m_decalageHorloge = double(maintenant().msecsTo(*serveur)) / 1000.0;
        if (m_voisins.poserDecalageHorloge)
            m_voisins.poserDecalageHorloge(std::abs(m_decalageHorloge) >= 1 ? m_decalageHorloge : 0);
    }
    m_etat = Etat::Connecte;
    m_messageSession.reset();
    notifier();
    if (m_voisins.espaces) {
        m_voisins.espaces->activer(record->compte.id);
        CompteActuel c;
        c.monCompte = record;
        if (const auto e = CompteEspace::depuis(c))
            m_voisins.espaces->mettreAJour(*e);
    }
    if (m_voisins.synchro)
        m_voisins.synchro->demarrerPourCompte(*record);
}

void Compte::chargerMonEquipe(Rappel<MonEquipe> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    QPointer<Compte> moi(this);
    m_client->appelerRPC(QStringLiteral("mon_equipe"), JSONValeur(JSONValeur::Objet()), delaiAppel,
                         [moi, rappel](Resultat<JSONValeur> r) {
                             if (!r.ok())
                                 return rappel(r.echec<MonEquipe>());
                             const auto equipe = r.valeur().entrees() ? decoder<MonEquipe>(r.valeur()) : std::nullopt;
                             if (!equipe)
                                 return rappel(ErreurCloud{ErreurCloud::Genre::Illisible, 0,
                                                           QStringLiteral("reponse_illisible"), messageGenerique(),
                                                           std::nullopt});
                             if (moi) {
                                 moi->m_equipe = equipe;
                                 moi->notifier();
                             }
                             rappel(*equipe);
                         });
}

void Compte::poserLangue(const QString &utilisateur, const std::optional<QString> &langueServeur,
                         std::function<void()> fini)
{
    const auto finir = [fini] {
        if (fini)
            fini();
    };
    if (m_languePoseePour == utilisateur || !m_client)
        return finir();
    const QString langue = m_voisins.langueInterface ? m_voisins.langueInterface() : QStringLiteral("fr");
    if (langueServeur == langue) {
        m_languePoseePour = utilisateur;
        return finir();
    }
    QPointer<Compte> moi(this);
    m_client->appelerRPC(QStringLiteral("poser_langue"), JSONValeur::objet({{QStringLiteral("p_langue"), langue}}),
                         delaiAppel, [moi, utilisateur, finir](Resultat<JSONValeur> r) {
                             if (!moi)
                                 return finir();
                             // A network failure tries again at the next reload;
                             // a refusal is not sent again for this user.
                             const ErreurCloud *e = r.erreur();
                             if (r.ok() || (e && e->genre != ErreurCloud::Genre::Reseau))
                                 moi->m_languePoseePour = utilisateur;
                             finir();
                         });
}

void Compte::surEvenementSession(const std::optional<SessionAuth> &s, ClientSupabase::Evenement evenement)
{
    switch (evenement) {
    case ClientSupabase::Evenement::Connexion:
        if (s && !s->utilisateur.id.isEmpty())
            adopterEspaceDuCompte(s->utilisateur.id);
        notifier();
        return;
    case ClientSupabase::Evenement::Expiration:
        arreterSynchro();
        m_messageSession = messageSessionExpiree();
        reinitialiserEtatCompte(false);
        notifier();
        return;
    default:
        // The session's tokens or user changed: the predicates may read differently.
        notifier();
        return;
    }
}

void Compte::surActivation()
{
    if (!aUneSession())
        return;
    if (m_dernierRafraichissement.isValid() && m_dernierRafraichissement.msecsTo(maintenant()) <= 30000)
        return;
    rafraichirMonCompte();
}

void Compte::surChangementReseau(bool disponible)
{
    if (!disponible) {
        m_reseauDisponible = false;
        return;
    }
    const bool avant = m_reseauDisponible;
    m_reseauDisponible = true;
    if (avant || !aUneSession())
        return;
    QPointer<Compte> moi(this);
    rafraichirMonCompte([moi](std::optional<MonCompte>) {
        if (moi && moi->m_voisins.viderFileQualite)
            moi->m_voisins.viderFileQualite();
    });
    if (m_voisins.synchro)
        m_voisins.synchro->programmer(1, true);
}

void Compte::lancerMinuteur()
{
    if (m_annulerMinuteur)
        m_annulerMinuteur();
    QPointer<Compte> moi(this);
    // Each run plans the next one, so one timer exists at a time.
    auto tour = std::make_shared<std::function<void()>>();
    *tour = [moi, tour] {
        if (!moi)
            return;
        if (moi->aUneSession())
            moi->rafraichirMonCompte();
        moi->m_annulerMinuteur = {};
        if (moi->m_voisins.planifier) {
            moi->m_annulerMinuteur = moi->m_voisins.planifier(300, *tour);
        } else {
            auto *t = new QTimer(moi);
            t->setSingleShot(true);
            QObject::connect(t, &QTimer::timeout, moi, [t, tour] {
                t->deleteLater();
                (*tour)();
            });
            t->start(300 * 1000);
            QPointer<QTimer> pt(t);
            moi->m_annulerMinuteur = [pt] {
                if (pt)
                    pt->deleteLater();
            };
        }
    };
    // The first reload is the start-up's own: the timer starts with a wait.
    if (m_voisins.planifier) {
        m_annulerMinuteur = m_voisins.planifier(300, *tour);
    } else {
        auto *t = new QTimer(this);
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, [t, tour] {
            t->deleteLater();
            (*tour)();
        });
        t->start(300 * 1000);
        QPointer<QTimer> pt(t);
        m_annulerMinuteur = [pt] {
            if (pt)
                pt->deleteLater();
        };
    }
}

// ---- In-call assistant settings, administrators' second factor ----

std::optional<ReglagesZivelAppel> Compte::reglagesZivelEnAppel() const
{
    if (!m_client)
        return std::nullopt;
    if (m_infos)
        return m_infos->zivelAppel;
    return ReglagesZivelAppel();
}

DoubleAuth::DecisionAdmin Compte::etatDoubleAuthAdmin() const
{
    if (const auto s = session()) {
        const auto niveau = DoubleAuth::niveauJeton(s->accessToken);
        if (niveau && niveau->aal == QStringLiteral("aal2"))
            return DoubleAuth::DecisionAdmin::Charger;
        if (DoubleAuth::facteurTOTPVerifie(s->utilisateur.facteurs))
            return DoubleAuth::DecisionAdmin::DemanderCode;
    }
    if (m_mfaAdmin && m_mfaAdmin->obligatoire)
        return DoubleAuth::DecisionAdmin::ActiverDabord;
    return DoubleAuth::DecisionAdmin::Charger;
}

void Compte::chargerEtatMFAAdmin(const QString &utilisateur, std::function<void()> fini)
{
    const auto finir = [fini] {
        if (fini)
            fini();
    };
    if (!m_client)
        return finir();
    QPointer<Compte> moi(this);
    m_client->appelerRPC(QStringLiteral("mfa_admin_etat"), JSONValeur(JSONValeur::Objet()), delaiAppel,
                         [moi, utilisateur, finir](Resultat<JSONValeur> r) {
                             if (moi && r.ok()) {
                                 const auto s = moi->session();
                                 if (s && s->utilisateur.id == utilisateur) {
                                     if (const auto etat = EtatMFAAdmin::depuisJSON(r.valeur())) {
                                         moi->m_mfaAdmin = etat;
                                         moi->notifier();
                                     }
                                 }
                             }
                             finir();
                         });
}

// ---- Sign-up, sign-in, sign-out ----

QList<QPair<QString, QString>> Compte::metadonneesInscription(const QString &nom, const QString &entreprise) const
{
    QMap<QString, QString> m = SourceAcquisition::lire(m_voisins.preferences);
    m.insert(QStringLiteral("nom"), nom.trimmed());
    m.insert(QStringLiteral("entreprise"), entreprise.trimmed());
    m.insert(QStringLiteral("source"), m.value(QStringLiteral("utm_source")));
    m.remove(QStringLiteral("utm_source"));
    m.insert(QStringLiteral("langue"), m_voisins.langueInterface ? m_voisins.langueInterface() : QStringLiteral("fr"));
    QList<QPair<QString, QString>> r;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        r.append({it.key(), it.value()});
    return r;
}

void Compte::inscrire(const QString &email, const QString &motDePasse, const QString &nom, const QString &entreprise,
                      Rappel<std::optional<QString>> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    const QString adresse = nettoyerEmail(email);
    if (nombreCaracteres(motDePasse) < 8)
        return rappel(erreurMotDePasseFaible());
    const auto metadonnees = metadonneesInscription(nom, entreprise);
    const Etat avant = m_etat;
    definirEtat(Etat::Connexion);
    QPointer<Compte> moi(this);
    m_client->inscrire(adresse, motDePasse, metadonnees, [moi, adresse, avant, rappel](Resultat<std::optional<SessionAuth>> r) {
        if (!moi)
            return rappel(r.ok() ? Resultat<std::optional<QString>>(std::optional<QString>()) : r.echec<std::optional<QString>>());
        if (!r.ok()) {
            moi->apresEchecConnexion(avant);
            return rappel(r.echec<std::optional<QString>>());
        }
        if (!r.valeur()) {
            moi->m_emailAConfirmer = adresse;
            moi->m_etat = Etat::Deconnecte;
            moi->notifier();
            return rappel(std::optional<QString>(adresse));
        }
        moi->definirEmailAConfirmer(std::nullopt);
        moi->terminerConnexion(false, [rappel] { rappel(std::optional<QString>()); });
    });
}

void Compte::connecter(const QString &email, const QString &motDePasse, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    const Etat avant = m_etat;
    definirEtat(Etat::Connexion);
    QPointer<Compte> moi(this);
    m_client->connecter(nettoyerEmail(email), motDePasse, [moi, avant, rappel](Resultat<SessionAuth> r) {
        if (!moi)
            return rappel(r.ok() ? Resultat<Rien>(Rien{}) : r.echec<Rien>());
        if (!r.ok()) {
            moi->apresEchecConnexion(avant);
            return rappel(r.echec<Rien>());
        }
        moi->definirEmailAConfirmer(std::nullopt);
        moi->terminerConnexion(false, [rappel] { rappel(Rien{}); });
    });
}

void Compte::connecterAvecGoogle(Rappel<bool> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    const Etat avant = m_etat;
    definirEtat(Etat::Connexion);
    QPointer<Compte> moi(this);
    m_client->debuterConnexionGoogle([moi, avant, rappel](Resultat<ClientSupabase::DebutGoogle> r) {
        if (!moi)
            return rappel(r.ok() ? Resultat<bool>(false) : r.echec<bool>());
        if (!r.ok()) {
            moi->apresEchecConnexion(avant);
            return rappel(r.echec<bool>());
        }
        const ClientSupabase::DebutGoogle &debut = r.valeur();
        if (debut.navigateur) {
            moi->m_attenteGoogle = *debut.navigateur;
            moi->apresEchecConnexion(avant);
            moi->notifier();
            return rappel(false);
        }
        if (moi->m_attenteGoogle) {
            moi->m_attenteGoogle.reset();
            moi->notifier();
        }
        moi->terminerConnexion(true, [rappel] { rappel(true); });
    });
}

void Compte::apresEchecConnexion(Etat avant)
{
    // Without a session nobody is signed in; with one (another account's, or
    // the same one's), the attempt changes nothing of it.
    definirEtat(aUneSession() ? avant : Etat::Deconnecte);
}

void Compte::rouvrirPageGoogle()
{
    if (m_attenteGoogle && m_client && m_client->ouvrirDansNavigateur)
        m_client->ouvrirDansNavigateur(*m_attenteGoogle);
}

void Compte::annulerConnexionGoogle()
{
    if (m_client)
        m_client->stockage().poserPKCEOAuth(std::nullopt);
    m_attenteGoogle.reset();
    if (!aUneSession())
        m_etat = Etat::Deconnecte;
    notifier();
}

void Compte::terminerConnexion(bool google, std::function<void()> fini)
{
    const auto finir = [fini] {
        if (fini)
            fini();
    };
    m_etat = Etat::Connexion;
    m_messageSession.reset();
    notifier();
    QPointer<Compte> moi(this);
    rafraichirMonCompte([moi, google, finir](std::optional<MonCompte>) {
        if (!moi || moi->m_besoinCodeMFA)
            return finir();
        const auto fin = [moi, finir] {
            if (moi && !moi->m_infos && moi->aUneSession())
                moi->definirEtat(Etat::HorsLigne);
            finir();
        };
        const auto s = moi->session();
        const bool parGoogle = google || (s && s->utilisateur.fournisseur == QStringLiteral("google"));
        if (!parGoogle)
            return fin();
        moi->completerInscription(std::nullopt, std::nullopt, [moi, fin](Resultat<Rien>) {
            if (moi) {
                const auto entreprise = moi->m_infos ? moi->m_infos->compte.entreprise : std::nullopt;
                moi->definirBesoinEntreprise(!entreprise || entreprise->isEmpty());
            }
            fin();
        });
    });
}

void Compte::renvoyerConfirmation(const std::optional<QString> &email, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    const std::optional<QString> adresse = email ? email : m_emailAConfirmer;
    if (!adresse || adresse->trimmed().isEmpty())
        return rappel(Rien{});
    m_client->renvoyerConfirmation(nettoyerEmail(*adresse), rappel);
}

// Ends the session: a last sync first when the account is live, then the
// sync stops, the store is saved, the backend forgets the session and the
// account is reset; `ensuite` then gets the account id the session was for.
void Compte::terminerSession(std::function<void(const std::optional<QString> &compteId)> ensuite,
                             std::function<void()> fini)
{
    const auto finir = [fini] {
        if (fini)
            fini();
    };
    if (!m_client)
        return finir();
    std::optional<QString> compteId;
    if (const auto s = session())
        compteId = s->utilisateur.id;
    else if (m_voisins.espaces)
        compteId = m_voisins.espaces->registre().actif;
    QPointer<Compte> moi(this);
    auto suite = [moi, compteId, ensuite, finir] {
        if (!moi)
            return finir();
        moi->arreterSynchro();
        moi->sauvegarderStore();
        moi->m_client->deconnecter([moi, compteId, ensuite, finir](Resultat<Rien>) {
            if (moi) {
                moi->reinitialiserEtatCompte(false);
                ensuite(compteId);
            }
            finir();
        });
    };
    if (aUneSession() && m_etat == Etat::Connecte)
        synchroniserPuis(suite);
    else
        suite();
}

void Compte::deconnecter(std::function<void()> fini)
{
    // `ensuite` runs only while the account is alive.
    terminerSession(
        [this](const std::optional<QString> &compteId) {
            if (compteId && m_voisins.espaces && m_voisins.espaces->persistant())
                m_voisins.espaces->marquerDeconnecte(*compteId, true);
        },
        std::move(fini));
}

// ---- Second factor and password ----

void Compte::verifierCodeMFA(const QString &code, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    const auto propre = DoubleAuth::nettoyerCode(code);
    if (!propre)
        return rappel(erreurCodeInvalide());
    const auto s = session();
    const auto facteur = s ? DoubleAuth::facteurTOTPVerifie(s->utilisateur.facteurs) : std::nullopt;
    QPointer<Compte> moi(this);
    const auto terminer = [moi, rappel] {
        if (!moi)
            return rappel(Rien{});
        moi->definirBesoinCodeMFA(false);
        moi->terminerConnexion(false, [rappel] { rappel(Rien{}); });
    };
    if (!facteur)
        return terminer();
    m_client->verifierCodeMFA(facteur->id, *propre, [terminer, rappel](Resultat<SessionAuth> r) {
        if (!r.ok())
            return rappel(r.echec<Rien>());
        terminer();
    });
}

void Compte::verifierCodeAdmin(const QString &code, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    const auto propre = DoubleAuth::nettoyerCode(code);
    if (!propre)
        return rappel(erreurCodeInvalide());
    const auto s = session();
    const auto facteur = s ? DoubleAuth::facteurTOTPVerifie(s->utilisateur.facteurs) : std::nullopt;
    if (!facteur)
        return rappel(ErreurCloud::sessionAbsente());
    QPointer<Compte> moi(this);
    m_client->verifierCodeMFA(facteur->id, *propre, [moi, rappel](Resultat<SessionAuth> r) {
        if (!r.ok())
            return rappel(r.echec<Rien>());
        if (!moi)
            return rappel(Rien{});
        const QString u = r.valeur().utilisateur.id;
        moi->chargerEtatMFAAdmin(u, [moi, rappel] {
            if (moi)
                moi->notifier();
            rappel(Rien{});
        });
    });
}

void Compte::commencerDoubleAuth(Rappel<ClientSupabase::InscriptionTOTP> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    m_client->inscrireFacteurTOTP(rappel);
}

void Compte::confirmerDoubleAuth(const QString &facteur, const QString &code, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    const auto propre = DoubleAuth::nettoyerCode(code);
    if (!propre)
        return rappel(erreurCodeInvalide());
    QPointer<Compte> moi(this);
    m_client->verifierCodeMFA(facteur, *propre, [moi, rappel](Resultat<SessionAuth> r) {
        if (!r.ok())
            return rappel(r.echec<Rien>());
        if (!moi)
            return rappel(Rien{});
        const auto s = moi->session();
        if (s && moi->estAdministrateur())
            return moi->chargerEtatMFAAdmin(s->utilisateur.id, [moi, rappel] {
                if (moi)
                    moi->notifier();
                rappel(Rien{});
            });
        moi->notifier();
        rappel(Rien{});
    });
}

void Compte::desactiverDoubleAuth(const QString &code, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    const auto propre = DoubleAuth::nettoyerCode(code);
    if (!propre)
        return rappel(erreurCodeInvalide());
    const auto s = session();
    const auto facteur = s ? DoubleAuth::facteurTOTPVerifie(s->utilisateur.facteurs) : std::nullopt;
    if (!facteur)
        return rappel(Rien{});
    QPointer<Compte> moi(this);
    const QString id = facteur->id;
    m_client->verifierCodeMFA(id, *propre, [moi, id, rappel](Resultat<SessionAuth> r) {
        if (!r.ok())
            return rappel(r.echec<Rien>());
        if (!moi)
            return rappel(Rien{});
        moi->m_client->retirerFacteurMFA(id, [moi, rappel](Resultat<Rien> r2) {
            if (!r2.ok())
                return rappel(r2);
            if (!moi)
                return rappel(Rien{});
            const auto s2 = moi->session();
            if (s2 && moi->estAdministrateur())
                return moi->chargerEtatMFAAdmin(s2->utilisateur.id, [moi, rappel] {
                    if (moi)
                        moi->notifier();
                    rappel(Rien{});
                });
            moi->notifier();
            rappel(Rien{});
        });
    });
}

void Compte::rafraichirDoubleAuth(std::function<void()> fini)
{
    const auto finir = [fini] {
        if (fini)
            fini();
    };
    if (!m_client || !aUneSession())
        return finir();
    QPointer<Compte> moi(this);
    m_client->rafraichirUtilisateur([moi, finir](Resultat<UtilisateurAuth>) {
        if (!moi)
            return finir();
        const auto s = moi->session();
        if (s && moi->estAdministrateur())
            return moi->chargerEtatMFAAdmin(s->utilisateur.id, [moi, finir] {
                if (moi)
                    moi->notifier();
                finir();
            });
        moi->notifier();
        finir();
    });
}

void Compte::demanderReinitialisation(const QString &email, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    m_client->demanderReinitialisation(nettoyerEmail(email), rappel);
}

void Compte::choisirMotDePasse(const QString &motDePasse, Rappel<Rien> rappel)
{
    if (nombreCaracteres(motDePasse) < 8)
        return rappel(erreurMotDePasseFaible());
    if (!m_client)
        return rappel(erreurModeLocal());
    QPointer<Compte> moi(this);
    m_client->changerMotDePasse(motDePasse, [moi, rappel](Resultat<Rien> r) {
        if (r.ok() && moi)
            moi->definirBesoinMotDePasse(false);
        rappel(r);
    });
}

void Compte::completerInscription(const std::optional<QString> &entreprise, const std::optional<QString> &nom,
                                  Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    QMap<QString, QString> infos = SourceAcquisition::lire(m_voisins.preferences);
    if (entreprise)
        infos.insert(QStringLiteral("entreprise"), entreprise->trimmed());
    if (nom)
        infos.insert(QStringLiteral("nom"), nom->trimmed());
    JSONValeur::Objet objet;
    for (auto it = infos.cbegin(); it != infos.cend(); ++it)
        if (!it.value().isEmpty())
            objet.insert(it.key(), it.value());
    QPointer<Compte> moi(this);
    m_client->appelerRPC(QStringLiteral("completer_inscription"),
                         JSONValeur::objet({{QStringLiteral("p_infos"), JSONValeur(objet)}}), delaiAppel,
                         [moi, rappel](Resultat<JSONValeur> r) {
                             if (!r.ok())
                                 return rappel(r.echec<Rien>());
                             if (moi) {
                                 moi->appliquerDocumentCompte(r.valeur());
                                 const auto e = moi->m_infos ? moi->m_infos->compte.entreprise : std::nullopt;
                                 if (e && !e->isEmpty())
                                     moi->definirBesoinEntreprise(false);
                             }
                             rappel(Rien{});
                         });
}

// ---- Team actions and invitations ----

void Compte::inviterMembre(const QString &email, const QString &role, bool envoyerEmail, Rappel<ResultatEquipe> rappel)
{
    actionEquipe(JSONValeur::objet({{QStringLiteral("action"), QStringLiteral("inviter")},
                                    {QStringLiteral("email"), nettoyerEmail(email)},
                                    {QStringLiteral("role_org"), role},
                                    {QStringLiteral("envoyer_email"), envoyerEmail}}),
                 std::move(rappel));
}

void Compte::retirerMembre(const QString &compteId, Rappel<ResultatEquipe> rappel)
{
    actionEquipe(JSONValeur::objet({{QStringLiteral("action"), QStringLiteral("retirer")},
                                    {QStringLiteral("compte_id"), compteId}}),
                 std::move(rappel));
}

void Compte::annulerInvitation(const QString &email, Rappel<ResultatEquipe> rappel)
{
    actionEquipe(JSONValeur::objet({{QStringLiteral("action"), QStringLiteral("retirer")},
                                    {QStringLiteral("email"), email}}),
                 std::move(rappel));
}

void Compte::changerRoleMembre(const QString &compteId, const QString &role, Rappel<ResultatEquipe> rappel)
{
    actionEquipe(JSONValeur::objet({{QStringLiteral("action"), QStringLiteral("changer_role")},
                                    {QStringLiteral("compte_id"), compteId},
                                    {QStringLiteral("role_org"), role}}),
                 std::move(rappel));
}

void Compte::actionEquipe(const JSONValeur &corps, Rappel<ResultatEquipe> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    QPointer<Compte> moi(this);
    m_client->appelerFonction(QStringLiteral("equipe"), corps, delaiAppel, [moi, rappel](Resultat<JSONValeur> r) {
        if (!moi)
            return rappel(r.echec<ResultatEquipe>());
        moi->appliquerReponseEquipe(r, rappel);
    });
}

void Compte::appliquerReponseEquipe(const Resultat<JSONValeur> &r, Rappel<ResultatEquipe> rappel)
{
    if (!r.ok())
        return rappel(r.echec<ResultatEquipe>());
    const auto resultat = r.valeur().entrees() ? decoder<ResultatEquipe>(r.valeur()) : std::nullopt;
    if (!resultat)
        return rappel(ErreurCloud{ErreurCloud::Genre::Illisible, 200, QStringLiteral("reponse_illisible"),
                                  messageGenerique(), std::nullopt});
    if (resultat->equipe) {
        m_equipe = resultat->equipe;
        notifier();
    }
    QPointer<Compte> moi(this);
    QTimer::singleShot(0, this, [moi] {
        if (moi)
            moi->rafraichirMonCompte();
    });
    rappel(*resultat);
}

void Compte::appliquerDocumentPuis(const Resultat<JSONValeur> &r, Rappel<Rien> rappel)
{
    if (!r.ok())
        return rappel(r.echec<Rien>());
    appliquerDocumentCompte(r.valeur());
    rappel(Rien{});
}

void Compte::accepterInvitation(const QString &invitationId, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    QPointer<Compte> moi(this);
    synchroniserPuis([moi, invitationId, rappel] {
        if (!moi)
            return rappel(erreurModeLocal());
        moi->m_client->appelerRPC(QStringLiteral("accepter_invitation"),
                                  JSONValeur::objet({{QStringLiteral("p_invitation"), invitationId}}), delaiAppel,
                                  [moi, rappel](Resultat<JSONValeur> r) {
                                      if (!moi)
                                          return rappel(r.echec<Rien>());
                                      moi->appliquerDocumentPuis(r, rappel);
                                  });
    });
}

void Compte::refuserInvitation(const QString &invitationId, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    QPointer<Compte> moi(this);
    m_client->appelerRPC(QStringLiteral("refuser_invitation"),
                         JSONValeur::objet({{QStringLiteral("p_invitation"), invitationId}}), delaiAppel,
                         [moi, rappel](Resultat<JSONValeur> r) {
                             if (!moi)
                                 return rappel(r.echec<Rien>());
                             moi->appliquerDocumentPuis(r, rappel);
                         });
}

// ---- Account deletion ----

void Compte::apercuSuppression(Rappel<ApercuSuppression> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    m_client->appelerFonction(QStringLiteral("compte"), JSONValeur::objet({{QStringLiteral("action"), QStringLiteral("apercu")}}),
                              delaiAppel, [rappel](Resultat<JSONValeur> r) {
                                  if (!r.ok())
                                      return rappel(r.echec<ApercuSuppression>());
                                  rappel(ApercuSuppression::depuis(r.valeur()));
                              });
}

void Compte::supprimerCompte(const QString &confirmation, Rappel<Rien> rappel)
{
    if (!m_client)
        return rappel(erreurModeLocal());
    QPointer<Compte> moi(this);
    m_client->appelerFonction(
        QStringLiteral("compte"),
        JSONValeur::objet({{QStringLiteral("action"), QStringLiteral("supprimer")},
                           {QStringLiteral("confirmation"), confirmation}}),
        delaiAppel, [moi, rappel](Resultat<JSONValeur> r) {
            if (!r.ok())
                return rappel(r.echec<Rien>());
            // Only a reply the backend plainly wrote confirms the deletion: an
            // empty or cut body (a portal answering 200, a dropped connection)
            // or one that says "ok": false keeps every local datum.
            const JSONValeur &reponse = r.valeur();
            const auto ok = reponse.valeur(QStringLiteral("ok"));
            if (!reponse.entrees() || (ok && ok->lireBooleen() == false))
                return rappel(ErreurCloud{ErreurCloud::Genre::Illisible, 200, QStringLiteral("reponse_illisible"),
                                          messageGenerique(), std::nullopt});
            if (!moi)
                return rappel(Rien{});
            std::optional<QString> compteId;
            if (const auto s = moi->session())
                compteId = s->utilisateur.id;
            moi->arreterSynchro();
            moi->m_client->deconnecter([moi, compteId, rappel](Resultat<Rien>) {
                if (!moi)
                    return rappel(Rien{});
                if (moi->m_voisins.synchro)
                    moi->m_voisins.synchro->effacerSuivi(true);
                if (moi->m_voisins.purgerEnregistrements)
                    moi->m_voisins.purgerEnregistrements();
                if (Store *store = moi->m_voisins.store ? moi->m_voisins.store() : nullptr) {
                    store->remplacerEtat(::Etat::initial());
                    store->planifierSauvegarde();
                    store->sauvegarderMaintenant();
                }
                if (moi->m_voisins.rangerEnregistrements)
                    moi->m_voisins.rangerEnregistrements();
                moi->reinitialiserEtatCompte(true);
                moi->retirerEspace(compteId, false);
                rappel(Rien{});
            });
        });
}

// ---- Authentication links ----

void Compte::terminerLien(const ResultatLien &r, const std::function<void(ResultatLien)> &fini)
{
    definirDernierLien(r);
    if (fini)
        fini(r);
}

Compte::ResultatLien Compte::resultatPourType(const std::optional<QString> &type)
{
    if (type == QStringLiteral("invite") || type == QStringLiteral("recovery")) {
        definirBesoinMotDePasse(true);
        return {ResultatLien::Genre::ChoisirMotDePasse, {}};
    }
    return {ResultatLien::Genre::Connecte, {}};
}

void Compte::ouvrirLienAuth(const QUrl &lien, std::function<void(ResultatLien)> fini)
{
    const ResultatLien ignore;
    if (lien.scheme().toLower() != QLatin1String("korvalis2"))
        return terminerLien(ignore, fini);
    SourceAcquisition::capturer(m_voisins.preferences, lien);
    const bool auth = lien.host() == QLatin1String("auth-callback") || lien.path().contains(QLatin1String("auth-callback"));
    if (!auth || !m_client)
        return terminerLien(ignore, fini);
    if (aUneSession() && m_voisins.espaces && m_voisins.espaces->persistant())
        if (const auto motif = motifBlocageChangementEspace())
            return terminerLien(ResultatLien::avecMessage(*motif), fini);
    if (!aUneSession())
        definirEtat(Etat::Connexion);
    QPointer<Compte> moi(this);
    m_client->sessionDepuisLien(lien, [moi, fini](Resultat<ClientSupabase::SessionDuLien> r) {
        if (!moi)
            return;
        if (!r.ok()) {
            const ErreurCloud *e = r.erreur();
            if (!moi->aUneSession())
                moi->definirEtat(Etat::Deconnecte);
            return moi->terminerLien(ResultatLien::avecMessage(e ? e->message : messageGenerique()), fini);
        }
        if (!moi->m_client->aUnPKCERecent() && moi->m_attenteGoogle) {
            moi->m_attenteGoogle.reset();
            moi->notifier();
        }
        const ClientSupabase::SessionDuLien lu = r.valeur();
        if (lu.implicite)
            return moi->confirmerLienImplicite(lu, fini);
        moi->definirEmailAConfirmer(std::nullopt);
        const bool google = lu.type == QStringLiteral("google");
        if (google && moi->m_voisins.preferences)
            moi->m_voisins.preferences->definir(QStringLiteral("cloud.dejaConnecte"), true);
        moi->terminerConnexion(google, [moi, type = lu.type, fini] {
            if (moi)
                moi->terminerLien(moi->resultatPourType(type), fini);
        });
    });
}

void Compte::installerLienSilencieux(const ClientSupabase::SessionDuLien &lien, std::function<void(ResultatLien)> fini)
{
    m_client->installerSession(lien.session, ClientSupabase::Evenement::Rafraichissement);
    QPointer<Compte> moi(this);
    rafraichirMonCompte([moi, type = lien.type, fini](std::optional<MonCompte>) {
        if (moi)
            moi->terminerLien(moi->resultatPourType(type), fini);
    });
}

void Compte::confirmerLienImplicite(const ClientSupabase::SessionDuLien &lien, std::function<void(ResultatLien)> fini)
{
    const auto avant = session();
    const std::optional<QString> idAvant = avant ? std::optional<QString>(avant->utilisateur.id) : std::nullopt;
    const auto decision = DialogueLienImplicite::decider(idAvant, lien.session.utilisateur.id);
    if (decision == DialogueLienImplicite::Decision::Silencieux)
        return installerLienSilencieux(lien, fini);
    const DialogueLienImplicite dialogue = DialogueLienImplicite::construire(
        decision, avant ? std::optional<QString>(avant->utilisateur.email) : std::nullopt, lien.session.utilisateur.email);
    QPointer<Compte> moi(this);
    auto reponse = [moi, lien, decision, idAvant, fini](bool accepte) {
        if (!moi)
            return;
        if (!accepte) {
            if (!moi->aUneSession())
                moi->definirEtat(Etat::Deconnecte);
            return moi->terminerLien(ResultatLien(), fini);
        }
        const auto maintenant = moi->session();
        const std::optional<QString> idMaintenant =
            maintenant ? std::optional<QString>(maintenant->utilisateur.id) : std::nullopt;
        if (idMaintenant != idAvant) {
            const auto nouvelle = DialogueLienImplicite::decider(idMaintenant, lien.session.utilisateur.id);
            if (nouvelle == DialogueLienImplicite::Decision::Avertir)
                return moi->terminerLien(ResultatLien(), fini);
            if (nouvelle == DialogueLienImplicite::Decision::Silencieux)
                return moi->installerLienSilencieux(lien, fini);
        }
        if (decision == DialogueLienImplicite::Decision::Avertir && moi->aUneSession())
            moi->deconnecterLocalement();
        moi->m_client->installerSession(lien.session, ClientSupabase::Evenement::Connexion);
        moi->definirEmailAConfirmer(std::nullopt);
        moi->terminerConnexion(false, [moi, type = lien.type, fini] {
            if (moi)
                moi->terminerLien(moi->resultatPourType(type), fini);
        });
    };
    // Nobody may be signed in by a link without being asked.
    if (!m_voisins.confirmerLien)
        return reponse(false);
    m_voisins.confirmerLien(dialogue, reponse);
}

void Compte::deconnecterLocalement()
{
    arreterSynchro();
    sauvegarderStore();
    if (m_client) {
        m_client->oublierRafraichissement();
        m_client->stockage().definirCourant(std::nullopt);
        m_client->placerSession(std::nullopt);
    }
    m_messageSession.reset();
    m_besoinCodeMFA = false;
    notifier();
}

// ---- Workspaces ----

std::optional<QString> Compte::motifBlocage(bool appelEnCours, bool analyseEnCours)
{
    if (appelEnCours)
        return QCoreApplication::translate("Compte", "Terminez votre appel pour changer d'espace.");
    if (analyseEnCours)
        return QCoreApplication::translate("Compte", "Une analyse est en cours. Changez d'espace dans un instant.");
    return std::nullopt;
}

std::optional<QString> Compte::motifBlocageChangementEspace() const
{
    return motifBlocage(m_voisins.appelEnCours && m_voisins.appelEnCours(),
                        m_voisins.analyseEnCours && m_voisins.analyseEnCours());
}

QString Compte::cheminCompteLocal(const QString &dossierEspace)
{
    return QDir(dossierEspace).filePath(QStringLiteral("cloud/compte.json"));
}

std::optional<MonCompte> Compte::lireCompteLocal(const QString &compteId) const
{
    if (!m_voisins.espaces)
        return std::nullopt;
    QFile f(cheminCompteLocal(m_voisins.espaces->dossierActif()));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto valeur = JSONValeur::depuisDonnees(f.readAll());
    if (!valeur)
        return std::nullopt;
    auto record = decoder<MonCompte>(*valeur);
    if (!record || record->compte.id != compteId)
        return std::nullopt;
    return record;
}

void Compte::enregistrerCompteLocal(const std::optional<JSONValeur> &document)
{
    if (!m_voisins.espaces)
        return;
    const QString chemin = cheminCompteLocal(m_voisins.espaces->dossierActif());
    if (!document) {
        QFile::remove(chemin);
        return;
    }
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(document->donneesJSON());
    f.commit();
}

QString Compte::dossierEspaceDe(const QString &compteId) const
{
    Espaces &espaces = *m_voisins.espaces;
    if (const auto e = espaces.espace(compteId))
        return espaces.dossierEspace(*e);
    return QDir(espaces.racine()).filePath(QStringLiteral("Espaces/") + Espaces::nomDossier(compteId));
}

void Compte::ouvrirEspaceDuCompte(const QString &compteId)
{
    Store *store = m_voisins.store ? m_voisins.store() : nullptr;
    const std::optional<Reglages> reglages = store ? std::optional<Reglages>(store->etat().reglages) : std::nullopt;
    arreterSynchro();
    sauvegarderStore();
    QString dossier;
    if (m_voisins.espaces)
        dossier = m_voisins.espaces->activer(compteId);
    if (store && !store->fichier().isEmpty() && !dossier.isEmpty()) {
        ::Etat depart = ::Etat::initial();
        if (reglages)
            depart.reglages = Espaces::reglagesNouvelEspace(*reglages);
        store->ouvrirEspace(Store::cheminEtat(dossier), depart);
    }
    reinitialiserObjetsDuCompte();
    const bool sessionGardee = m_client && m_client->stockage().session(compteId).has_value();
    m_infos = sessionGardee ? lireCompteLocal(compteId) : std::nullopt;
    notifier();
}

void Compte::poserSessionClient(const std::optional<QString> &compteId)
{
    m_client->oublierRafraichissement();
    m_client->stockage().definirCourant(compteId);
    m_client->placerSession(m_client->stockage().sessionCourante());
}

bool Compte::changerEspace(const QString &compteId)
{
    if (!m_client || !m_voisins.espaces || !m_voisins.espaces->persistant())
        return false;
    if (const auto motif = motifBlocageChangementEspace()) {
        informer(*motif, 2, 3.5);
        return false;
    }
    Espaces &espaces = *m_voisins.espaces;
    if (espaces.registre().actif == compteId && !m_ajoutEspace)
        return true;
    if (m_attenteGoogle)
        annulerConnexionGoogle();
    m_ajoutEspace.reset();
    if (espaces.registre().actif != compteId)
        ouvrirEspaceDuCompte(compteId);
    poserSessionClient(compteId);
    reprendreSessionEspace();
    if (const auto e = espaces.espace(compteId))
        informer(QCoreApplication::translate("Compte", "Vous êtes dans « %1 ».").arg(e->nomAffiche()), 0, 3.5);
    return true;
}

void Compte::reprendreSessionEspace()
{
    m_messageSession.reset();
    if (const auto s = session()) {
        m_etat = m_infos ? Etat::HorsLigne : Etat::Connexion;
        if (DoubleAuth::codeRequis(s->accessToken, s->utilisateur.facteurs)) {
            m_besoinCodeMFA = true;
            m_etat = Etat::Connexion;
        }
        notifier();
        QPointer<Compte> moi(this);
        QTimer::singleShot(0, this, [moi] {
            if (moi)
                moi->rafraichirMonCompte();
        });
        return;
    }
    m_etat = Etat::Deconnecte;
    bool deconnecte = false;
    if (m_voisins.espaces)
        if (const auto actif = m_voisins.espaces->registre().actif)
            if (const auto e = m_voisins.espaces->espace(*actif))
                deconnecte = e->deconnecte;
    if (!deconnecte)
        m_messageSession = messageSessionExpiree();
    notifier();
}

void Compte::commencerAjoutEspace(bool creation)
{
    if (!m_client || !m_voisins.espaces || !m_voisins.espaces->persistant())
        return;
    if (const auto motif = motifBlocageChangementEspace()) {
        informer(*motif, 2, 3.5);
        return;
    }
    Espaces &espaces = *m_voisins.espaces;
    const std::optional<QString> retour = espaces.registre().actif ? espaces.registre().actif : identifiantUtilisateur();
    if (!retour)
        return;
    AjoutEspace ajout;
    ajout.retour = *retour;
    ajout.creation = creation;
    if (const auto e = espaces.espace(*retour)) {
        ajout.libelleRetour = e->nomAffiche();
        ajout.emailRetour = e->email;
    } else {
        ajout.libelleRetour = m_infos && m_infos->organisation ? m_infos->organisation->nom : QString();
        ajout.emailRetour = emailCourant().value_or(QString());
    }
    m_ajoutEspace = ajout;
    arreterSynchro();
    sauvegarderStore();
    m_client->oublierRafraichissement();
    m_client->stockage().definirCourant(std::nullopt);
    m_client->placerSession(std::nullopt);
    m_emailAConfirmer.reset();
    m_messageSession.reset();
    m_besoinCodeMFA = false;
    m_etat = Etat::Deconnecte;
    notifier();
}

void Compte::annulerAjoutEspace()
{
    if (!m_ajoutEspace || !m_client)
        return;
    if (m_attenteGoogle)
        annulerConnexionGoogle();
    const QString retour = m_ajoutEspace->retour;
    m_ajoutEspace.reset();
    m_emailAConfirmer.reset();
    poserSessionClient(retour);
    reprendreSessionEspace();
}

void Compte::adopterEspaceDuCompte(const QString &compteId)
{
    if (!m_voisins.espaces || !m_voisins.espaces->persistant())
        return;
    Espaces &espaces = *m_voisins.espaces;
    const std::optional<AjoutEspace> ajout = m_ajoutEspace;
    m_ajoutEspace.reset();
    espaces.marquerDeconnecte(compteId, false);
    const auto actif = espaces.registre().actif;
    if (!actif || *actif != compteId || !espaces.espace(compteId)) {
        ouvrirEspaceDuCompte(compteId);
        return;
    }
    if (ajout && ajout->creation && ajout->retour == compteId)
        informer(QCoreApplication::translate("Compte", "Ce compte est celui de l'espace « %1 ». Pour votre propre "
                                                       "espace, utilisez une autre adresse email.")
                     .arg(ajout->libelleRetour),
                 2, 8);
    notifier();
}

void Compte::reinitialiserObjetsDuCompte()
{
    m_languePoseePour.reset();
    if (m_voisins.reinitialiserObjetsAutres)
        m_voisins.reinitialiserObjetsAutres();
    m_equipe.reset();
    m_besoinMotDePasse = false;
    m_besoinEntreprise = false;
    m_besoinCodeMFA = false;
    m_mfaAdmin.reset();
    m_emailAConfirmer.reset();
    if (m_voisins.rangerEnregistrements)
        m_voisins.rangerEnregistrements();
    notifier();
}

bool Compte::aSessionEnregistree(const QString &compteId) const
{
    if (!m_client)
        return false;
    if (identifiantUtilisateur() == compteId)
        return true;
    return m_client->stockage().session(compteId).has_value();
}

bool Compte::menuEspacesDisponible() const
{
    if (!m_client || !m_voisins.espaces)
        return false;
    return m_voisins.espaces->persistant() || !m_voisins.espaces->registre().espaces.isEmpty();
}

// ---- Local reset and workspace removal ----

void Compte::retirerEspaceCourant(std::function<void()> fini)
{
    terminerSession([this](const std::optional<QString> &compteId) { retirerEspace(compteId, true); },
                    std::move(fini));
}

void Compte::reinitialiserEtatCompte(bool purge)
{
    if (m_voisins.reinitialiserEtatAutres)
        m_voisins.reinitialiserEtatAutres();
    m_infos.reset();
    m_equipe.reset();
    m_besoinMotDePasse = false;
    m_besoinEntreprise = false;
    m_besoinCodeMFA = false;
    m_mfaAdmin.reset();
    m_etat = Etat::Deconnecte;
    if (purge)
        enregistrerCompteLocal(std::nullopt);
    notifier();
}

void Compte::retirerEspace(const std::optional<QString> &compteId, bool mettreDeCote)
{
    if (!compteId || !m_voisins.espaces || !m_voisins.espaces->persistant())
        return;
    Espaces &espaces = *m_voisins.espaces;
    const QString dossier = dossierEspaceDe(*compteId);
    Store *store = m_voisins.store ? m_voisins.store() : nullptr;
    const std::optional<Reglages> reglages = store ? std::optional<Reglages>(store->etat().reglages) : std::nullopt;
    espaces.oublier(*compteId);
    m_ajoutEspace.reset();
    const auto deCote = [&] {
        if (!mettreDeCote || !espaces.persistant())
            return;
        GestionnaireFichiers fichiers;
        RangementEspaces::retirer(dossier, espaces.racine(), *compteId,
                                  maintenant().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss")), fichiers);
    };
    const auto autre = espaces.plusRecent(*compteId);
    if (autre && m_client) {
        ouvrirEspaceDuCompte(autre->id);
        deCote();
        poserSessionClient(autre->id);
        reprendreSessionEspace();
        return;
    }
    if (!mettreDeCote || !store || store->fichier().isEmpty())
        return;
    if (QDir::cleanPath(QFileInfo(store->fichier()).absolutePath()) != QDir::cleanPath(QFileInfo(dossier).absoluteFilePath()))
        return;
    store->sauvegarderMaintenant();
    deCote();
    ::Etat depart = ::Etat::initial();
    if (reglages)
        depart.reglages = Espaces::reglagesNouvelEspace(*reglages);
    store->ouvrirEspace(Store::cheminEtat(dossier), depart);
    notifier();
}

// ---- Neighbours ----

void Compte::synchroniserPuis(std::function<void()> fin)
{
    if (!m_voisins.synchro)
        return fin();
    m_voisins.synchro->synchroniser(std::move(fin));
}

void Compte::arreterSynchro()
{
    if (m_voisins.synchro)
        m_voisins.synchro->arreter();
}

void Compte::sauvegarderStore()
{
    if (Store *store = m_voisins.store ? m_voisins.store() : nullptr)
        store->sauvegarderMaintenant();
}
