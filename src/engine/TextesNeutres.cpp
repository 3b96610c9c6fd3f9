#include "engine/TextesNeutres.h"

#include "ground/JSONValeur.h"

#include <QCoreApplication>

namespace {

// One translation context for every label of this file.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(TextesNeutres)
};

QString indisponibleIA()
{
    return Textes::tr("Zivel est indisponible pour le moment. Réessayez dans quelques instants.");
}

QString transcriptionIndisponible()
{
    return Textes::tr("La transcription est indisponible pour le moment. Réessayez dans quelques instants.");
}

// The service's own explanation of a refused request, when it gives one.
QString detailCorps(const QByteArray &corps)
{
    const std::optional<JSONValeur> v = JSONValeur::depuisDonnees(corps);
    if (!v)
        return QString();
    const JSONValeur erreur = v->valeur(QStringLiteral("error")).value_or(JSONValeur());
    return neutraliserMarques(erreur.valeur(QStringLiteral("message")).value_or(JSONValeur()).texte().trimmed());
}

// Word boundaries follow Unicode: an accented letter next to a name is a
// letter, so "éClaude" is no vendor name.
constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;

} // namespace

const QRegularExpression &motifFournisseurs()
{
    static const QRegularExpression motif(QStringLiteral(
        R"(\b(Claude|Anthropic|Opus|Sonnet|Haiku|Soniox|Deepgram|OpenAI|ChatGPT|GPT|Gemini|Mistral|AssemblyAI)\b)"),
        unicode);
    return motif;
}

QString neutraliserMarques(QString texte)
{
    static const QRegularExpression vendeurIA(QStringLiteral(
        R"(\b(?:Claude|Anthropic)(?:\s+(?:Haiku|Sonnet|Opus))?(?:\s+\d+(?:\.\d+)?)?)"), unicode);
    static const QRegularExpression familleIA(
        QStringLiteral(R"(\b(?:Haiku|Sonnet|Opus)(?:\s+\d+(?:\.\d+)?)?)"), unicode);
    static const QRegularExpression transcription(
        QStringLiteral(R"(\b(?:Deepgram|Soniox)(?:\s+Nova-\d+)?)"), unicode);
    texte.replace(vendeurIA, QStringLiteral("Zivel"));
    texte.replace(familleIA, QStringLiteral("Zivel"));
    texte.replace(transcription, QStringLiteral("transcription"));
    return texte;
}

QString nommerModele(const QString &modele)
{
    const QString m = modele.toLower();
    if (m.contains(QLatin1String("opus")))
        return Textes::tr("Analyse avancée");
    if (m.contains(QLatin1String("haiku")))
        return Textes::tr("Analyse rapide");
    return Textes::tr("Analyse");
}

QString messageErreurIA(int statut, const QByteArray &corps, bool viaServeur)
{
    switch (statut) {
    case 400: {
        const QString detail = detailCorps(corps);
        const QString base = Textes::tr("La demande envoyée à Zivel a été refusée.");
        return detail.isEmpty() ? base : base + QLatin1Char(' ') + detail;
    }
    case 401:
        return viaServeur ? Textes::tr("Votre session a expiré : reconnectez-vous pour utiliser Zivel.")
                          : Textes::tr("Votre clé d'API est refusée : vérifiez-la dans les réglages.");
    case 403:
        return viaServeur ? Textes::tr("Votre compte n'a pas accès à Zivel pour le moment.")
                          : Textes::tr("Votre clé d'API n'a pas accès à ce niveau d'analyse.");
    case 404:
        return Textes::tr("Ce niveau d'analyse n'est pas disponible. Choisissez-en un autre dans les réglages.");
    case 408:
        return Textes::tr("Zivel a mis trop de temps à répondre. Réessayez.");
    case 412:
        return Textes::tr("La demande a été refusée : mettez Korvalis à jour.");
    case 413:
        return Textes::tr("La demande est trop longue pour Zivel : raccourcissez le texte.");
    case 429:
        return viaServeur ? Textes::tr("Trop de demandes en même temps : réessayez dans une minute.")
                          : Textes::tr("La limite de votre clé d'API est atteinte : réessayez dans une minute.");
    case 529:
        return Textes::tr("Zivel est très sollicité en ce moment. Réessayez dans quelques instants.");
    default:
        if (statut >= 500)
            return indisponibleIA();
        return Textes::tr("Zivel a rencontré une erreur (code %1).").arg(statut);
    }
}

QString messageErreurServeur(const QString &code, const QString &texteServeur, int statut)
{
    if (code == QLatin1String("api_indisponible") || code == QLatin1String("api_error"))
        return indisponibleIA();
    if (code == QLatin1String("overloaded_error"))
        return Textes::tr("Zivel est très sollicité en ce moment. Réessayez dans quelques instants.");
    if (code == QLatin1String("rate_limit_error"))
        return Textes::tr("Trop de demandes en même temps : réessayez dans une minute.");
    if (code == QLatin1String("invalid_request_error"))
        return Textes::tr("La demande envoyée à Zivel a été refusée.");
    if (code == QLatin1String("cle_serveur_absente"))
        return Textes::tr("L'analyse n'est pas encore configurée sur le serveur. Contactez le support.");
    if (code == QLatin1String("cle_serveur_refusee"))
        return Textes::tr("Le serveur n'a pas pu accéder à l'analyse. Contactez le support.");
    if (code == QLatin1String("deepgram_indisponible") || code == QLatin1String("soniox_indisponible"))
        return transcriptionIndisponible();
    // An unknown code: the server's own sentence, never a vendor's name.
    const QString texte = neutraliserMarques(texteServeur.trimmed());
    if (!texte.isEmpty() && !motifFournisseurs().match(texte).hasMatch() && code != QLatin1String("inconnu"))
        return texte;
    return Textes::tr("Le serveur a rencontré une erreur (code %1). Réessayez dans quelques instants.").arg(statut);
}

QString messageErreurTranscription(int statut, SourceIA source)
{
    const bool cle = source == SourceIA::Cle;
    switch (statut) {
    case 400:
        return Textes::tr("La transcription a refusé l'audio envoyé.");
    case 401:
        return cle ? Textes::tr("La transcription refuse votre clé : vérifiez-la dans les réglages.")
                   : Textes::tr("La transcription n'est pas autorisée : reconnectez-vous.");
    case 402:
        return cle ? Textes::tr("La transcription est bloquée : le crédit de votre clé est épuisé.")
                   : Textes::tr("La transcription est bloquée : le crédit du compte est épuisé.");
    case 403:
        return cle ? Textes::tr("La transcription refuse cette clé pour ce service.")
                   : Textes::tr("La transcription n'est pas autorisée pour ce compte.");
    case 429:
        return Textes::tr("La transcription reçoit trop de demandes : réessayez dans un instant.");
    default:
        if (statut >= 500)
            return transcriptionIndisponible();
        return Textes::tr("La transcription a rencontré une erreur (code %1).").arg(statut);
    }
}

ErreurTranscription::ErreurTranscription(Cas cas, const QString &message)
    : m_cas(cas), m_message(message)
{
    m_what = description().toUtf8();
}

QString ErreurTranscription::description() const
{
    if (m_cas == Cas::Indisponible)
        return transcriptionIndisponible();
    return neutraliserMarques(m_message);
}
