#include "audio/AccesTranscription.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

bool adresseAcceptable(const QUrl &url)
{
    if (url.scheme() == QLatin1String("wss") || url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("ws") && url.scheme() != QLatin1String("http"))
        return false;
    const QString hote = url.host();
    return hote == QLatin1String("localhost") || QHostAddress(hote).isLoopback();
}

void identifiantsDeepgram(const AccesTranscription &acces, QObject *contexte,
                          std::function<void(const Resultat<Identifiant> &)> fini)
{
    auto repondre = [contexte, fini](Resultat<Identifiant> r) {
        QMetaObject::invokeMethod(contexte, [fini, r] { fini(r); }, Qt::QueuedConnection);
    };
    switch (acces.source()) {
    case SourceCle::Cle:
        repondre(Identifiant{QStringLiteral("Token ") + acces.lireCle(QStringLiteral("deepgram")), SourceCle::Cle});
        return;
    case SourceCle::Demo:
        repondre(ErreurTranscription::indisponible());
        return;
    case SourceCle::Cloud:
        repondre(ErreurTranscription::avecTexte(
            QCoreApplication::translate("Transcription", "Connectez-vous pour lancer la transcription.")));
        return;
    case SourceCle::Relais:
        break;
    }
    QUrl base = acces.adresseRelais();
    if (base.isEmpty() || !base.isValid() || !acces.reseau) {
        repondre(ErreurTranscription::indisponible());
        return;
    }
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    QNetworkRequest requete(base.resolved(QUrl(QStringLiteral("api/deepgram/token"))));
    requete.setTransferTimeout(10000);
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reponse = acces.reseau->post(requete, QByteArray());
    QObject::connect(reponse, &QNetworkReply::finished, contexte, [reponse, fini] {
        reponse->deleteLater();
        const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reponse->error() != QNetworkReply::NoError && statut == 0) {
            fini(ErreurTranscription::avecTexte(QCoreApplication::translate(
                "Transcription", "Le serveur de transcription ne répond pas. Vérifiez votre connexion internet.")));
            return;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(reponse->readAll());
        const QJsonObject o = doc.object();
        const QJsonValue jeton = o.value(QLatin1String("access_token"));
        if (statut >= 200 && statut <= 299 && doc.isObject() && jeton.isString() && !jeton.toString().isEmpty()) {
            fini(Identifiant{QStringLiteral("Bearer ") + jeton.toString(), SourceCle::Relais});
            return;
        }
        const QJsonValue erreur = o.value(QLatin1String("erreur"));
        if (doc.isObject() && erreur.isString() && !erreur.toString().isEmpty())
            fini(ErreurTranscription::avecTexte(erreur.toString()));
        else
            fini(ErreurTranscription::avecTexte(QCoreApplication::translate(
                "Transcription", "Impossible d'ouvrir la transcription. Réessayez dans un instant.")));
    });
}
