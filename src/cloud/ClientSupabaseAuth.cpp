// The sign-in side of the backend client: sign-up, password sign-in, Google
// sign-in, confirmation and recovery e-mails, password change, sign-out,
// authentication links (PKCE code exchange, links carrying tokens), the user
// record and the second factor.

#include "cloud/ClientSupabase.h"

#include "cloud/JournalCloud.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

std::optional<JSONValeur> jsonDe(const QByteArray &corps)
{
    return JSONValeur::depuisDonnees(corps);
}

QString texte(const std::optional<JSONValeur> &o, const QString &cle)
{
    if (!o)
        return {};
    const auto v = o->valeur(cle);
    return v && v->texteBrut() ? *v->texteBrut() : QString();
}

ErreurCloud erreurAuth(int statut, const QString &code)
{
    return {ErreurCloud::Genre::Auth, statut, code, messageErreurAuth(code, statut), {}};
}

ErreurCloud echecGoogleOuverture()
{
    return {ErreurCloud::Genre::Auth, 0, QStringLiteral("oauth_echec"),
            QCoreApplication::translate("ErreurCloud", "La connexion avec Google n'a pas pu s'ouvrir."), {}};
}

/// The error of a callback link without code: its "error_code", else the code
/// derived from its description with "error" as default.
ErreurCloud erreurDuLien(const QHash<QString, QString> &p, bool plusEnEspace)
{
    QString code = p.value(QStringLiteral("error_code"));
    if (code.isEmpty()) {
        QString description = p.value(QStringLiteral("error_description"));
        if (plusEnEspace)
            description.replace(QLatin1Char('+'), QLatin1Char(' '));
        code = codeErreurAuth(description, p.value(QStringLiteral("error")));
    }
    return erreurAuth(400, code);
}

} // namespace

// ---- PKCE ----

QPair<QString, QString> ClientSupabase::nouveauPKCE()
{
    static const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    QString v;
    v.reserve(64);
    for (int i = 0; i < 64; ++i)
        v.append(QLatin1Char(alphabet.at(int(QRandomGenerator::system()->generate64() % 66))));
    return {v, defiPKCE(v)};
}

QString ClientSupabase::defiPKCE(const QString &verificateur)
{
    return QString::fromLatin1(QCryptographicHash::hash(verificateur.toUtf8(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrl ClientSupabase::adresseGoogle(const QString &defi) const
{
    return construireURL(QStringLiteral("auth/v1/authorize"), {{QStringLiteral("provider"), QStringLiteral("google")},
                                                               {QStringLiteral("redirect_to"), ConfigCloud::retourAuth()},
                                                               {QStringLiteral("code_challenge"), defi},
                                                               {QStringLiteral("code_challenge_method"), QStringLiteral("s256")},
                                                               {QStringLiteral("prompt"), QStringLiteral("select_account")}});
}

bool ClientSupabase::aUnPKCERecent() const
{
    const auto p = m_stockage.pkceOAuthEnAttente();
    if (!p)
        return false;
    return !p->creeLe || p->creeLe->secsTo(maintenant()) <= 1800;
}

// ---- Sending helpers ----

OperationCloud ClientSupabase::envoyerAuthAnonyme(const QString &chemin, const ParametresRequete &requete,
                                         const JSONValeur &corps, Rappel<ReponseBrute> rappel)
{
    return envoyer(construireRequete(construireURL(chemin, requete), "POST", m_config.anonKey, corps.donneesJSON(), {}, 30),
                   std::move(rappel));
}

OperationCloud ClientSupabase::envoyerAuthGarde(const QByteArray &methode, const QString &chemin,
                                       const std::optional<JSONValeur> &corps, Rappel<ReponseBrute> rappel)
{
    const QUrl url = construireURL(chemin);
    const std::optional<QByteArray> octets = corps ? std::optional(corps->donneesJSON()) : std::nullopt;
    return envoyerAvecSession(
        [this, url, methode, octets](const QString &jeton) {
            return construireRequete(url, methode, jeton, octets, {}, 30);
        },
        std::move(rappel));
}

// ---- Sign-up and sign-in ----

OperationCloud ClientSupabase::inscrire(const QString &email, const QString &motDePasse,
                               const QList<QPair<QString, QString>> &metadonnees,
                               Rappel<std::optional<SessionAuth>> rappel)
{
    const auto [verificateur, defi] = nouveauPKCE();
    JSONValeur data(JSONValeur::Objet{});
    for (const auto &[cle, valeur] : metadonnees)
        data.definirValeur(JSONValeur(valeur), cle);
    const JSONValeur corps = JSONValeur::objet({{QStringLiteral("email"), email},
                                                {QStringLiteral("password"), motDePasse},
                                                {QStringLiteral("data"), data},
                                                {QStringLiteral("code_challenge"), defi},
                                                {QStringLiteral("code_challenge_method"), QStringLiteral("s256")}});
    const QString v = verificateur;
    return envoyerAuthAnonyme(
        QStringLiteral("auth/v1/signup"), {{QStringLiteral("redirect_to"), ConfigCloud::retourAuth()}}, corps,
        [this, v, email, rappel](Resultat<ReponseBrute> r) {
            using R = std::optional<SessionAuth>;
            if (!r.ok())
                return rappel(r.echec<R>());
            const ReponseBrute &b = r.valeur();
            if (!b.succes())
                return rappel(ErreurCloud::depuisReponseAuth(b.corps, b.statut));
            const auto json = jsonDe(b.corps);
            if (json) {
                if (const auto s = SessionAuth::depuisReponseJeton(*json, std::nullopt, maintenant())) {
                    installerSession(*s, Evenement::Connexion);
                    return rappel(R(*s));
                }
            }
            std::optional<JSONValeur> utilisateur = json;
            if (json && json->valeur(QStringLiteral("user")))
                utilisateur = json->valeur(QStringLiteral("user"));
            if (utilisateur) {
                const auto identites = utilisateur->valeur(QStringLiteral("identities"));
                if (identites && identites->elements() && identites->elements()->isEmpty())
                    return rappel(erreurAuth(422, QStringLiteral("user_already_exists")));
            }
            if (!UtilisateurAuth::depuisServeur(utilisateur))
                return rappel(ErreurCloud::reponseIllisible(b.statut));
            m_stockage.poserPKCE(PKCEEnAttente{v, QStringLiteral("signup"), email, std::nullopt});
            rappel(R());
        });
}

// A token request that, answered with a session, signs the user in.
OperationCloud ClientSupabase::demanderSession(const QString &typeGrant, const JSONValeur &corps, Rappel<SessionAuth> rappel)
{
    return envoyerAuthAnonyme(QStringLiteral("auth/v1/token"), {{QStringLiteral("grant_type"), typeGrant}}, corps,
                              [this, rappel](Resultat<ReponseBrute> r) {
                                  if (!r.ok())
                                      return rappel(r.echec<SessionAuth>());
                                  const ReponseBrute &b = r.valeur();
                                  if (!b.succes())
                                      return rappel(ErreurCloud::depuisReponseAuth(b.corps, b.statut));
                                  const auto json = jsonDe(b.corps);
                                  const auto s = json ? SessionAuth::depuisReponseJeton(*json, std::nullopt, maintenant())
                                                      : std::nullopt;
                                  if (!s)
                                      return rappel(ErreurCloud::reponseIllisible(b.statut));
                                  installerSession(*s, Evenement::Connexion);
                                  rappel(*s);
                              });
}

OperationCloud ClientSupabase::connecter(const QString &email, const QString &motDePasse, Rappel<SessionAuth> rappel)
{
    const JSONValeur corps =
        JSONValeur::objet({{QStringLiteral("email"), email}, {QStringLiteral("password"), motDePasse}});
    return demanderSession(QStringLiteral("password"), corps, std::move(rappel));
}

OperationCloud ClientSupabase::debuterConnexionGoogle(Rappel<DebutGoogle> rappel)
{
    const auto [verificateur, defi] = nouveauPKCE();
    const QUrl adresse = adresseGoogle(defi);
    const NavigateurAuth ou = choisirNavigateur ? choisirNavigateur() : NavigateurAuth::Navigateur;
    if (ou == NavigateurAuth::Feuille && ouvrirFeuilleWeb) {
        connecterFeuille(adresse, verificateur, [rappel](Resultat<SessionAuth> r) {
            if (!r.ok())
                return rappel(r.echec<DebutGoogle>());
            rappel(DebutGoogle{r.valeur(), std::nullopt});
        });
        return {};
    }
    m_stockage.poserPKCEOAuth(PKCEEnAttente{verificateur, QStringLiteral("google"), QString(), maintenant()});
    if (!ouvrirDansNavigateur || !ouvrirDansNavigateur(adresse)) {
        m_stockage.poserPKCEOAuth(std::nullopt);
        rappel(echecGoogleOuverture());
        return {};
    }
    rappel(DebutGoogle{std::nullopt, adresse});
    return {};
}

void ClientSupabase::connecterFeuille(const QUrl &adresse, const QString &verificateur, Rappel<SessionAuth> rappel)
{
    QPointer<ClientSupabase> moi(this);
    ouvrirFeuilleWeb(adresse, [moi, verificateur, rappel](Resultat<QUrl> r) {
        if (!r.ok())
            return rappel(r.echec<SessionAuth>());
        if (!moi)
            return rappel(Annulation{});
        const auto p = parametresDuLien(r.valeur());
        const QString code = p.value(QStringLiteral("code"));
        if (code.isEmpty())
            return rappel(erreurDuLien(p, false));
        moi->echangerCode(code, verificateur, rappel);
    });
}

OperationCloud ClientSupabase::renvoyerConfirmation(const QString &email, Rappel<Rien> rappel)
{
    const JSONValeur corps = JSONValeur::objet({{QStringLiteral("type"), QStringLiteral("signup")},
                                                {QStringLiteral("email"), email}});
    return envoyerAuthAnonyme(QStringLiteral("auth/v1/resend"), {{QStringLiteral("redirect_to"), ConfigCloud::retourAuth()}},
                              corps, [rappel](Resultat<ReponseBrute> r) {
                                  if (!r.ok())
                                      return rappel(r.echec<Rien>());
                                  if (!r.valeur().succes())
                                      return rappel(ErreurCloud::depuisReponseAuth(r.valeur().corps, r.valeur().statut));
                                  rappel(Rien{});
                              });
}

OperationCloud ClientSupabase::demanderReinitialisation(const QString &email, Rappel<Rien> rappel)
{
    const auto [verificateur, defi] = nouveauPKCE();
    const QString v = verificateur;
    const JSONValeur corps = JSONValeur::objet({{QStringLiteral("email"), email},
                                                {QStringLiteral("code_challenge"), defi},
                                                {QStringLiteral("code_challenge_method"), QStringLiteral("s256")}});
    return envoyerAuthAnonyme(QStringLiteral("auth/v1/recover"), {{QStringLiteral("redirect_to"), ConfigCloud::retourAuth()}},
                              corps, [this, v, email, rappel](Resultat<ReponseBrute> r) {
                                  if (!r.ok())
                                      return rappel(r.echec<Rien>());
                                  if (!r.valeur().succes())
                                      return rappel(ErreurCloud::depuisReponseAuth(r.valeur().corps, r.valeur().statut));
                                  m_stockage.poserPKCE(PKCEEnAttente{v, QStringLiteral("recovery"), email, std::nullopt});
                                  rappel(Rien{});
                              });
}

OperationCloud ClientSupabase::changerMotDePasse(const QString &motDePasse, Rappel<Rien> rappel)
{
    return envoyerAuthGarde("PUT", QStringLiteral("auth/v1/user"),
                            JSONValeur::objet({{QStringLiteral("password"), motDePasse}}),
                            [this, rappel](Resultat<ReponseBrute> r) {
                                if (!r.ok())
                                    return rappel(r.echec<Rien>());
                                const ReponseBrute &b = r.valeur();
                                if (!b.succes())
                                    return rappel(ErreurCloud::depuisReponseAuth(b.corps, b.statut));
                                const auto u = UtilisateurAuth::depuisServeur(jsonDe(b.corps));
                                if (m_session && u) {
                                    SessionAuth s = *m_session;
                                    s.utilisateur = *u;
                                    installerSession(s, Evenement::Utilisateur);
                                }
                                rappel(Rien{});
                            });
}

OperationCloud ClientSupabase::deconnecter(Rappel<Rien> rappel)
{
    QPointer<ClientSupabase> moi(this);
    const auto oublier = [moi] {
        if (!moi)
            return;
        moi->m_session.reset();
        moi->m_stockage.enregistrerCourante(std::nullopt);
        qCInfo(lcCloud) << "session deconnexion";
        if (moi->surSession)
            moi->surSession(std::nullopt, Evenement::Deconnexion);
    };
    if (!m_session) {
        oublier();
        rappel(Rien{});
        return {};
    }
    m_comptesDeconnectes.insert(m_session->utilisateur.id);
    const RequeteCloud requete =
        construireRequete(construireURL(QStringLiteral("auth/v1/logout"), {{QStringLiteral("scope"), QStringLiteral("local")}}),
                          "POST", m_session->accessToken, std::nullopt, {}, 8);
    return envoyer(requete, [oublier, rappel](Resultat<ReponseBrute>) {
        oublier();
        rappel(Rien{});
    });
}

// ---- Links ----

OperationCloud ClientSupabase::echangerCode(const QString &code, const QString &verificateur, Rappel<SessionAuth> rappel)
{
    const JSONValeur corps = JSONValeur::objet({{QStringLiteral("auth_code"), code},
                                                {QStringLiteral("code_verifier"), verificateur}});
    return demanderSession(QStringLiteral("pkce"), corps, std::move(rappel));
}

QHash<QString, QString> ClientSupabase::parametresDuLien(const QUrl &lien)
{
    QHash<QString, QString> p;
    if (!lien.isValid() || !lien.hasQuery())
        return p;
    const QUrlQuery q(lien);
    for (const auto &[nom, valeur] : q.queryItems(QUrl::FullyDecoded))
        if (!p.contains(nom))
            p.insert(nom, valeur);
    return p;
}

namespace {
/// Query then fragment, a later item and the fragment winning.
QHash<QString, QString> parametresAuth(const QUrl &lien)
{
    QHash<QString, QString> p;
    if (!lien.isValid())
        return p;
    for (const auto &[nom, valeur] : QUrlQuery(lien.query(QUrl::FullyEncoded)).queryItems(QUrl::FullyDecoded))
        p.insert(nom, valeur);
    if (lien.hasFragment() && !lien.fragment().isEmpty())
        for (const auto &[nom, valeur] :
             QUrlQuery(lien.fragment(QUrl::FullyEncoded)).queryItems(QUrl::FullyDecoded))
            p.insert(nom, valeur);
    return p;
}

ErreurCloud lienInvalide()
{
    return {ErreurCloud::Genre::Auth, 400, QStringLiteral("lien_invalide"),
            QCoreApplication::translate("ErreurCloud", "Ce lien n'est pas valable. Demandez-en un nouveau."), {}};
}
} // namespace

OperationCloud ClientSupabase::sessionDepuisLien(const QUrl &lien, Rappel<SessionDuLien> rappel)
{
    const QHash<QString, QString> p = parametresAuth(lien);
    if (p.isEmpty()) {
        rappel(lienInvalide());
        return {};
    }
    if (p.contains(QStringLiteral("error")) || p.contains(QStringLiteral("error_code"))) {
        m_stockage.poserPKCEOAuth(std::nullopt);
        rappel(erreurDuLien(p, true));
        return {};
    }
    const QString code = p.value(QStringLiteral("code"));
    if (!code.isEmpty()) {
        auto google = m_stockage.pkceOAuthEnAttente();
        if (google && google->creeLe && google->creeLe->secsTo(maintenant()) > 1800) {
            m_stockage.poserPKCEOAuth(std::nullopt);
            google.reset();
        }
        QPointer<ClientSupabase> moi(this);
        // The e-mail road: a sign-up or recovery verifier.
        const auto parEmail = [moi, code, rappel](const PKCEEnAttente &rec) {
            moi->echangerCode(code, rec.verificateur, [moi, rec, rappel](Resultat<SessionAuth> r) {
                if (r.ok()) {
                    if (moi)
                        moi->m_stockage.poserPKCE(std::nullopt);
                    return rappel(SessionDuLien{r.valeur(), rec.type, false});
                }
                const ErreurCloud *e = r.erreur();
                if (e && e->genre == ErreurCloud::Genre::Auth && rec.type == QLatin1String("signup"))
                    return rappel(ErreurCloud{ErreurCloud::Genre::Auth, e->statut, QStringLiteral("pkce_absent"),
                                              messageErreurAuth(QStringLiteral("pkce_absent"), 400), {}});
                rappel(r.echec<SessionDuLien>());
            });
        };
        if (google) {
            const PKCEEnAttente g = *google;
            return echangerCode(code, g.verificateur, [moi, g, parEmail, rappel](Resultat<SessionAuth> r) {
                if (!moi)
                    return rappel(Annulation{});
                if (r.ok()) {
                    moi->m_stockage.poserPKCEOAuth(std::nullopt);
                    return rappel(SessionDuLien{r.valeur(), g.type, false});
                }
                const ErreurCloud *e = r.erreur();
                if (!e || e->genre != ErreurCloud::Genre::Auth)
                    return rappel(r.echec<SessionDuLien>());
                if (const auto rec = moi->m_stockage.pkceEnAttente())
                    return parEmail(*rec);
                moi->m_stockage.poserPKCEOAuth(std::nullopt);
                rappel(ErreurCloud{ErreurCloud::Genre::Auth, e->statut, QStringLiteral("oauth_echec"),
                                   QCoreApplication::translate("ErreurCloud",
                                                               "La connexion avec Google n'a pas abouti. Réessayez."),
                                   {}});
            });
        }
        const auto rec = m_stockage.pkceEnAttente();
        if (!rec) {
            rappel(erreurAuth(400, QStringLiteral("pkce_absent")));
            return {};
        }
        parEmail(*rec);
        return {};
    }
    const QString acces = p.value(QStringLiteral("access_token"));
    const QString rafraich = p.value(QStringLiteral("refresh_token"));
    if (acces.isEmpty() || rafraich.isEmpty()) {
        rappel(lienInvalide());
        return {};
    }
    const auto lireNombre = [&p](const QString &cle) -> std::optional<double> {
        if (!p.contains(cle))
            return std::nullopt;
        return nombreSoupleDe(JSONValeur(p.value(cle)));
    };
    QDateTime expire;
    if (const auto a = lireNombre(QStringLiteral("expires_at")))
        expire = QDateTime::fromMSecsSinceEpoch(qint64(*a * 1000), Qt::UTC);
    else
        expire = maintenant().addMSecs(qint64(lireNombre(QStringLiteral("expires_in")).value_or(3600) * 1000));
    const std::optional<QString> type =
        p.contains(QStringLiteral("type")) ? std::optional(p.value(QStringLiteral("type"))) : std::nullopt;
    const RequeteCloud verif =
        construireRequete(construireURL(QStringLiteral("auth/v1/user")), "GET", acces, std::nullopt, {}, 30);
    return envoyer(verif, [acces, rafraich, expire, type, rappel](Resultat<ReponseBrute> r) {
        if (!r.ok())
            return rappel(r.echec<SessionDuLien>());
        const ReponseBrute &b = r.valeur();
        if (!b.succes())
            return rappel(ErreurCloud::depuisReponseAuth(b.corps, b.statut));
        const auto u = UtilisateurAuth::depuisServeur(jsonDe(b.corps));
        if (!u)
            return rappel(ErreurCloud::reponseIllisible(b.statut));
        rappel(SessionDuLien{SessionAuth{acces, rafraich, expire, *u}, type, true});
    });
}

// ---- The user and the second factor ----

OperationCloud ClientSupabase::lireUtilisateur(Rappel<UtilisateurAuth> rappel)
{
    return envoyerAuthGarde("GET", QStringLiteral("auth/v1/user"), std::nullopt, [rappel](Resultat<ReponseBrute> r) {
        if (!r.ok())
            return rappel(r.echec<UtilisateurAuth>());
        const ReponseBrute &b = r.valeur();
        if (!b.succes())
            return rappel(ErreurCloud::depuisReponseAuth(b.corps, b.statut));
        const auto u = UtilisateurAuth::depuisServeur(jsonDe(b.corps));
        if (!u)
            return rappel(ErreurCloud::reponseIllisible(b.statut));
        rappel(*u);
    });
}

OperationCloud ClientSupabase::rafraichirUtilisateur(Rappel<UtilisateurAuth> rappel)
{
    QPointer<ClientSupabase> moi(this);
    return lireUtilisateur([moi, rappel](Resultat<UtilisateurAuth> r) {
        if (r.ok() && moi && moi->m_session && moi->m_session->utilisateur.id == r.valeur().id) {
            SessionAuth s = *moi->m_session;
            s.utilisateur = r.valeur();
            moi->installerSession(s, Evenement::Utilisateur);
        }
        rappel(r);
    });
}

OperationCloud ClientSupabase::supprimerFacteur(const QString &id, Rappel<Rien> rappel)
{
    return envoyerAuthGarde("DELETE", QStringLiteral("auth/v1/factors/") + id, std::nullopt,
                            [rappel](Resultat<ReponseBrute> r) {
                                if (!r.ok())
                                    return rappel(r.echec<Rien>());
                                if (!r.valeur().succes())
                                    return rappel(ErreurCloud::depuisReponseAuth(r.valeur().corps, r.valeur().statut));
                                rappel(Rien{});
                            });
}

OperationCloud ClientSupabase::inscrireFacteurTOTP(Rappel<InscriptionTOTP> rappel)
{
    QPointer<ClientSupabase> moi(this);
    return rafraichirUtilisateur([moi, rappel](Resultat<UtilisateurAuth> u) {
        if (!u.ok())
            return rappel(u.echec<InscriptionTOTP>());
        if (!moi)
            return rappel(Annulation{});
        // Unverified factors left by an earlier enrolment go first, one after the other.
        auto restants = std::make_shared<QStringList>();
        for (const FacteurMFA &f : u.valeur().facteurs.value_or(QList<FacteurMFA>()))
            if (f.statut != QLatin1String("verified"))
                restants->append(f.id);
        auto suivant = std::make_shared<std::function<void()>>();
        // The step holds itself weakly; each removal in flight holds it strongly.
        *suivant = [moi, restants, faible = std::weak_ptr(suivant), rappel] {
            if (!moi)
                return rappel(Annulation{});
            if (!restants->isEmpty()) {
                moi->supprimerFacteur(restants->takeFirst(), [fort = faible.lock()](Resultat<Rien>) {
                    if (fort)
                        (*fort)();
                });
                return;
            }
            const QString nom = QStringLiteral("Korvalis Mac ")
                                + moi->maintenant().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const JSONValeur corps = JSONValeur::objet({{QStringLiteral("factor_type"), QStringLiteral("totp")},
                                                        {QStringLiteral("friendly_name"), nom},
                                                        {QStringLiteral("issuer"), QStringLiteral("Korvalis")}});
            moi->envoyerAuthGarde("POST", QStringLiteral("auth/v1/factors"), corps, [rappel](Resultat<ReponseBrute> r) {
                if (!r.ok())
                    return rappel(r.echec<InscriptionTOTP>());
                const ReponseBrute &b = r.valeur();
                if (!b.succes())
                    return rappel(ErreurCloud::depuisReponseAuth(b.corps, b.statut));
                const auto json = jsonDe(b.corps);
                const auto totp = json ? json->valeur(QStringLiteral("totp")) : std::nullopt;
                InscriptionTOTP t{texte(json, QStringLiteral("id")), texte(totp, QStringLiteral("secret")),
                                  texte(totp, QStringLiteral("uri"))};
                if (t.id.isEmpty() || t.secret.isEmpty() || t.uri.isEmpty())
                    return rappel(ErreurCloud::reponseIllisible(b.statut));
                rappel(t);
            });
        };
        (*suivant)();
    });
}

OperationCloud ClientSupabase::verifierCodeMFA(const QString &facteurId, const QString &code, Rappel<SessionAuth> rappel)
{
    const QString chemin = QStringLiteral("auth/v1/factors/") + facteurId;
    QPointer<ClientSupabase> moi(this);
    return envoyerAuthGarde(
        "POST", chemin + QStringLiteral("/challenge"), JSONValeur(JSONValeur::Objet{}),
        [moi, chemin, facteurId, code, rappel](Resultat<ReponseBrute> r) {
            if (!r.ok())
                return rappel(r.echec<SessionAuth>());
            if (!moi)
                return rappel(Annulation{});
            const ReponseBrute &b = r.valeur();
            if (!b.succes())
                return rappel(ErreurCloud::depuisReponseAuth(b.corps, b.statut));
            const QString defi = texte(jsonDe(b.corps), QStringLiteral("id"));
            if (defi.isEmpty())
                return rappel(ErreurCloud::reponseIllisible(b.statut));
            const JSONValeur corps = JSONValeur::objet({{QStringLiteral("challenge_id"), defi},
                                                        {QStringLiteral("code"), code}});
            moi->envoyerAuthGarde("POST", chemin + QStringLiteral("/verify"), corps,
                                  [moi, facteurId, rappel](Resultat<ReponseBrute> r2) {
                if (!r2.ok())
                    return rappel(r2.echec<SessionAuth>());
                if (!moi)
                    return rappel(Annulation{});
                const ReponseBrute &b2 = r2.valeur();
                if (!b2.succes())
                    return rappel(ErreurCloud::depuisReponseAuth(b2.corps, b2.statut));
                const auto json = jsonDe(b2.corps);
                const std::optional<UtilisateurAuth> secours =
                    moi->m_session ? std::optional(moi->m_session->utilisateur) : std::nullopt;
                const auto s = json ? SessionAuth::depuisReponseJeton(*json, secours, moi->maintenant()) : std::nullopt;
                if (!s)
                    return rappel(ErreurCloud::reponseIllisible(b2.statut));
                if (!moi->m_session)
                    return rappel(ErreurCloud::sessionAbsente());
                moi->installerSession(*s, Evenement::Rafraichissement);
                bool verifie = false;
                for (const FacteurMFA &f : s->utilisateur.facteurs.value_or(QList<FacteurMFA>()))
                    verifie |= f.id == facteurId && f.statut == QLatin1String("verified");
                if (verifie)
                    return rappel(*moi->m_session);
                moi->rafraichirUtilisateur([moi, rappel](Resultat<UtilisateurAuth>) {
                    if (!moi || !moi->m_session)
                        return rappel(ErreurCloud::sessionAbsente());
                    rappel(*moi->m_session);
                });
            });
        });
}

OperationCloud ClientSupabase::retirerFacteurMFA(const QString &id, Rappel<Rien> rappel)
{
    QPointer<ClientSupabase> moi(this);
    return supprimerFacteur(id, [moi, rappel](Resultat<Rien> r) {
        if (!r.ok() || !moi)
            return rappel(r);
        moi->rafraichir([moi, rappel](Resultat<SessionAuth>) {
            if (!moi)
                return rappel(Rien{});
            moi->rafraichirUtilisateur([rappel](Resultat<UtilisateurAuth>) { rappel(Rien{}); });
        });
    });
}
