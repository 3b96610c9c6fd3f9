#include "ai/EnvoiMessages.h"

#include "ai/LectureFlux.h"
#include "ai/LectureJSON.h"
#include "ai/MoteurIA.h"
#include "engine/OperationsAppel.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStringDecoder>

#include <cmath>

namespace {

bool estPassager(int statut)
{
    switch (statut) {
    case 408: case 409: case 429: case 500: case 502: case 503: case 504: case 529:
        return true;
    default:
        return false;
    }
}

std::optional<double> lireReessayerApres(const QByteArray &entete)
{
    QByteArray t = entete;
    while (!t.isEmpty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove(0, 1);
    while (!t.isEmpty() && (t.back() == ' ' || t.back() == '\t'))
        t.chop(1);
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double x = t.toDouble(&ok);
    // A negative or infinite delay means nothing usable: the default applies.
    if (!ok || !std::isfinite(x) || x < 0)
        return std::nullopt;
    return x;
}

QString messageDuCorps(const QByteArray &corps)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8(corps);
    if (utf8.hasError())
        texte.clear();
    const std::optional<JSONValeur> v = JSONValeur::depuisTexte(texte);
    if (v && v->genre() == JSONValeur::Genre::Objet) {
        const std::optional<JSONValeur> erreur = v->valeur(QStringLiteral("error"));
        if (erreur && erreur->genre() == JSONValeur::Genre::Objet)
            if (std::optional<QString> m = texteMembre(*erreur, QStringLiteral("message")))
                return *m;
        for (const char *cle : {"message", "erreur"})
            if (std::optional<QString> m = texteMembre(*v, QString::fromLatin1(cle)))
                return *m;
    }
    return texte;
}

} // namespace

EnvoiMessages::EnvoiMessages(Voisins voisins, QString tache, JSONValeur payload, QString modele,
                             std::optional<QUrl> relais, DiffuseurPartiel::Rappel partiel, Fin fin,
                             QObject *parent)
    : QObject(parent), m_v(std::move(voisins)), m_tache(std::move(tache)), m_payload(std::move(payload)),
      m_modele(std::move(modele)), m_relais(std::move(relais)), m_fin(std::move(fin)),
      m_diffuseur(new DiffuseurPartiel(*m_v.horloge, std::move(partiel), this))
{
}

EnvoiMessages::~EnvoiMessages()
{
    if (m_attente)
        m_v.horloge->annuler(m_attente);
    lacherReponse();
}

QUrl EnvoiMessages::urlMessagesAnthropic()
{
    static const QUrl url(QStringLiteral("https://api.anthropic.com/v1/messages"));
    return url;
}

int EnvoiMessages::delaiRequeteMs(const QString &tache)
{
    return tache == QLatin1String("framework_depuis_texte") ? 180000 : 60000;
}

void EnvoiMessages::demarrer()
{
    m_repli = !m_relais && moteurIA::appelerBooleen(*m_v.moteur, QStringLiteral("repliSupporte"), m_modele);
    m_maxEssais = estTacheLive(m_tache, m_v.tachesLive) ? 1 : 2;
    tenter();
}

void EnvoiMessages::annuler()
{
    if (m_fini)
        return;
    m_annule = true;
    m_fini = true;
    if (m_attente)
        m_v.horloge->annuler(std::exchange(m_attente, 0));
    m_diffuseur->fermer();
    lacherReponse();
}

QNetworkRequest EnvoiMessages::preparerRequete(QByteArray &corps)
{
    QNetworkRequest requete;
    if (m_relais) {
        const JSONValeur interieur = JSONValeur::objet({{QStringLiteral("tache"), m_tache},
                                                        {QStringLiteral("payload"), m_payload}});
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString contenu = utf8(interieur.donneesJSON());
        if (utf8.hasError())
            contenu = QStringLiteral("null");
        const JSONValeur message = JSONValeur::objet({{QStringLiteral("role"), QStringLiteral("user")},
                                                      {QStringLiteral("content"), contenu}});
        corps = JSONValeur::objet({{QStringLiteral("model"), m_modele},
                                   {QStringLiteral("max_tokens"), 16000},
                                   {QStringLiteral("stream"), true},
                                   {QStringLiteral("messages"), JSONValeur::tableau({message})}})
                    .donneesJSON();
        QUrl url = *m_relais;
        url.setPath(url.path() + QStringLiteral("/api/v1/messages"));
        requete.setUrl(url);
        // The user's key never goes to a relay: the relay holds its own.
    } else {
        JSONValeur body = moteur::requete(*m_v.moteur, m_tache, m_payload, m_modele, m_avecFormat).corps;
        body.definirValeur(JSONValeur(true), QStringLiteral("stream"));
        if (m_repli)
            body.definirValeur(JSONValeur(QStringLiteral("default")), QStringLiteral("fallbacks"));
        corps = body.donneesJSON();
        requete.setUrl(m_v.urlMessages);
        const QString cle = m_v.lireCle ? m_v.lireCle(QStringLiteral("anthropic")) : QString();
        if (!cle.isEmpty())
            requete.setRawHeader("x-api-key", cle.toUtf8());
        requete.setRawHeader("anthropic-version", "2023-06-01");
        const QString workspace = m_v.lireCle ? m_v.lireCle(QStringLiteral("anthropic-workspace")) : QString();
        if (!workspace.isEmpty())
            requete.setRawHeader("anthropic-workspace-id", workspace.toUtf8());
        if (m_repli)
            requete.setRawHeader("anthropic-beta", "server-side-fallback-2026-07-01");
    }
    requete.setRawHeader("content-type", "application/json");
    requete.setRawHeader("accept", "text/event-stream");
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    requete.setTransferTimeout(delaiRequeteMs(m_tache));
    return requete;
}

void EnvoiMessages::tenter()
{
    m_attente = 0;
    if (m_annule || m_fini)
        return;
    QByteArray corps;
    QNetworkRequest requete;
    try {
        requete = preparerRequete(corps);
    } catch (...) {
        echouer(std::current_exception());
        return;
    }
    m_diffuseur->reinitialiser();
    m_enFlux = m_enErreur = false;
    m_corpsErreur.clear();
    m_statut = 0;
    QNetworkReply *reponse = m_v.reseau->post(requete, corps);
    m_reponse = reponse;
    connect(reponse, &QNetworkReply::metaDataChanged, this, [this, reponse] {
        if (reponse == m_reponse)
            surEntetes();
    });
    connect(reponse, &QNetworkReply::readyRead, this, [this, reponse] {
        if (reponse == m_reponse)
            surOctets();
    });
    connect(reponse, &QNetworkReply::finished, this, [this, reponse] {
        reponse->deleteLater();
        if (reponse == m_reponse)
            surTermine();
    });
}

void EnvoiMessages::surEntetes()
{
    if (m_enFlux || m_enErreur)
        return;
    const QVariant statut = m_reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statut.isValid())
        return;
    m_statut = statut.toInt();
    // Any success status carries the stream, not only 200.
    if (m_statut >= 200 && m_statut <= 299) {
        m_enFlux = true;
        m_lecture = new LectureFlux(
            *m_v.horloge, DelaisFlux::pourTache(m_tache, m_v.tachesLive),
            [this](const QString &fragment) { m_diffuseur->ajouter(fragment); },
            [this](const FinLecture &fin) { surFinLecture(fin); }, this);
        m_lecture->demarrer();
    } else {
        m_enErreur = true;
    }
}

void EnvoiMessages::surOctets()
{
    surEntetes();
    if (m_enFlux) {
        const QByteArray morceau = m_reponse->readAll();
        if (m_lecture)
            m_lecture->recevoirOctets(morceau);
    } else if (m_enErreur) {
        m_corpsErreur += m_reponse->read(limiteCorpsErreur + 1 - m_corpsErreur.size());
        if (m_corpsErreur.size() > limiteCorpsErreur)
            terminerCorpsErreur(); // the rest of the body is not needed
    }
}

void EnvoiMessages::surTermine()
{
    if (!m_reponse)
        return;
    const QNetworkReply::NetworkError code = m_reponse->error();
    surEntetes();
    if (m_enFlux) {
        if (!m_lecture)
            return;
        if (m_reponse->bytesAvailable())
            m_lecture->recevoirOctets(m_reponse->readAll());
        if (!m_lecture || m_lecture->finie())
            return;
        if (code == QNetworkReply::NoError)
            m_lecture->terminer();
        else
            m_lecture->echouer(code == QNetworkReply::OperationCanceledError ? QNetworkReply::TimeoutError : code,
                               m_reponse->errorString());
        return;
    }
    if (m_enErreur) {
        if (m_reponse->bytesAvailable() && m_corpsErreur.size() <= limiteCorpsErreur)
            m_corpsErreur += m_reponse->read(limiteCorpsErreur + 1 - m_corpsErreur.size());
        terminerCorpsErreur();
        return;
    }
    // No status at all: the transport failed. Our own aborts never get here
    // (the reply is let go first), so a cancel here is the transfer time-out.
    const QNetworkReply::NetworkError effectif =
        code == QNetworkReply::OperationCanceledError ? QNetworkReply::TimeoutError : code;
    lacherReponse();
    if (effectif == QNetworkReply::NoError)
        echecHTTP({0, phrasesIA::reponseIllisibleHTTP(), std::nullopt, false});
    else
        echecReseau(effectif);
}

void EnvoiMessages::terminerCorpsErreur()
{
    const ErreurHTTP e{m_statut, messageDuCorps(m_corpsErreur.left(limiteCorpsErreur + 1)),
                       lireReessayerApres(m_reponse ? m_reponse->rawHeader("retry-after") : QByteArray()), false};
    lacherReponse();
    echecHTTP(e);
}

void EnvoiMessages::surFinLecture(const FinLecture &fin)
{
    if (m_lecture) {
        m_lecture->deleteLater();
        m_lecture = nullptr;
    }
    switch (fin.genre) {
    case FinLecture::Genre::Delai:
        lacherReponse();
        m_diffuseur->vider();
        echouer(std::make_exception_ptr(ErreurClaude(phrasesIA::tropLong())));
        return;
    case FinLecture::Genre::Echec:
        lacherReponse();
        echecReseau(fin.codeReseau);
        return;
    case FinLecture::Genre::Flux:
        break;
    }
    // The connection is not kept for anything after the stream.
    lacherReponse();
    const FluxSSE &flux = fin.flux;
    if (flux.erreur) {
        echecHTTP({statutPourType(flux.erreur->type), flux.erreur->message, std::nullopt, true});
        return;
    }
    if (m_annule)
        return;
    const std::optional<JSONValeur> json = JSONValeur::depuisReponseModele(flux.texte);
    const bool complet = flux.termine || flux.stopReason
        || (json && json->genre() == JSONValeur::Genre::Objet);
    if (!complet) {
        m_diffuseur->vider();
        echouer(std::make_exception_ptr(ErreurClaude(phrasesIA::coupee())));
        return;
    }
    lireResultat(flux);
}

void EnvoiMessages::lireResultat(const FluxSSE &flux)
{
    m_diffuseur->vider();
    if (flux.stopReason == QLatin1String("refusal"))
        return echouer(std::make_exception_ptr(ErreurClaude(phrasesIA::refus())));
    if (flux.stopReason == QLatin1String("max_tokens"))
        return echouer(std::make_exception_ptr(ErreurClaude(phrasesIA::longueurMax())));
    const std::optional<JSONValeur> json = JSONValeur::depuisReponseModele(flux.texte);
    if (!json || json->genre() != JSONValeur::Genre::Objet)
        return echouer(std::make_exception_ptr(ErreurClaude(phrasesIA::illisible())));
    reussir({*json, flux.usage});
}

void EnvoiMessages::echecHTTP(const ErreurHTTP &e)
{
    if (m_annule || m_fini)
        return;
    if (!e.pendantFlux) {
        if (e.statut == 400 && !m_relais && m_tentative <= 5) {
            if (m_repli && e.message.contains(QLatin1String("fallback"), Qt::CaseInsensitive)) {
                m_repli = false;
                ++m_tentative;
                return tenter();
            }
            if (m_avecFormat && moteurIA::appelerBooleen(*m_v.moteur, QStringLiteral("erreurDeFormat"), e.message)) {
                m_avecFormat = false;
                ++m_tentative;
                return tenter();
            }
        }
        if (estPassager(e.statut) && m_essaisReseau < m_maxEssais) {
            const double secondes = e.reessayerApres.value_or(0.6 * std::pow(2.0, m_essaisReseau));
            ++m_essaisReseau;
            ++m_tentative;
            return attendrePuisTenter(qint64(std::llround(std::min(secondes, 10.0) * 1000.0)));
        }
    }
    echouer(std::make_exception_ptr(ErreurClaude(messageHTTP(e.statut, e.message, m_relais.has_value()))));
}

void EnvoiMessages::echecReseau(QNetworkReply::NetworkError code)
{
    if (m_annule || m_fini)
        return;
    if (m_essaisReseau < m_maxEssais && estErreurReseauPassagere(code)) {
        const double secondes = 0.6 * std::pow(2.0, m_essaisReseau);
        ++m_essaisReseau;
        ++m_tentative;
        return attendrePuisTenter(qint64(std::llround(secondes * 1000.0)));
    }
    echouer(std::make_exception_ptr(ErreurClaude(messageReseau(code))));
}

void EnvoiMessages::attendrePuisTenter(qint64 ms)
{
    m_attente = m_v.horloge->programmer(ms, this, [this] { tenter(); });
}

void EnvoiMessages::lacherReponse()
{
    if (m_lecture) {
        m_lecture->annuler();
        m_lecture->deleteLater();
        m_lecture = nullptr;
    }
    if (QNetworkReply *r = m_reponse.data()) {
        m_reponse = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

void EnvoiMessages::reussir(ResultatEnvoi r)
{
    if (m_fini)
        return;
    m_fini = true;
    m_diffuseur->fermer();
    if (m_fin)
        m_fin(std::move(r), nullptr);
}

void EnvoiMessages::echouer(std::exception_ptr e)
{
    if (m_fini)
        return;
    m_fini = true;
    m_diffuseur->fermer();
    lacherReponse();
    if (m_fin)
        m_fin(std::nullopt, e);
}
