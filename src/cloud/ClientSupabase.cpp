// The request core of the backend client: building, sending, the session
// guard, the single refresh and the JSON call families.

#include "cloud/ClientSupabase.h"

#include "cloud/JournalCloud.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>

namespace {

/// Keeps no cookie: the backend's exchanges leave nothing behind.
class BocalSansCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
};

/// A request body that can be read once only. When a server closes the
/// connection without answering, the network layer would send the request
/// again on its own; a request with effects must not reach the backend twice
/// unknowingly, so its body refuses to be read a second time and the transfer
/// fails instead (read as a lost connection).
class CorpsUnique : public QIODevice
{
public:
    CorpsUnique(const QByteArray &octets, QObject *parent) : QIODevice(parent), m_octets(octets)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_octets.size() - m_position + QIODevice::bytesAvailable(); }
    qint64 size() const override { return m_octets.size(); }

protected:
    qint64 readData(char *donnees, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, m_octets.size() - m_position);
        if (n <= 0)
            return m_position >= m_octets.size() ? -1 : 0;
        memcpy(donnees, m_octets.constData() + m_position, size_t(n));
        m_position += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_octets;
    qint64 m_position = 0;
};

/// Transfers are freed by the event loop, or at once while the application ends
/// (posting an event then would wait on the queue being torn down).
void libererPlusTard(FluxFonction *f)
{
    if (QCoreApplication::instance() && !QCoreApplication::closingDown())
        f->deleteLater();
    else
        delete f;
}

/// Path of a request for the log: no query (filters may name people).
QString cheminJournal(const QUrl &url)
{
    return caviarder(url.path());
}

JSONValeur jsonOuNull(const QByteArray &corps)
{
    if (corps.isEmpty())
        return JSONValeur();
    return JSONValeur::depuisDonnees(corps).value_or(JSONValeur());
}

} // namespace

// ---- Operations and their cancellation ----

class ClientSupabase::Operation : public EtatOperationCloud
{
public:
    bool termine = false;
    bool annule = false;
    QPointer<FluxFonction> enVol;
    std::function<void()> livrerAnnulation;

    void annuler() override
    {
        if (termine || annule)
            return;
        annule = true;
        if (enVol) {
            enVol->annuler(); // its end delivers the cancellation
        } else {
            termine = true;
            if (auto f = std::exchange(livrerAnnulation, nullptr))
                f();
        }
    }
};

namespace {
/// The caller's callback, called once: by the operation's end or its cancel.
template<typename T, typename Op>
Rappel<T> finale(const std::shared_ptr<Op> &op, Rappel<T> rappel)
{
    op->livrerAnnulation = [rappel] { rappel(Annulation{}); };
    return [op, rappel](Resultat<T> r) {
        if (op->termine)
            return;
        op->termine = true;
        op->livrerAnnulation = nullptr;
        rappel(std::move(r));
    };
}
} // namespace

struct ClientSupabase::Rafraichissement
{
    int numero = 0;
    QList<Rappel<SessionAuth>> attente;
};

// ---- Small types ----

QByteArray RequeteCloud::entete(const QByteArray &nom) const
{
    for (const auto &[n, v] : entetes)
        if (n.compare(nom, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

std::optional<QByteArray> ReponseBrute::entete(const QByteArray &nom) const
{
    const auto it = entetes.constFind(nom.toLower());
    return it == entetes.constEnd() ? std::nullopt : std::optional(*it);
}

QString ClientSupabase::texteEvenement(Evenement e)
{
    switch (e) {
    case Evenement::Connexion: return QStringLiteral("connexion");
    case Evenement::Rafraichissement: return QStringLiteral("rafraichissement");
    case Evenement::Expiration: return QStringLiteral("expiration");
    case Evenement::Deconnexion: return QStringLiteral("deconnexion");
    case Evenement::Utilisateur: return QStringLiteral("utilisateur");
    }
    return {};
}

std::optional<ClientSupabase::Evenement> ClientSupabase::evenementDepuisTexte(const QString &t)
{
    for (Evenement e : {Evenement::Connexion, Evenement::Rafraichissement, Evenement::Expiration,
                        Evenement::Deconnexion, Evenement::Utilisateur})
        if (texteEvenement(e) == t)
            return e;
    return std::nullopt;
}

// ---- Creation ----

std::unique_ptr<ClientSupabase> ClientSupabase::creer(const ConfigCloud &config, StockageSession &stockage,
                                                      Options options)
{
    if (!config.estComplete())
        return nullptr;
    return std::unique_ptr<ClientSupabase>(new ClientSupabase(config, stockage, std::move(options)));
}

ClientSupabase::ClientSupabase(const ConfigCloud &config, StockageSession &stockage, Options options)
    : m_config(config), m_base(*config.supabaseUrl), m_stockage(stockage), m_options(std::move(options)),
      m_reseau(new QNetworkAccessManager(this))
{
    if (!m_options.horloge)
        m_options.horloge = [] { return QDateTime::currentDateTimeUtc(); };
    m_reseau->setCookieJar(new BocalSansCookies(m_reseau));
    m_reseau->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_reseau->setAutoDeleteReplies(false);
    m_session = m_stockage.sessionCourante();
    // Sign-in pages open in the user's browser: this system has no in-app sheet.
    ouvrirDansNavigateur = [](const QUrl &adresse) { return QDesktopServices::openUrl(adresse); };
    choisirNavigateur = [] { return NavigateurAuth::Navigateur; };
}

ClientSupabase::~ClientSupabase()
{
    // Transfers still running end without calling back into a client that is gone.
    for (FluxFonction *f : findChildren<FluxFonction *>(Qt::FindDirectChildrenOnly)) {
        f->surTete = nullptr;
        f->surFin = nullptr;
    }
    // Replies still in flight are aborted with nobody listening: their
    // callbacks belong to objects that may be going away with the client.
    m_reseau->disconnect();
    // Streams first, while the access manager their replies belong to exists.
    qDeleteAll(findChildren<FluxFonction *>(Qt::FindDirectChildrenOnly));
    for (QNetworkReply *r : m_reseau->findChildren<QNetworkReply *>()) {
        r->disconnect();
        r->abort();
    }
}

QDateTime ClientSupabase::maintenant() const
{
    return m_options.horloge();
}

std::optional<QString> ClientSupabase::idCourant() const
{
    return m_session ? std::optional(m_session->utilisateur.id) : std::nullopt;
}

// ---- Session changes ----

void ClientSupabase::installerSession(const SessionAuth &session, Evenement evenement)
{
    if (evenement == Evenement::Connexion)
        m_comptesDeconnectes.remove(session.utilisateur.id);
    m_session = session;
    m_stockage.enregistrerCourante(session);
    qCInfo(lcCloud).noquote() << caviarder(QStringLiteral("session %1").arg(texteEvenement(evenement)));
    if (surSession)
        surSession(m_session, evenement);
}

void ClientSupabase::expirerSession()
{
    if (!m_session)
        return;
    m_session.reset();
    m_stockage.enregistrerCourante(std::nullopt);
    qCInfo(lcCloud) << "session expiration";
    if (surSession)
        surSession(m_session, Evenement::Expiration);
}

// ---- Building ----

QUrl ClientSupabase::construireURL(const QString &chemin, const ParametresRequete &requete) const
{
    QUrl url = m_base;
    QString p = url.path();
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    url.setPath(p + chemin);
    if (!requete.isEmpty()) {
        // Everything that could change how the query splits is escaped ("&",
        // "=", "+", "#"...); the separators of the backend's filters stay readable.
        static const QByteArray sures = ":/,().*";
        QUrlQuery q;
        for (const auto &[nom, valeur] : requete)
            q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(nom, sures)),
                           QString::fromLatin1(QUrl::toPercentEncoding(valeur, sures)));
        url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return url;
}

RequeteCloud ClientSupabase::construireRequete(const QUrl &url, const QByteArray &methode, const QString &jeton,
                                               const std::optional<QByteArray> &corps, const Entetes &extras,
                                               double delai) const
{
    RequeteCloud r;
    r.methode = methode;
    r.url = url;
    r.delai = delai;
    const QByteArray version = m_options.version.toUtf8();
    r.entetes = {
        {"apikey", m_config.anonKey.toUtf8()},
        {"Authorization", "Bearer " + jeton.toUtf8()},
        {"Accept", "application/json"},
        {"X-Client-Info", "korvalis-mac/" + version},
        {"x-kv-version", version},
        {"x-kv-langue", m_options.langue.toUtf8()},
    };
    if (corps)
        r.entetes.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    for (const auto &[nom, valeur] : extras) {
        bool remplace = false;
        for (auto &[n, v] : r.entetes) {
            if (n.compare(nom, Qt::CaseInsensitive) == 0) {
                v = valeur;
                remplace = true;
            }
        }
        if (!remplace)
            r.entetes.append(qMakePair(nom, valeur));
    }
    r.corps = corps;
    return r;
}

// ---- Sending ----

void ClientSupabase::transferer(const RequeteCloud &requete, const std::shared_ptr<Operation> &op, bool flux,
                                std::function<void(Resultat<std::shared_ptr<FluxFonction>>)> suite)
{
    if (op->annule) {
        suite(Annulation{});
        return;
    }
    QNetworkRequest q(requete.url);
    q.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    q.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    q.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // A request with effects is never replayed behind our back on a
    // connection the server closed: each one gets a connection of its own.
    const bool sansEffet = requete.methode == "GET" || requete.methode == "HEAD";
    for (const auto &[nom, valeur] : requete.entetes)
        q.setRawHeader(nom, valeur);
    QNetworkReply *reponse = nullptr;
    if (sansEffet) {
        reponse = requete.corps ? m_reseau->sendCustomRequest(q, requete.methode, *requete.corps)
                                : m_reseau->sendCustomRequest(q, requete.methode);
    } else {
        q.setRawHeader("Connection", "close");
        const QByteArray octets = requete.corps.value_or(QByteArray());
        q.setHeader(QNetworkRequest::ContentLengthHeader, octets.size());
        q.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *corps = new CorpsUnique(octets, nullptr);
        reponse = m_reseau->sendCustomRequest(q, requete.methode, corps);
        corps->setParent(reponse);
    }
    auto *f = new FluxFonction(reponse, requete.delai, flux ? m_options.limiteFlux : m_options.limiteOrdinaire,
                               this);
    op->enVol = f;
    auto debut = std::make_shared<QElapsedTimer>();
    debut->start();
    const QString journal = QString::fromLatin1(requete.methode) + QLatin1Char(' ') + cheminJournal(requete.url);
    const auto conclure = [this, f, op, suite, debut, journal, flux](bool tete) {
        if (op->enVol == f)
            op->enVol = nullptr;
        f->surTete = nullptr;
        f->surFin = nullptr;
        if (f->annule() || (op->annule && !f->erreur())) {
            qCInfo(lcCloud).noquote() << caviarder(journal + QStringLiteral(" annulé"));
            f->deleteLater();
            suite(Annulation{});
            return;
        }
        if (f->statut() == 0) {
            const ErreurCloud e = f->erreur() ? *f->erreur() : ErreurCloud::reponseIllisible(0);
            qCInfo(lcCloud).noquote() << caviarder(journal + QStringLiteral(" échec %1").arg(e.code));
            f->setParent(nullptr);
            std::shared_ptr<FluxFonction> garde(f, libererPlusTard);
            // The failure is read by the caller from the object (lost connection resend).
            suite(Resultat<std::shared_ptr<FluxFonction>>(garde));
            return;
        }
        qCInfo(lcCloud).noquote() << caviarder(journal + QStringLiteral(" → %1 (%2 ms)%3")
                                                             .arg(f->statut())
                                                             .arg(debut->elapsed())
                                                             .arg(tete && !f->fini() ? QStringLiteral(" flux")
                                                                                     : QString()));
        f->setParent(nullptr);
        std::shared_ptr<FluxFonction> garde(f, libererPlusTard);
        suite(Resultat<std::shared_ptr<FluxFonction>>(garde));
    };
    if (flux)
        f->surTete = [conclure] { conclure(true); };
    else
        f->surFin = [conclure] { conclure(false); };
}

void ClientSupabase::envoyerDans(const RequeteCloud &requete, const std::shared_ptr<Operation> &op,
                                 Rappel<ReponseBrute> suite)
{
    transferer(requete, op, false, [suite](Resultat<std::shared_ptr<FluxFonction>> r) {
        if (!r.ok())
            return suite(r.echec<ReponseBrute>());
        FluxFonction &f = *r.valeur();
        // A reply cut before its end is a transfer failure, whatever its head said.
        if (f.erreur())
            return suite(*f.erreur());
        if (f.statut() == 0)
            return suite(ErreurCloud::reponseIllisible(0));
        ReponseBrute b;
        b.statut = f.statut();
        b.corps = f.lire();
        for (const char *nom : {"retry-after", "content-type", "x-kv-restants", "x-kv-modele", "x-kv-jetons",
                                "x-kv-prompt", "x-kv-historique"})
            if (f.aEntete(nom))
                b.entetes.insert(nom, f.entete(nom));
        suite(b);
    });
}

OperationCloud ClientSupabase::envoyer(const RequeteCloud &requete, Rappel<ReponseBrute> rappel)
{
    auto op = std::make_shared<Operation>();
    envoyerDans(requete, op, finale(op, std::move(rappel)));
    return OperationCloud(op);
}

// ---- The session guard ----

void ClientSupabase::sessionValideDans(const std::shared_ptr<Operation> &op, Rappel<QString> suite)
{
    if (!m_session)
        return suite(ErreurCloud::sessionAbsente());
    if (maintenant().msecsTo(m_session->expireLe) >= 60'000)
        return suite(m_session->accessToken);
    rafraichirDans(op, [suite](Resultat<SessionAuth> r) {
        if (!r.ok())
            return suite(r.echec<QString>());
        suite(r.valeur().accessToken);
    });
}

OperationCloud ClientSupabase::sessionValide(Rappel<QString> rappel)
{
    auto op = std::make_shared<Operation>();
    sessionValideDans(op, finale(op, std::move(rappel)));
    return OperationCloud(op);
}

void ClientSupabase::rafraichirDans(const std::shared_ptr<Operation> &op, Rappel<SessionAuth> suite)
{
    if (m_rafraichissement) {
        m_rafraichissement->attente.append(std::move(suite));
        return;
    }
    if (!m_session)
        return suite(ErreurCloud::sessionAbsente());
    const int numero = ++m_numeroRafraichissement;
    auto enCours = std::make_shared<Rafraichissement>();
    enCours->numero = numero;
    enCours->attente.append(std::move(suite));
    m_rafraichissement = enCours;
    const SessionAuth copie = *m_session;
    QPointer<ClientSupabase> moi(this);
    const QByteArray corps = JSONValeur::objet({{QStringLiteral("refresh_token"), copie.refreshToken}}).donneesJSON();
    const RequeteCloud requete =
        construireRequete(construireURL(QStringLiteral("auth/v1/token"), {{QStringLiteral("grant_type"),
                                                                          QStringLiteral("refresh_token")}}),
                          "POST", m_config.anonKey, corps, {}, 30);
    // The refresh belongs to every waiting caller: one caller's cancel does not stop it.
    auto opRafraichir = std::make_shared<Operation>();
    envoyerDans(requete, opRafraichir, [moi, enCours, copie](Resultat<ReponseBrute> r) {
        if (!moi) {
            for (const auto &a : enCours->attente)
                a(Annulation{});
            return;
        }
        ClientSupabase &c = *moi;
        const auto memeCompte = [&c, &copie] {
            return c.m_session && c.m_session->utilisateur.id == copie.utilisateur.id;
        };
        std::optional<Resultat<SessionAuth>> issue;
        if (!r.ok()) {
            issue = r.echec<SessionAuth>();
        } else if (r.valeur().succes()) {
            const auto json = JSONValeur::depuisDonnees(r.valeur().corps);
            const auto nouvelle =
                json ? SessionAuth::depuisReponseJeton(*json, copie.utilisateur, c.maintenant()) : std::nullopt;
            if (!nouvelle) {
                issue = ErreurCloud::depuisReponseAuth(r.valeur().corps, r.valeur().statut);
            } else if (memeCompte()) {
                if (c.m_rafraichissement == enCours)
                    c.m_rafraichissement.reset();
                c.installerSession(*nouvelle, Evenement::Rafraichissement);
                issue = *nouvelle;
            } else {
                if (!c.m_comptesDeconnectes.contains(copie.utilisateur.id))
                    c.m_stockage.enregistrer(*nouvelle);
                issue = ErreurCloud::sessionAbsente();
            }
        } else if (r.valeur().statut >= 400 && r.valeur().statut <= 499 && r.valeur().statut != 408
                   && r.valeur().statut != 429) {
            // The backend says the refresh token is dead. A 408 or a 429 only
            // says "not now": the session stays for the next try.
            if (c.m_rafraichissement == enCours)
                c.m_rafraichissement.reset();
            if (memeCompte())
                c.expirerSession();
            issue = ErreurCloud::sessionExpiree();
        } else {
            issue = ErreurCloud::depuisReponseAuth(r.valeur().corps, r.valeur().statut);
        }
        if (c.m_rafraichissement == enCours && c.m_numeroRafraichissement == enCours->numero)
            c.m_rafraichissement.reset();
        for (const auto &a : enCours->attente)
            a(*issue);
    });
}

OperationCloud ClientSupabase::rafraichir(Rappel<SessionAuth> rappel)
{
    auto op = std::make_shared<Operation>();
    rafraichirDans(op, finale(op, std::move(rappel)));
    return OperationCloud(op);
}

void ClientSupabase::jetonApresRefusDans(const QString &ancien, const std::shared_ptr<Operation> &op,
                                         Rappel<QString> suite)
{
    if (m_session && m_session->accessToken != ancien && maintenant().msecsTo(m_session->expireLe) > 60'000)
        return suite(m_session->accessToken);
    rafraichirDans(op, [suite](Resultat<SessionAuth> r) {
        if (!r.ok())
            return suite(r.echec<QString>());
        suite(r.valeur().accessToken);
    });
}

OperationCloud ClientSupabase::jetonApresRefus(const QString &ancien, Rappel<QString> rappel)
{
    auto op = std::make_shared<Operation>();
    jetonApresRefusDans(ancien, op, finale(op, std::move(rappel)));
    return OperationCloud(op);
}

void ClientSupabase::gardeDans(std::function<RequeteCloud(const QString &)> construire,
                               const std::shared_ptr<Operation> &op, Rappel<ReponseBrute> suite)
{
    const std::optional<QString> note = idCourant();
    QPointer<ClientSupabase> moi(this);
    sessionValideDans(op, [=](Resultat<QString> jeton) {
        if (!jeton.ok())
            return suite(jeton.echec<ReponseBrute>());
        if (!moi)
            return suite(Annulation{});
        const QString refuse = jeton.valeur();
        envoyerDans(construire(refuse), op, [=](Resultat<ReponseBrute> r1) {
            if (!r1.ok() || r1.valeur().statut != 401 || !moi)
                return suite(r1);
            // The backend asks for the second factor: the caller's decoding words it.
            if (r1.valeur().corps.contains("insufficient_aal"))
                return suite(r1);
            if (moi->idCourant() != note)
                return suite(ErreurCloud::sessionAbsente());
            moi->jetonApresRefusDans(refuse, op, [=](Resultat<QString> j2) {
                if (!j2.ok())
                    return suite(j2.echec<ReponseBrute>());
                if (!moi || moi->idCourant() != note)
                    return suite(ErreurCloud::sessionAbsente());
                moi->envoyerDans(construire(j2.valeur()), op, [=](Resultat<ReponseBrute> r2) {
                    if (!r2.ok() || r2.valeur().statut != 401 || !moi)
                        return suite(r2);
                    if (moi->idCourant() == note)
                        moi->expirerSession();
                    suite(ErreurCloud::sessionExpiree());
                });
            });
        });
    });
}

OperationCloud ClientSupabase::envoyerAvecSession(std::function<RequeteCloud(const QString &)> construire,
                                         Rappel<ReponseBrute> rappel)
{
    auto op = std::make_shared<Operation>();
    gardeDans(std::move(construire), op, finale(op, std::move(rappel)));
    return OperationCloud(op);
}

// ---- JSON calls ----

ErreurCloud ClientSupabase::erreurFonction(const ReponseBrute &r)
{
    ErreurCloud e = ErreurCloud::depuisReponse(r.corps, r.statut, r.entete("retry-after"), m_options.langue);
    if (const auto v = e.versionRequise(); v && surVersionRequise) {
        QPointer<ClientSupabase> moi(this);
        const QString version = *v;
        QMetaObject::invokeMethod(
            this, [moi, version] { if (moi && moi->surVersionRequise) moi->surVersionRequise(version); },
            Qt::QueuedConnection);
    }
    return e;
}

OperationCloud ClientSupabase::appelerFonction(const QString &nom, const JSONValeur &corps, double delai,
                                      Rappel<JSONValeur> rappel)
{
    const QByteArray octets = corps.donneesJSON();
    const QUrl url = construireURL(QStringLiteral("functions/v1/") + nom);
    return envoyerAvecSession(
        [this, url, octets, delai](const QString &jeton) {
            return construireRequete(url, "POST", jeton, octets, {}, delai);
        },
        [this, rappel](Resultat<ReponseBrute> r) {
            if (!r.ok())
                return rappel(r.echec<JSONValeur>());
            if (!r.valeur().succes())
                return rappel(erreurFonction(r.valeur()));
            rappel(jsonOuNull(r.valeur().corps));
        });
}

OperationCloud ClientSupabase::appelerRPC(const QString &nom, const JSONValeur &parametres, double delai,
                                 Rappel<JSONValeur> rappel)
{
    const QByteArray octets = parametres.donneesJSON();
    const QUrl url = construireURL(QStringLiteral("rest/v1/rpc/") + nom);
    return envoyerAvecSession(
        [this, url, octets, delai](const QString &jeton) {
            return construireRequete(url, "POST", jeton, octets, {}, delai);
        },
        [this, rappel](Resultat<ReponseBrute> r) {
            if (!r.ok())
                return rappel(r.echec<JSONValeur>());
            const ReponseBrute &b = r.valeur();
            if (!b.succes())
                return rappel(ErreurCloud::depuisReponseBase(b.corps, b.statut, m_options.langue));
            if (b.corps.isEmpty())
                return rappel(JSONValeur());
            const auto json = JSONValeur::depuisDonnees(b.corps);
            if (!json)
                return rappel(ErreurCloud::reponseIllisible(b.statut));
            rappel(*json);
        });
}

OperationCloud ClientSupabase::lireFonctionAnonyme(const QString &nom, double delai, Rappel<JSONValeur> rappel)
{
    const RequeteCloud requete = construireRequete(construireURL(QStringLiteral("functions/v1/") + nom), "GET",
                                                   m_config.anonKey, std::nullopt, {}, delai);
    return envoyer(requete, [this, rappel](Resultat<ReponseBrute> r) {
        if (!r.ok())
            return rappel(r.echec<JSONValeur>());
        if (!r.valeur().succes())
            return rappel(erreurFonction(r.valeur()));
        rappel(jsonOuNull(r.valeur().corps));
    });
}

OperationCloud ClientSupabase::lireTable(const QString &table, const QString &select, const ParametresRequete &filtres,
                                Rappel<JSONValeur> rappel)
{
    ParametresRequete requete{{QStringLiteral("select"), select}};
    requete += filtres;
    const QUrl url = construireURL(QStringLiteral("rest/v1/") + table, requete);
    return envoyerAvecSession(
        [this, url](const QString &jeton) { return construireRequete(url, "GET", jeton, std::nullopt, {}, 30); },
        [this, rappel](Resultat<ReponseBrute> r) {
            if (!r.ok())
                return rappel(r.echec<JSONValeur>());
            const ReponseBrute &b = r.valeur();
            if (!b.succes())
                return rappel(ErreurCloud::depuisReponseBase(b.corps, b.statut, m_options.langue));
            rappel(JSONValeur::depuisDonnees(b.corps).value_or(JSONValeur(JSONValeur::Tableau{})));
        });
}

OperationCloud ClientSupabase::ecrireTable(const QString &table, const ParametresRequete &requete, const Entetes &extras,
                                  const QByteArray &corps, Rappel<ReponseBrute> rappel)
{
    const QUrl url = construireURL(QStringLiteral("rest/v1/") + table, requete);
    return envoyerAvecSession(
        [this, url, extras, corps](const QString &jeton) {
            return construireRequete(url, "POST", jeton, corps, extras, 30);
        },
        std::move(rappel));
}

OperationCloud ClientSupabase::upsert(const QString &table, const JSONValeur &ligne, const std::optional<QString> &surConflit,
                             bool minimal, Rappel<std::optional<JSONValeur>> rappel)
{
    QByteArray prefer = minimal ? "return=minimal" : "return=representation";
    ParametresRequete requete;
    if (surConflit) {
        prefer += ",resolution=merge-duplicates";
        requete.append({QStringLiteral("on_conflict"), *surConflit});
    }
    return ecrireTable(table, requete, {{"Prefer", prefer}}, ligne.donneesJSON(),
                       [this, minimal, rappel](Resultat<ReponseBrute> r) {
                           using R = std::optional<JSONValeur>;
                           if (!r.ok())
                               return rappel(r.echec<R>());
                           const ReponseBrute &b = r.valeur();
                           if (!b.succes())
                               return rappel(ErreurCloud::depuisReponseBase(b.corps, b.statut, m_options.langue));
                           if (minimal || b.corps.isEmpty())
                               return rappel(R());
                           rappel(R(JSONValeur::depuisDonnees(b.corps)));
                       });
}

// ---- Streamed replies ----

OperationCloud ClientSupabase::ouvrirFluxFonction(const QString &nom, const std::optional<QByteArray> &corps, double delai,
                                         Rappel<std::shared_ptr<FluxFonction>> rappel)
{
    auto op = std::make_shared<Operation>();
    auto fin = finale(op, std::move(rappel));
    const std::optional<QString> note = idCourant();
    QPointer<ClientSupabase> moi(this);
    sessionValideDans(op, [=](Resultat<QString> jeton) {
        if (!jeton.ok())
            return fin(jeton.echec<std::shared_ptr<FluxFonction>>());
        if (!moi)
            return fin(Annulation{});
        moi->fluxDans(nom, corps, delai, op, note, false, false, jeton.valeur(), fin);
    });
    return OperationCloud(op);
}

void ClientSupabase::fluxDans(const QString &nom, const std::optional<QByteArray> &corps, double delai,
                              const std::shared_ptr<Operation> &op, std::optional<QString> note, bool retry401Fait,
                              bool renvoiFait, const QString &jeton, Rappel<std::shared_ptr<FluxFonction>> suite)
{
    const RequeteCloud requete = construireRequete(construireURL(QStringLiteral("functions/v1/") + nom), "POST", jeton,
                                                   corps, {{"Accept", "text/event-stream"}}, delai);
    QPointer<ClientSupabase> moi(this);
    transferer(requete, op, true, [=, this](Resultat<std::shared_ptr<FluxFonction>> r) {
        if (!r.ok() || !moi)
            return suite(r.ok() ? Resultat<std::shared_ptr<FluxFonction>>(Annulation{}) : r);
        std::shared_ptr<FluxFonction> f = r.valeur();
        if (f->statut() == 0) {
            // A connection lost before the reply head: sent again, once.
            if (f->erreur() && f->erreur()->code == QStringLiteral("url_%1").arg(ErreurCloud::numeroConnexionPerdue)
                && !renvoiFait)
                return moi->fluxDans(nom, corps, delai, op, note, retry401Fait, true, jeton, suite);
            return suite(f->erreur() ? *f->erreur() : ErreurCloud::reponseIllisible(0));
        }
        if (f->statut() == 200)
            return suite(f);
        // Any other status: the error body, bounded, then the function's error.
        const auto traiter = [=](const QByteArray &collecte) {
            if (!moi)
                return suite(Annulation{});
            if (op->annule)
                return suite(Annulation{});
            if (f->statut() == 401) {
                if (moi->idCourant() != note)
                    return suite(ErreurCloud::sessionAbsente());
                if (retry401Fait) {
                    moi->expirerSession();
                    return suite(ErreurCloud::sessionExpiree());
                }
                return moi->jetonApresRefusDans(jeton, op, [=](Resultat<QString> j2) {
                    if (!j2.ok())
                        return suite(j2.echec<std::shared_ptr<FluxFonction>>());
                    if (!moi || moi->idCourant() != note)
                        return suite(ErreurCloud::sessionAbsente());
                    moi->fluxDans(nom, corps, delai, op, note, true, renvoiFait, j2.valeur(), suite);
                });
            }
            ReponseBrute b;
            b.statut = f->statut();
            b.corps = collecte;
            if (f->aEntete("retry-after"))
                b.entetes.insert("retry-after", f->entete("retry-after"));
            suite(moi->erreurFonction(b));
        };
        constexpr qsizetype limite = 64001;
        auto collecte = std::make_shared<QByteArray>(f->lire().left(limite));
        if (f->fini() || collecte->size() >= limite) {
            f->annuler();
            return traiter(*collecte);
        }
        op->enVol = f.get();
        auto conn = std::make_shared<QMetaObject::Connection>();
        auto conn2 = std::make_shared<QMetaObject::Connection>();
        const auto finir = [=] {
            QObject::disconnect(*conn);
            QObject::disconnect(*conn2);
            if (op->enVol == f.get())
                op->enVol = nullptr;
            const bool annule = f->annule();
            // Not from inside the reply's own signal: the network layer ends it later.
            QMetaObject::invokeMethod(
                f.get(), [p = QPointer<FluxFonction>(f.get())] { if (p) p->annuler(); }, Qt::QueuedConnection);
            if (annule)
                return suite(Annulation{});
            traiter(*collecte);
        };
        *conn = QObject::connect(f.get(), &FluxFonction::donneesDisponibles, f.get(), [=] {
            collecte->append(f->lire());
            if (collecte->size() >= limite) {
                collecte->truncate(limite);
                finir();
            }
        });
        *conn2 = QObject::connect(f.get(), &FluxFonction::termine, f.get(), [=] {
            collecte->append(f->lire());
            collecte->truncate(std::min<qsizetype>(collecte->size(), limite));
            finir();
        });
    });
}
