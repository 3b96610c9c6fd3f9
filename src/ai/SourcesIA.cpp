#include "ai/SourcesIA.h"

#include "ai/LectureJSON.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

SourcesIA::SourcesIA(QNetworkAccessManager &reseau, Horloge &horloge, Voisins voisins, QObject *parent)
    : QObject(parent), m_reseau(reseau), m_horloge(horloge), m_voisins(std::move(voisins))
{
}

std::optional<QUrl> SourcesIA::adresseRelais(const QString &texte)
{
    QString t = texte.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (!t.toLower().startsWith(QLatin1String("http://")) && !t.toLower().startsWith(QLatin1String("https://")))
        t.prepend(QLatin1String("https://"));
    while (t.endsWith(u'/'))
        t.chop(1);
    if (t.toLower().endsWith(QLatin1String("/api")))
        t.chop(4);
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> SourcesIA::adresseRelais() const
{
    return adresseRelais(m_voisins.relais ? m_voisins.relais() : QString());
}

bool SourcesIA::cle(const QString &nom) const
{
    return m_voisins.lireCle && !m_voisins.lireCle(nom).isEmpty();
}

void SourcesIA::determinerSources(QObject *contexte, std::function<void(SourceIA, SourceIA)> rappel)
{
    if (m_voisins.estConnecte && m_voisins.estConnecte())
        return rappel(SourceIA::Cloud, SourceIA::Cloud);
    const bool anthropic = cle(QStringLiteral("anthropic"));
    const ServiceTranscription moteur = m_voisins.moteurTranscription ? m_voisins.moteurTranscription() : ServiceTranscription::Soniox;
    const bool cleMoteur = cle(texteServiceTranscription(moteur));
    if (anthropic && cleMoteur)
        return rappel(SourceIA::Cle, SourceIA::Cle);
    if (anthropic && moteur == ServiceTranscription::Soniox)
        return rappel(SourceIA::Cle, SourceIA::Demo); // the relay never carries Soniox
    const std::optional<QUrl> relais = adresseRelais();
    if (!relais)
        return rappel(anthropic ? SourceIA::Cle : SourceIA::Demo, cleMoteur ? SourceIA::Cle : SourceIA::Demo);
    sonderRelais(*relais, contexte, [anthropic, cleMoteur, moteur, rappel](EtatRelais etat) {
        const SourceIA ia = anthropic ? SourceIA::Cle : etat.claude ? SourceIA::Relais : SourceIA::Demo;
        const SourceIA stt = cleMoteur ? SourceIA::Cle
            : etat.deepgram && moteur == ServiceTranscription::Deepgram ? SourceIA::Relais
                                                            : SourceIA::Demo;
        rappel(ia, stt);
    });
}

void SourcesIA::determinerSourceIA(QObject *contexte, std::function<void(SourceIA)> rappel)
{
    if (m_voisins.estConnecte && m_voisins.estConnecte())
        return rappel(SourceIA::Cloud);
    if (cle(QStringLiteral("anthropic")))
        return rappel(SourceIA::Cle);
    const std::optional<QUrl> relais = adresseRelais();
    if (!relais)
        return rappel(SourceIA::Demo);
    sonderRelais(*relais, contexte, [rappel](EtatRelais etat) {
        rappel(etat.claude ? SourceIA::Relais : SourceIA::Demo);
    });
}

void SourcesIA::determinerSourceTranscription(bool soniox, QObject *contexte,
                                              std::function<void(SourceIA)> rappel)
{
    if (m_voisins.estConnecte && m_voisins.estConnecte())
        return rappel(SourceIA::Cloud);
    if (soniox)
        return rappel(cle(QStringLiteral("soniox")) ? SourceIA::Cle : SourceIA::Demo);
    if (cle(QStringLiteral("deepgram")))
        return rappel(SourceIA::Cle);
    const std::optional<QUrl> relais = adresseRelais();
    if (!relais)
        return rappel(SourceIA::Demo);
    sonderRelais(*relais, contexte, [rappel](EtatRelais etat) {
        rappel(etat.deepgram ? SourceIA::Relais : SourceIA::Demo);
    });
}

void SourcesIA::sonderRelais(const QUrl &base, QObject *contexte, std::function<void(EtatRelais)> rappel)
{
    if (m_dernier && m_dernier->adresse == base && m_horloge.maintenantMs() - m_dernier->date < dureeCacheMs)
        return rappel(m_dernier->etat);
    const Attendant attendant{contexte, contexte != nullptr, std::move(rappel)};
    if (m_enCours && m_enCours->adresse == base) {
        m_enCours->attendants->append(attendant);
        return;
    }
    // A probe of another address keeps running for its own callers; this
    // one becomes the probe in progress.
    auto attendants = std::make_shared<QList<Attendant>>(QList<Attendant>{attendant});
    m_enCours = SondeEnCours{base, attendants};
    lireEtatRelais(base, attendants);
}

void SourcesIA::lireEtatRelais(const QUrl &base, Attendants attendants)
{
    QUrl url = base;
    url.setPath(url.path() + QStringLiteral("/api/etat"));
    QNetworkRequest requete(url);
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reponse = m_reseau.get(requete);
    // The 3-second limit runs on the client's clock, like every other wait.
    const int limite = m_horloge.programmer(delaiSondeMs, reponse, [reponse] { reponse->abort(); });
    connect(reponse, &QNetworkReply::finished, this, [this, reponse, base, limite, attendants] {
        m_horloge.annuler(limite);
        reponse->deleteLater();
        EtatRelais etat;
        const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reponse->error() == QNetworkReply::NoError && statut >= 200 && statut <= 299) {
            const std::optional<JSONValeur> corps = JSONValeur::depuisDonnees(reponse->readAll());
            if (corps && corps->genre() == JSONValeur::Genre::Objet) {
                etat.claude = booleenMembre(*corps, QStringLiteral("claude")).value_or(false);
                etat.deepgram = booleenMembre(*corps, QStringLiteral("deepgram")).value_or(false);
            }
        }
        terminerSonde(base, attendants, etat);
    });
}

void SourcesIA::terminerSonde(const QUrl &base, const Attendants &attendants, EtatRelais etat)
{
    if (m_enCours && m_enCours->adresse == base)
        m_enCours.reset();
    m_dernier = DernierResultat{base, m_horloge.maintenantMs(), etat};
    for (const Attendant &a : std::as_const(*attendants))
        if (!a.avecContexte || a.contexte)
            a.rappel(etat);
}
