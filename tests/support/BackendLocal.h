#pragma once

// A hosted backend of our own for the tests of the backend client: the same
// HTTP protocol on 127.0.0.1 (auth/v1 tokens, users, sign-up, recovery and
// factors; rest/v1 tables and procedures; functions/v1, streamed or not),
// with access tokens it issues and refuses once stale. A test reaches in
// before the routes with `avant` to delay, cut, refuse or answer garbage.
// The sync procedure keeps its records in memory (`synchro`).

#include "support/ServeurHttpLocal.h"
#include "support/SynchroLocale.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace kvtest {

class BackendLocal : public QObject
{
    Q_OBJECT
public:
    struct Compte
    {
        QString id;
        QString email;
        QString motDePasse;
        QJsonObject metadonnees;
    };

    explicit BackendLocal(QObject *parent = nullptr);
    bool demarrer() { return serveur.demarrer(); }
    QString url() const { return serveur.url(QString()).toString(); }

    /// Adds an account that can sign in with its password.
    void ajouterCompte(const Compte &c) { comptes.insert(c.id, c); }
    /// A fresh token pair for an account, as a sign-in would give. The access
    /// token carries its assurance level ("aal1", or "aal2" once a second
    /// factor was verified) in a readable payload.
    QJsonObject emettreJetons(const QString &compteId, int dureeSecondes = 3600,
                              const QString &niveau = QStringLiteral("aal1"));
    /// A PKCE code waiting for the verifier whose S256 challenge is given.
    void attendreCode(const QString &code, const QString &challenge, const QString &compteId)
    {
        codes.insert(code, {challenge, compteId});
    }
    /// The request paths received (method and path, query included).
    QStringList journal() const;
    int compter(const QByteArray &methode, const QByteArray &debutChemin) const;

    /// Called first for each request; true when it answered (or will answer).
    std::function<bool(const RequeteHttp &, std::shared_ptr<ReponseHttp>)> avant;
    /// Answers a procedure for the signed-in account (before `reponsesRpc`):
    /// the status and body, or nothing to fall through.
    std::function<std::optional<QPair<int, QByteArray>>(const QString &nom, const QString &compteId,
                                                        const QJsonObject &corps)>
        procedure;
    /// The same for edge functions.
    std::function<std::optional<QPair<int, QByteArray>>(const QString &nom, const QString &compteId,
                                                        const QJsonObject &corps)>
        fonction;
    /// Answers of procedures and functions by name (the body sent back with 200).
    QHash<QString, QByteArray> reponsesRpc;
    QHash<QString, QByteArray> reponsesFonctions;
    /// Rows of tables, answered to GET.
    QHash<QString, QByteArray> tables;
    /// Rows written by POST to a table, in order.
    QList<QPair<QString, QByteArray>> ecritures;

    /// The procedure "synchroniser", held in memory.
    SynchroLocale synchro;

    ServeurHttpLocal serveur;
    QHash<QString, Compte> comptes;
    QHash<QString, QString> jetonsAcces;     ///< access token → account id
    QHash<QString, QString> jetonsRafraich;  ///< refresh token → account id
    QHash<QString, QPair<QString, QString>> codes; ///< code → (challenge, account id)
    QList<QJsonObject> facteurs;
    int numero = 0;

private:
    void traiter(const RequeteHttp &r, std::shared_ptr<ReponseHttp> rep);
    QJsonObject utilisateurJSON(const QString &id) const;
};

} // namespace kvtest
