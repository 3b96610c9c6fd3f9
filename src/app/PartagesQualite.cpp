// The backend's report queue among the shared instances, and what the call's
// speech-to-text engine reads to get its credential: the account's session
// and backend client, the stored keys, the relay, the service address.

#include "app/Partages.h"

#include "ai/SourcesIA.h"
#include "app/AudioAppelReel.h"
#include "cloud/ClientSupabase.h"
#include "cloud/Qualite.h"
#include "cloud/compte/Compte.h"
#include "ground/Preferences.h"
#include "store/workspaces/Espaces.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>

Qualite &Partages::qualite()
{
    if (!m_qualite) {
        Qualite::Voisins v;
        // Only the signed-in account's session ever sends a row.
        v.client = [this]() -> ClientSupabase * {
            return m_compte && m_compte->aUneSession() ? m_compte->client() : nullptr;
        };
        v.dossier = [this] { return QDir(espaces().dossierActif()).filePath(QStringLiteral("cloud")); };
        v.horloge = [] { return QDateTime::currentDateTimeUtc(); };
        m_qualite = std::make_unique<Qualite>(std::move(v));
    }
    return *m_qualite;
}

QString Partages::lireCle(const QString &)
{
    // No service key can be stored on this system yet: the transcription and
    // the AI go through the account, the relay or the demo.
    return QString();
}

namespace {

QJsonValue versQJson(const JSONValeur &v)
{
    // Wrapped in an array, so that a bare string or number reads back too.
    const QJsonDocument d = QJsonDocument::fromJson("[" + v.donneesJSON() + "]");
    return d.array().isEmpty() ? QJsonValue() : d.array().first();
}

ReponseFonctionCloud versReponse(const Resultat<JSONValeur> &r)
{
    ReponseFonctionCloud rep;
    if (r.ok()) {
        rep.valeur = versQJson(r.valeur());
        return rep;
    }
    const ErreurCloud *e = r.erreur();
    if (!e) {
        rep.genre = ReponseFonctionCloud::Genre::Annulation;
        return rep;
    }
    switch (e->genre) {
    case ErreurCloud::Genre::Reseau:
        rep.genre = ReponseFonctionCloud::Genre::Reseau;
        break;
    case ErreurCloud::Genre::Fonction:
        rep.genre = ReponseFonctionCloud::Genre::Fonction;
        break;
    case ErreurCloud::Genre::Annule:
        rep.genre = ReponseFonctionCloud::Genre::Annulation;
        break;
    default:
        rep.genre = ReponseFonctionCloud::Genre::Autre;
        break;
    }
    rep.statut = int(e->statut);
    rep.code = e->code;
    rep.message = e->message;
    return rep;
}

JSONValeur::Objet versObjet(const QJsonObject &o)
{
    const auto d = JSONValeur::depuisDonnees(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return d && d->entrees() ? *d->entrees() : JSONValeur::Objet();
}

} // namespace

std::unique_ptr<AudioAppel> Partages::creerAudioAppel()
{
    SourcesIA &sources = sourcesIA();
    VoisinsTranscription v;
    v.parCompte = [this] { return m_compte && m_compte->estConnecte() && m_compte->aUneSession() && m_compte->client(); };
    v.appelerFonction = [this](const QString &nom, const QJsonObject &corps, int delaiMs,
                               std::function<void(const ReponseFonctionCloud &)> fini) {
        ClientSupabase *client = m_compte && m_compte->aUneSession() ? m_compte->client() : nullptr;
        if (!client) {
            ReponseFonctionCloud r;
            r.genre = ReponseFonctionCloud::Genre::Fonction;
            r.statut = 401;
            r.code = QStringLiteral("session");
            r.message = ErreurCloud::messageSessionExpiree();
            fini(r);
            return;
        }
        const auto valeur = JSONValeur::depuisDonnees(QJsonDocument(corps).toJson(QJsonDocument::Compact));
        client->appelerFonction(nom, valeur.value_or(JSONValeur()), delaiMs / 1000.0,
                                [fini](Resultat<JSONValeur> r) { fini(versReponse(r)); });
    };
    v.lireCle = &Partages::lireCle;
    v.adresseRelais = [&sources] { return sources.adresseRelais().value_or(QUrl()); };
    v.reseau = m_sessionIA.get();
    // "KVDeepgramURL" points the live service elsewhere (a private gateway);
    // the engine takes it only encrypted or on this machine.
    v.adresseService = [this] {
        return QUrl(preferences().texte(QStringLiteral("KVDeepgramURL")).value_or(QString()), QUrl::StrictMode);
    };
    v.signaler = [this](const QString &source, const QString &message, const QJsonObject &details) {
        qualite().signaler(source, message, versObjet(details));
    };
    return AudioAppelReel::systeme(
        [this] { return QDir(espaces().dossierActif()).filePath(QStringLiteral("Enregistrements")); }, std::move(v));
}
