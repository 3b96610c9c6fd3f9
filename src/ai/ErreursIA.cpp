#include "ai/ErreursIA.h"

#include "ai/EcritureJSON.h"
#include "engine/ErreurMoteur.h"
#include "engine/TextesNeutres.h"

#include <QCoreApplication>

namespace {
// One translation context for every label of this file.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ErreursIA)
};
} // namespace

namespace phrasesIA {
QString tacheManquante() { return Textes::tr("Tâche manquante."); }
QString coupee() { return Textes::tr("La réponse a été coupée. Réessayez."); }
QString tropLong() { return Textes::tr("Zivel met trop de temps à répondre. Réessayez dans un instant."); }
QString refus() { return Textes::tr("Zivel ne peut pas répondre à cette demande. Reformulez-la et réessayez."); }
QString longueurMax()
{
    return Textes::tr("La réponse a dépassé la longueur maximale. Réessayez, ou raccourcissez la demande.");
}
QString illisible() { return Textes::tr("Réponse illisible. Relancez la demande."); }
QString demoSansReponse() { return Textes::tr("La démo n'a pas de réponse pour cette demande."); }
QString reponseIllisibleHTTP() { return Textes::tr("Réponse illisible."); }
} // namespace phrasesIA

int statutPourType(const QString &type)
{
    static const QHash<QString, int> table = {
        {QStringLiteral("overloaded_error"), 529},  {QStringLiteral("rate_limit_error"), 429},
        {QStringLiteral("api_error"), 500},         {QStringLiteral("request_too_large"), 413},
        {QStringLiteral("not_found_error"), 404},   {QStringLiteral("permission_error"), 403},
        {QStringLiteral("authentication_error"), 401}};
    return table.value(type, 400);
}

bool estErreurWorkspace(const QString &message)
{
    const QString m = message.toLower();
    return m.contains(QLatin1String("not scoped to a workspace"))
        || (m.contains(QLatin1String("workspace")) && m.contains(QLatin1String("anthropic-workspace-id")));
}

QString messageHTTP(int statut, const QString &message, bool viaRelais)
{
    if (!viaRelais && estErreurWorkspace(message)) {
        // Worded once and kept, as the process's language never changes.
        static const QString phrase = Textes::tr("Cette clé Anthropic n'est liée à aucun workspace. Indiquez l'ID "
                                         "du workspace dans Réglages, Connexions, sous votre clé.");
        return phrase;
    }
    switch (statut) {
    case 401:
        return viaRelais ? Textes::tr("La clé du serveur est refusée.")
                         : Textes::tr("Votre clé est refusée. Vérifiez-la dans Réglages.");
    case 403:
        return viaRelais ? Textes::tr("Le serveur refuse cette demande.")
                         : Textes::tr("Cette clé n'a pas accès à ce modèle. Choisissez-en un autre dans Réglages.");
    case 404:
        return viaRelais
            ? Textes::tr("Le relais ne répond pas ici. Ajoutez votre clé dans Réglages pour travailler en local.")
            : Textes::tr("Ce modèle est introuvable. Choisissez-en un autre dans Réglages.");
    case 412:
        return Textes::tr("Zivel n'est pas encore disponible sur le serveur. Ajoutez votre clé dans Réglages, ou "
                  "réessayez plus tard.");
    case 413:
        return Textes::tr("La demande est trop longue. Raccourcissez-la et réessayez.");
    case 429:
        return Textes::tr("Trop de demandes en même temps. Réessayez dans une minute.");
    default:
        break;
    }
    if (statut >= 500 && statut <= 599)
        return Textes::tr("Zivel est très demandé. Réessayez dans un instant.");
    const QString propre = retirerBlancs(message);
    if (!propre.isEmpty() && !motifFournisseurs().match(propre).hasMatch())
        return propre;
    return Textes::tr("La demande a échoué. Réessayez dans un instant.");
}

QString messageReseau(QNetworkReply::NetworkError code)
{
    if (code == QNetworkReply::TimeoutError)
        return phrasesIA::tropLong();
    return Textes::tr("Connexion impossible. Vérifiez votre accès à internet.");
}

bool estErreurReseauPassagere(QNetworkReply::NetworkError code)
{
    switch (code) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return true;
    default:
        return false;
    }
}

QString texteErreurIA(std::exception_ptr erreur, const QString &repli)
{
    if (!erreur)
        return repli;
    try {
        std::rethrow_exception(erreur);
    } catch (const ErreurIA &e) {
        if (!e.description().isEmpty())
            return e.description();
        const QString plate = QString::fromUtf8(e.what());
        return plate.isEmpty() ? repli : plate;
    } catch (const ErreurMoteur &e) {
        if (!e.description().isEmpty())
            return e.description();
        const QString plate = QString::fromUtf8(e.what());
        return plate.isEmpty() ? repli : plate;
    } catch (const std::exception &e) {
        const QString plate = QString::fromUtf8(e.what());
        return plate.isEmpty() ? repli : plate;
    } catch (...) {
        return repli;
    }
}
