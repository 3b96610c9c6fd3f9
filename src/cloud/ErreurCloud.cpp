#include "cloud/ErreurCloud.h"

#include "cloud/MessagesServeur.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// One translation context for every label of this file.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ErreurCloud)
};

std::optional<JSONValeur> lireCorps(const QByteArray &corps)
{
    if (corps.isEmpty())
        return std::nullopt;
    // Not UTF-8: no JSON value.
    const QString texte = QString::fromUtf8(corps);
    if (texte.toUtf8() != corps)
        return std::nullopt;
    return JSONValeur::depuisTexte(texte);
}

std::optional<QString> texteMembre(const std::optional<JSONValeur> &o, const QString &cle)
{
    if (!o)
        return std::nullopt;
    const auto v = o->valeur(cle);
    return v ? v->texteBrut() : std::nullopt;
}

QString traduireSiAnglais(const QString &message, const QString &langue)
{
    if (langue != QLatin1String("en"))
        return message;
    return MessagesServeur::traduire(message).value_or(message);
}

} // namespace

QString ErreurCloud::texteGenre(Genre g)
{
    switch (g) {
    case Genre::Reseau: return QStringLiteral("reseau");
    case Genre::Session: return QStringLiteral("session");
    case Genre::Auth: return QStringLiteral("auth");
    case Genre::Base: return QStringLiteral("base");
    case Genre::Fonction: return QStringLiteral("fonction");
    case Genre::Annule: return QStringLiteral("annule");
    case Genre::Illisible: return QStringLiteral("illisible");
    }
    return {};
}

std::optional<ErreurCloud::Genre> ErreurCloud::genreDepuisTexte(const QString &t)
{
    for (Genre g : {Genre::Reseau, Genre::Session, Genre::Auth, Genre::Base, Genre::Fonction, Genre::Annule,
                    Genre::Illisible})
        if (texteGenre(g) == t)
            return g;
    return std::nullopt;
}

QString ErreurCloud::messageReseau()
{
    static const QString m = Textes::tr("Pas de connexion. Vérifiez votre accès à internet.");
    return m;
}

QString ErreurCloud::messageSessionExpiree()
{
    static const QString m = Textes::tr("Votre session a expiré. Reconnectez-vous.");
    return m;
}

QString ErreurCloud::messageGenerique()
{
    static const QString m = Textes::tr("Une erreur est survenue. Réessayez dans un instant.");
    return m;
}

QString ErreurCloud::messageDelaiDepasse()
{
    return Textes::tr("Le serveur met trop de temps à répondre. Réessayez dans un instant.");
}

ErreurCloud ErreurCloud::sessionAbsente()
{
    return {Genre::Session, 401, QStringLiteral("session_absente"), Textes::tr("Connectez-vous pour continuer."), {}};
}

ErreurCloud ErreurCloud::sessionExpiree()
{
    return {Genre::Session, 401, QStringLiteral("session_expiree"), messageSessionExpiree(), {}};
}

ErreurCloud ErreurCloud::reponseIllisible(qint64 statut)
{
    return {Genre::Illisible, statut, QStringLiteral("reponse_illisible"), messageGenerique(), {}};
}

int ErreurCloud::numeroErreurReseau(QNetworkReply::NetworkError erreur, bool delaiDepasse)
{
    if (delaiDepasse)
        return numeroDelaiDepasse;
    switch (erreur) {
    case QNetworkReply::TimeoutError: return numeroDelaiDepasse;
    case QNetworkReply::HostNotFoundError: return -1003;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError: return -1004;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ProxyConnectionClosedError: return numeroConnexionPerdue;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return -1009;
    case QNetworkReply::TooManyRedirectsError: return -1007;
    case QNetworkReply::InsecureRedirectError: return -1010;
    case QNetworkReply::SslHandshakeFailedError: return -1200;
    case QNetworkReply::ProtocolUnknownError: return -1002;
    case QNetworkReply::ProtocolFailure: return -1017;
    default: return -1;
    }
}

ErreurCloud ErreurCloud::depuisErreurReseau(QNetworkReply::NetworkError erreur, bool delaiDepasse)
{
    const int numero = numeroErreurReseau(erreur, delaiDepasse);
    return {Genre::Reseau, 0, QStringLiteral("url_") + QString::number(numero),
            numero == numeroDelaiDepasse ? messageDelaiDepasse() : messageReseau(), {}};
}

ErreurCloud ErreurCloud::depuisReponseBase(const QByteArray &corps, qint64 statut, const QString &langue)
{
    const auto json = lireCorps(corps);
    QString code;
    QString texteServeur;
    if (json && json->entrees()) {
        if (const auto c = json->valeur(QStringLiteral("code"))) {
            if (const auto t = c->texteBrut()) {
                code = *t;
            } else if (c->genre() == JSONValeur::Genre::Nombre) {
                const double x = std::trunc(c->nombreBrut());
                if (std::isfinite(x) && x >= -9.2233720368547758e18 && x < 9.2233720368547758e18)
                    code = QString::number(qint64(x));
            }
        }
        texteServeur = texteMembre(json, QStringLiteral("message")).value_or(QString());
    }
    QString message;
    if (code == QLatin1String("42501") || code == QLatin1String("P0001") || code == QLatin1String("22023"))
        message = texteServeur.isEmpty() ? messageGenerique() : texteServeur;
    else if (code == QLatin1String("57014"))
        message = Textes::tr("Le serveur a mis trop de temps à répondre. Nouvel essai en cours.");
    else if (code == QLatin1String("P0002"))
        message = texteServeur.isEmpty() ? Textes::tr("Compte introuvable. Contactez Korvalis.") : texteServeur;
    else
        message = messageGenerique();
    if (code.isEmpty())
        code = QStringLiteral("http_") + QString::number(statut);
    return {Genre::Base, statut, code, traduireSiAnglais(message, langue), json};
}

ErreurCloud ErreurCloud::depuisReponse(const QByteArray &corps, qint64 statut,
                                       const std::optional<QByteArray> &retryAfter, const QString &langue)
{
    const auto json = lireCorps(corps);
    QString code;
    QString texteServeur;
    if (json && json->entrees() && !json->entrees()->isEmpty()) {
        if (const auto e = json->valeur(QStringLiteral("error")); e && e->entrees()) {
            code = texteMembre(e, QStringLiteral("type")).value_or(QString());
            texteServeur = texteMembre(e, QStringLiteral("message")).value_or(QString());
        }
    }
    if (code.isEmpty())
        code = statut == 401 ? QStringLiteral("non_connecte") : QStringLiteral("http_") + QString::number(statut);
    JSONValeur details = json.value_or(JSONValeur(JSONValeur::Objet{}));
    if (retryAfter) {
        if (!details.entrees())
            details = JSONValeur(JSONValeur::Objet{});
        details.definirValeur(JSONValeur(QString::fromLatin1(*retryAfter)), QStringLiteral("retry_after"));
    }
    const QString message = traduireSiAnglais(messageErreurServeur(code, texteServeur, statut), langue);
    return {Genre::Fonction, statut, code, message, details};
}

ErreurCloud ErreurCloud::depuisReponseAuth(const QByteArray &corps, qint64 statut)
{
    const auto json = lireCorps(corps);
    QString code;
    QString texte;
    QString codeParDefaut;
    if (json && json->entrees()) {
        code = texteMembre(json, QStringLiteral("error_code")).value_or(QString());
        for (const char *cle : {"msg", "error_description", "message", "error"}) {
            if (const auto t = texteMembre(json, QString::fromLatin1(cle))) {
                texte = *t;
                break;
            }
        }
        codeParDefaut = texteMembre(json, QStringLiteral("error")).value_or(QString());
    }
    if (code.isEmpty())
        code = codeErreurAuth(texte, codeParDefaut);
    return {Genre::Auth, statut, code, messageErreurAuth(code, statut), json};
}

std::optional<QString> ErreurCloud::versionRequise() const
{
    if (code != QLatin1String("mise_a_jour_requise") || !details)
        return std::nullopt;
    for (const auto &source : {details->valeur(QStringLiteral("error")), std::optional<JSONValeur>(*details)}) {
        if (!source)
            continue;
        for (const char *cle : {"version_min", "version"}) {
            if (const auto v = source->valeur(QString::fromLatin1(cle))) {
                const QString t = v->texte().trimmed();
                if (!t.isEmpty())
                    return t;
            }
        }
    }
    return std::nullopt;
}

bool nommeUneMarque(const QString &texte)
{
    static const QRegularExpression motif(QStringLiteral(
        "\\b(Claude|Anthropic|Opus|Sonnet|Haiku|Soniox|Deepgram|OpenAI|ChatGPT|GPT|Gemini|Mistral|AssemblyAI)\\b"));
    return motif.match(texte).hasMatch();
}

QString messageErreurServeur(const QString &code, const QString &texteServeur, qint64 statut)
{
    const auto est = [&code](std::initializer_list<const char *> codes) {
        for (const char *c : codes)
            if (code == QLatin1String(c))
                return true;
        return false;
    };
    if (est({"non_connecte"}))
        return ErreurCloud::messageSessionExpiree();
    if (est({"mise_a_jour_requise"}))
        return Textes::tr("Mettez à jour Korvalis pour continuer.");
    if (est({"sans_organisation"}))
        return Textes::tr("Votre compte n'est rattaché à aucune équipe. Demandez une invitation à votre responsable.");
    if (est({"compte_introuvable"}))
        return Textes::tr("Compte introuvable. Contactez Korvalis.");
    if (est({"requete_invalide"}))
        return texteServeur.isEmpty() ? Textes::tr("La demande a été refusée. Réessayez.") : texteServeur;
    if (est({"requete_trop_longue"}))
        return Textes::tr("Cette demande est trop longue. Raccourcissez le texte ou l'extrait de l'appel.");
    if (est({"cle_serveur_absente"}))
        return Textes::tr("Zivel n'est pas encore disponible. Réessayez plus tard.");
    if (est({"cle_serveur_refusee"}))
        return Textes::tr("Zivel est indisponible pour le moment. Nous sommes prévenus.");
    if (est({"modele_indisponible"}))
        return Textes::tr("Ce modèle n'est pas disponible pour le moment. Réessayez dans un instant.");
    if (est({"api_indisponible", "api_error"}))
        return Textes::tr("Zivel ne répond pas. Réessayez dans un instant.");
    if (est({"erreur_interne", "erreur_base", "configuration", "methode_interdite"}))
        return ErreurCloud::messageGenerique();
    if (est({"rate_limit_error", "overloaded_error"}))
        return Textes::tr("Zivel est très demandé. Nouvel essai dans quelques secondes.");
    if (est({"invalid_request_error"}))
        return Textes::tr("La demande a été refusée. Réessayez, et prévenez Korvalis si cela continue.");
    if (est({"trop_de_sessions"}))
        return Textes::tr("Trop de transcriptions en même temps. Terminez un appel avant d'en lancer un autre.");
    if (est({"deepgram_indisponible", "soniox_indisponible"}))
        return Textes::tr("La transcription ne démarre pas. Réessayez dans un instant.");
    if (est({"moteur_invalide"}))
        return Textes::tr("Ce moteur de transcription n'est pas disponible. Réessayez dans un instant.");
    if (est({"session_introuvable"}))
        return Textes::tr("La session de transcription est introuvable.");
    if (!texteServeur.isEmpty() && !texteServeur.contains(QChar(0x2014)) && !nommeUneMarque(texteServeur))
        return texteServeur;
    if (statut == 429 || statut == 529)
        return Textes::tr("Zivel est très demandé. Nouvel essai dans quelques secondes.");
    return ErreurCloud::messageGenerique();
}

QString codeErreurAuth(const QString &texte, const QString &codeParDefaut)
{
    const QString t = texte.toLower();
    if (t.contains(QLatin1String("invalid login credentials")))
        return QStringLiteral("invalid_credentials");
    if (t.contains(QLatin1String("email not confirmed")))
        return QStringLiteral("email_not_confirmed");
    if (t.contains(QLatin1String("already registered")) || t.contains(QLatin1String("already exists")))
        return QStringLiteral("user_already_exists");
    if (t.contains(QLatin1String("refresh token")))
        return QStringLiteral("refresh_token_not_found");
    if (t.contains(QLatin1String("password should")) || t.contains(QLatin1String("weak")))
        return QStringLiteral("weak_password");
    if (t.contains(QLatin1String("rate limit")))
        return QStringLiteral("over_email_send_rate_limit");
    if (t.contains(QLatin1String("signups not allowed")))
        return QStringLiteral("signup_disabled");
    if (t.contains(QLatin1String("expired")))
        return QStringLiteral("otp_expired");
    if (t.contains(QLatin1String("invalid")) && codeParDefaut == QLatin1String("access_denied"))
        return QStringLiteral("otp_expired");
    return codeParDefaut.isEmpty() ? QStringLiteral("erreur_auth") : codeParDefaut;
}

QString messageErreurAuth(const QString &code, qint64 statut)
{
    const auto est = [&code](std::initializer_list<const char *> codes) {
        for (const char *c : codes)
            if (code == QLatin1String(c))
                return true;
        return false;
    };
    if (est({"invalid_credentials", "invalid_grant"}))
        return Textes::tr("Email ou mot de passe incorrect.");
    if (est({"email_not_confirmed"}))
        return Textes::tr("Confirmez d'abord votre email : ouvrez le lien reçu.");
    if (est({"user_already_exists", "email_exists"}))
        return Textes::tr("Un compte existe déjà avec cet email. Connectez-vous.");
    if (est({"weak_password"}))
        return Textes::tr("Mot de passe trop faible : 8 caractères au moins.");
    if (est({"email_address_invalid", "validation_failed", "email_address_not_authorized"}))
        return Textes::tr("Adresse email invalide.");
    if (est({"over_email_send_rate_limit", "over_request_rate_limit"}))
        return Textes::tr("Trop d'emails envoyés. Réessayez dans quelques minutes.");
    if (est({"signup_disabled"}))
        return Textes::tr("Les inscriptions sont fermées pour le moment.");
    if (est({"refresh_token_not_found", "session_not_found", "session_expired", "refresh_token_already_used",
             "bad_jwt"}))
        return ErreurCloud::messageSessionExpiree();
    if (est({"otp_expired", "flow_state_expired", "flow_state_not_found"}))
        return Textes::tr("Ce lien a expiré ou a déjà servi. Demandez-en un nouveau.");
    if (est({"bad_code_verifier", "pkce_absent"}))
        return Textes::tr("Email confirmé. Connectez-vous.");
    if (est({"same_password"}))
        return Textes::tr("Choisissez un mot de passe différent de l'ancien.");
    if (est({"user_not_found"}))
        return Textes::tr("Aucun compte avec cet email.");
    if (est({"mfa_verification_failed", "mfa_verification_rejected"}))
        return Textes::tr("Code incorrect. Vérifiez l'heure du Mac et du téléphone, puis tapez le code affiché maintenant.");
    if (est({"mfa_challenge_expired"}))
        return Textes::tr("Ce code a expiré. Tapez le code affiché maintenant.");
    if (est({"mfa_ip_address_mismatch"}))
        return Textes::tr("Votre connexion a changé pendant la vérification. Tapez le code à nouveau.");
    if (est({"mfa_factor_not_found"}))
        return Textes::tr("La double authentification n'est plus activée sur ce compte. Reconnectez-vous.");
    if (est({"mfa_totp_enroll_not_enabled", "mfa_totp_verify_not_enabled", "mfa_verify_not_enabled",
             "mfa_enroll_not_enabled"}))
        return Textes::tr("La double authentification n'est pas encore ouverte sur le serveur. Réessayez plus tard.");
    if (est({"too_many_enrolled_mfa_factors"}))
        return Textes::tr("Trop de méthodes de vérification sur ce compte. Contactez Korvalis.");
    if (est({"insufficient_aal"}))
        return Textes::tr("Tapez d'abord votre code de double authentification.");
    if (statut >= 1 && statut <= 499)
        return Textes::tr("La connexion a échoué. Réessayez dans un instant.");
    return ErreurCloud::messageGenerique();
}
