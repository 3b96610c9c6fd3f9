#pragma once

// The backend's side of the AI function for these tests, until the backend
// client carries it: a POST to "functions/v1/<name>" on the test server, the
// stream handed over as it arrives, a refused opening turned into the
// backend client's terms (code and message from the body, "retry-after"
// copied into the details). Reports are kept for the test to read.

#include "ai/CanalFonctionIA.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

class CanalHttpTest : public CanalFonctionIA
{
public:
    explicit CanalHttpTest(QUrl base) : m_base(std::move(base)) {}

    bool session = true;
    struct Rapport
    {
        QString source;
        QString message;
        JSONValeur details;
    };
    QList<Rapport> rapports;
    QList<int> delais;

    bool sessionPresente() const override { return session; }

    int ouvrirFlux(const QString &nom, const QByteArray &corps, int delaiMs, QObject *contexte,
                   Rappels rappels) override
    {
        QUrl url = m_base;
        url.setPath(QStringLiteral("/functions/v1/") + nom);
        QNetworkRequest requete(url);
        requete.setRawHeader("Content-Type", "application/json");
        requete.setRawHeader("Accept", "text/event-stream");
        requete.setRawHeader("Authorization", "Bearer jeton");
        delais << delaiMs;
        QNetworkReply *r = m_reseau.post(requete, corps);
        const int id = m_suivant++;
        m_reponses.insert(id, r);
        auto ouvert = std::make_shared<bool>(false);
        auto corpsErreur = std::make_shared<QByteArray>();
        const auto entetes = [r] {
            QHash<QByteArray, QByteArray> h;
            for (const auto &[nom, valeur] : r->rawHeaderPairs())
                h.insert(nom.toLower(), valeur);
            return h;
        };
        QObject::connect(r, &QNetworkReply::readyRead, contexte, [=] {
            const int statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (statut != 200) {
                *corpsErreur += r->readAll();
                return;
            }
            if (!*ouvert) {
                *ouvert = true;
                rappels.ouvert(entetes());
            }
            if (m_reponses.contains(id))
                rappels.octets(r->readAll());
        });
        QObject::connect(r, &QNetworkReply::finished, contexte, [=, this] {
            r->deleteLater();
            if (!m_reponses.remove(id))
                return;
            const int statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (statut == 200) {
                if (!*ouvert) {
                    *ouvert = true;
                    rappels.ouvert(entetes());
                }
                if (r->error() == QNetworkReply::NoError)
                    rappels.termine();
                else
                    rappels.coupe(r->error());
                return;
            }
            if (statut == 0) {
                const bool delai = r->error() == QNetworkReply::TimeoutError;
                rappels.echec({EchecFonction::Genre::Reseau, 0, delai ? QStringLiteral("url_-1001") : QStringLiteral("url_-1004"),
                               QStringLiteral("Connexion impossible."), std::nullopt});
                return;
            }
            *corpsErreur += r->readAll();
            const std::optional<JSONValeur> v = JSONValeur::depuisDonnees(*corpsErreur);
            EchecFonction e;
            e.statut = statut;
            e.code = v ? v->valeur(QStringLiteral("code")).value_or(JSONValeur()).texte() : QString();
            if (e.code.isEmpty())
                e.code = QStringLiteral("http_%1").arg(statut);
            e.message = v ? v->valeur(QStringLiteral("message")).value_or(JSONValeur()).texte() : QString();
            if (statut == 401)
                e.genre = EchecFonction::Genre::Session;
            JSONValeur details = v && v->valeur(QStringLiteral("details")) ? *v->valeur(QStringLiteral("details"))
                                                                         : JSONValeur(JSONValeur::Objet());
            if (r->hasRawHeader("retry-after"))
                details.definirValeur(JSONValeur(QString::fromUtf8(r->rawHeader("retry-after"))),
                                      QStringLiteral("retry_after"));
            e.details = details;
            rappels.echec(e);
        });
        return id;
    }

    void fermer(int id) override
    {
        if (QNetworkReply *r = m_reponses.take(id))
            r->abort();
    }

    void signaler(const QString &source, const QString &message, const JSONValeur &details) override
    {
        rapports.append({source, message, details});
    }

private:
    QUrl m_base;
    QNetworkAccessManager m_reseau;
    QHash<int, QPointer<QNetworkReply>> m_reponses;
    int m_suivant = 1;
};
