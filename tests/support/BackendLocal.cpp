#include "support/BackendLocal.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrlQuery>

namespace kvtest {

namespace {
QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
QByteArray refus(const char *message)
{
    return json({{"code", 401}, {"msg", QString::fromLatin1(message)}});
}
} // namespace

BackendLocal::BackendLocal(QObject *parent) : QObject(parent)
{
    serveur.definirGestionnaire([this](const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep) {
        if (avant && avant(r, rep))
            return;
        traiter(r, rep);
    });
}

QJsonObject BackendLocal::emettreJetons(const QString &compteId, int dureeSecondes, const QString &niveau)
{
    ++numero;
    const QByteArray charge = json({{"sub", compteId}, {"aal", niveau}, {"n", numero}})
                                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QString acces = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.%1.signatureXYZ").arg(QString::fromLatin1(charge));
    const QString rafraich = QStringLiteral("rafraich-%1-%2").arg(numero).arg(compteId);
    jetonsAcces.insert(acces, compteId);
    jetonsRafraich.insert(rafraich, compteId);
    return {{"access_token", acces},
            {"refresh_token", rafraich},
            {"token_type", "bearer"},
            {"expires_in", dureeSecondes},
            {"user", utilisateurJSON(compteId)}};
}

QJsonObject BackendLocal::utilisateurJSON(const QString &id) const
{
    const Compte c = comptes.value(id);
    QJsonArray fs;
    for (const QJsonObject &f : facteurs)
        fs.append(f);
    return {{"id", id},
            {"email", c.email},
            {"email_confirmed_at", "2026-01-01T10:00:00Z"},
            {"app_metadata", QJsonObject{{"provider", "email"}}},
            {"user_metadata", c.metadonnees},
            {"factors", fs}};
}

QStringList BackendLocal::journal() const
{
    QStringList l;
    for (const RequeteHttp &r : serveur.requetes())
        l.append(QString::fromLatin1(r.methode + ' ' + r.chemin));
    return l;
}

int BackendLocal::compter(const QByteArray &methode, const QByteArray &debutChemin) const
{
    int n = 0;
    for (const RequeteHttp &r : serveur.requetes())
        if (r.methode == methode && r.chemin.startsWith(debutChemin))
            ++n;
    return n;
}

void BackendLocal::traiter(const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep)
{
    const QByteArray chemin = r.chemin.split('?').value(0);
    const QUrlQuery requete(QString::fromLatin1(r.chemin.mid(chemin.size() + 1)));
    const QJsonObject corps = QJsonDocument::fromJson(r.corps).object();
    const QByteArray autorisation = r.entete("authorization");
    const QString jeton = QString::fromLatin1(autorisation.mid(7));
    const QString compte = jetonsAcces.value(jeton);

    if (chemin == "/auth/v1/token") {
        const QString type = requete.queryItemValue(QStringLiteral("grant_type"));
        if (type == QLatin1String("password")) {
            for (const Compte &c : std::as_const(comptes))
                if (c.email == corps.value("email").toString() && c.motDePasse == corps.value("password").toString())
                    return rep->repondre(200, json(emettreJetons(c.id)));
            return rep->repondre(400, json({{"error", "invalid_grant"},
                                            {"error_description", "Invalid login credentials"}}));
        }
        if (type == QLatin1String("refresh_token")) {
            const QString ancien = corps.value("refresh_token").toString();
            if (!jetonsRafraich.contains(ancien))
                return rep->repondre(400, json({{"error", "invalid_grant"},
                                                {"error_description", "Invalid Refresh Token: Refresh Token Not Found"}}));
            const QString id = jetonsRafraich.take(ancien);
            return rep->repondre(200, json(emettreJetons(id)));
        }
        if (type == QLatin1String("pkce")) {
            const QString code = corps.value("auth_code").toString();
            const QByteArray defi = QCryptographicHash::hash(corps.value("code_verifier").toString().toUtf8(),
                                                             QCryptographicHash::Sha256)
                                        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            if (!codes.contains(code) || codes.value(code).first.toLatin1() != defi)
                return rep->repondre(400, json({{"code", 400}, {"error_code", "flow_state_not_found"},
                                                {"msg", "invalid flow state, no valid flow state found"}}));
            return rep->repondre(200, json(emettreJetons(codes.take(code).second)));
        }
        return rep->repondre(400, json({{"error", "unsupported_grant_type"}}));
    }
    if (chemin == "/auth/v1/signup") {
        for (const Compte &c : std::as_const(comptes))
            if (c.email == corps.value("email").toString())
                return rep->repondre(200, json({{"id", c.id}, {"email", c.email}, {"identities", QJsonArray()}}));
        const QString id = QStringLiteral("nouveau-%1").arg(comptes.size() + 1);
        comptes.insert(id, {id, corps.value("email").toString(), corps.value("password").toString(),
                            corps.value("data").toObject()});
        return rep->repondre(200, json({{"id", id}, {"email", corps.value("email").toString()},
                                        {"identities", QJsonArray{QJsonObject{{"id", id}}}}}));
    }
    if (chemin == "/auth/v1/recover" || chemin == "/auth/v1/resend")
        return rep->repondre(200, "{}");
    if (chemin == "/auth/v1/logout") {
        jetonsAcces.remove(jeton);
        return rep->repondre(204, QByteArray());
    }
    // Everything below needs a live access token.
    if (compte.isEmpty())
        return rep->repondre(401, chemin.startsWith("/functions/") ? QByteArray()
                                                                     : refus("invalid JWT: token is expired"));
    if (chemin == "/auth/v1/user") {
        if (r.methode == "PUT")
            comptes[compte].motDePasse = corps.value("password").toString();
        return rep->repondre(200, json(utilisateurJSON(compte)));
    }
    if (chemin == "/auth/v1/factors" && r.methode == "POST") {
        const QString id = QStringLiteral("f%1").arg(facteurs.size() + 1);
        facteurs.append({{"id", id}, {"factor_type", "totp"}, {"status", "unverified"},
                         {"friendly_name", corps.value("friendly_name")}});
        return rep->repondre(200, json({{"id", id}, {"type", "totp"},
                                        {"totp", QJsonObject{{"secret", "JBSWY3DPEHPK3PXP"},
                                                             {"uri", "otpauth://totp/Korvalis:ana?secret=JBSWY3DPEHPK3PXP"}}}}));
    }
    if (chemin.startsWith("/auth/v1/factors/")) {
        const QList<QByteArray> parties = chemin.mid(17).split('/');
        const QString id = QString::fromLatin1(parties.value(0));
        qsizetype index = -1;
        for (qsizetype i = 0; i < facteurs.size(); ++i)
            if (facteurs[i].value("id").toString() == id)
                index = i;
        if (index < 0)
            return rep->repondre(404, json({{"code", 404}, {"error_code", "mfa_factor_not_found"}, {"msg", "Factor not found"}}));
        if (r.methode == "DELETE") {
            facteurs.removeAt(index);
            return rep->repondre(200, json({{"id", id}}));
        }
        if (parties.value(1) == "challenge")
            return rep->repondre(200, json({{"id", "defi-" + id}, {"type", "totp"}}));
        if (parties.value(1) == "verify") {
            if (corps.value("code").toString() != QLatin1String("123456") || corps.value("challenge_id").toString() != "defi-" + id)
                return rep->repondre(422, json({{"code", 422}, {"error_code", "mfa_verification_failed"},
                                                {"msg", "Invalid TOTP code entered"}}));
            facteurs[index].insert("status", "verified");
            return rep->repondre(200, json(emettreJetons(compte, 3600, QStringLiteral("aal2"))));
        }
    }
    if (chemin == "/rest/v1/rpc/synchroniser") {
        if (synchro.horsLigne)
            return rep->couper();
        const SynchroLocale::Incident incident = synchro.incidents.isEmpty() ? SynchroLocale::Incident()
                                                                             : synchro.incidents.takeFirst();
        if (incident.couper && !incident.apresTraitement)
            return rep->couper();
        if (incident.statut)
            return rep->repondre(incident.statut, json({{"code", incident.code}, {"message", "erreur " + incident.code}}));
        if (incident.brut)
            return rep->repondre(200, incident.corps);
        // Plain variables: a lambda cannot capture structured bindings everywhere we build.
        const auto reponse = synchro.traiter(compte, corps);
        const auto statut = reponse.first;
        const auto octets = reponse.second;
        if (incident.couper)
            return rep->couper();
        if (incident.delaiMs > 0)
            return QTimer::singleShot(incident.delaiMs, this, [rep, statut, octets] {
                if (rep->ouverte())
                    rep->repondre(statut, octets);
            });
        return rep->repondre(statut, octets);
    }
    if (chemin.startsWith("/rest/v1/rpc/")) {
        const QString nom = QString::fromLatin1(chemin.mid(13));
        if (procedure)
            if (const auto r = procedure(nom, compte, corps))
                return rep->repondre(r->first, r->second);
        return rep->repondre(200, reponsesRpc.value(nom, "null"));
    }
    if (chemin.startsWith("/rest/v1/")) {
        const QString table = QString::fromLatin1(chemin.mid(9));
        if (r.methode == "POST") {
            ecritures.append({table, r.corps});
            return rep->repondre(201, QByteArray());
        }
        return rep->repondre(200, tables.value(table, "[]"));
    }
    if (chemin.startsWith("/functions/v1/")) {
        const QString nom = QString::fromLatin1(chemin.mid(14));
        if (fonction)
            if (const auto r = fonction(nom, compte, corps))
                return rep->repondre(r->first, r->second);
        return rep->repondre(200, reponsesFonctions.value(nom, "{}"));
    }
    rep->repondre(404, "{}");
}

} // namespace kvtest
