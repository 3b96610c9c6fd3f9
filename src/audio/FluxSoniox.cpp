#include "audio/FluxSoniox.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QTimer>
#include <QStringDecoder>
#include <QWebSocket>

#include <cmath>

Q_LOGGING_CATEGORY(lcSoniox, "io.korvalis.soniox")

QString messageConfigurationSoniox(const QString &langue, bool diarisation)
{
    QJsonArray indices;
    if (langue == QLatin1String("en"))
        indices = {QStringLiteral("en")};
    else if (langue == QLatin1String("multi"))
        indices = {QStringLiteral("fr"), QStringLiteral("en")};
    else
        indices = {QStringLiteral("fr")};
    // QJsonObject keeps its keys in ascending order, as the service expects.
    const QJsonObject o{
        {QStringLiteral("model"), QStringLiteral("stt-rt-v5")},
        {QStringLiteral("audio_format"), QStringLiteral("pcm_s16le")},
        {QStringLiteral("sample_rate"), 16000},
        {QStringLiteral("num_channels"), 1},
        {QStringLiteral("language_hints"), indices},
        {QStringLiteral("enable_speaker_diarization"), diarisation},
        {QStringLiteral("enable_endpoint_detection"), true},
        {QStringLiteral("max_endpoint_delay_ms"), 1000},
    };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

FluxSoniox::FluxSoniox(RoleFluxSoniox role, QString langue, bool diarisation, FournisseurCleSoniox fournisseur,
                       QObject *parent)
    : QObject(parent), m_langue(std::move(langue)), m_diarisation(diarisation), m_fournisseur(std::move(fournisseur))
{
    m_analyseur.role = role;
    m_dernierEnvoi.start();
}

FluxSoniox::~FluxSoniox()
{
    if (m_tache) {
        m_tache->disconnect(this);
        m_tache->abort();
        delete m_tache;
    }
}

void FluxSoniox::notifier(const QString &etat)
{
    // "ferme" once per run: a close asked during the opening also ends the
    // opening, and both paths end here.
    if (etat == EtatMoteur::ferme && std::exchange(m_fermeAnnonce, true))
        return;
    if (!m_rappelEtat)
        return;
    QMetaObject::invokeMethod(this, [r = m_rappelEtat, etat] { r(etat); }, Qt::QueuedConnection);
}

void FluxSoniox::demarrer(MoteurTranscription::RappelSegment surSegment, MoteurTranscription::RappelEtat surEtat,
                          MoteurTranscription::RappelDemarrage fini)
{
    m_rappelSegment = std::move(surSegment);
    m_rappelEtat = std::move(surEtat);
    m_ferme = false;
    m_fermeAnnonce = false;
    m_essais = 0;
    m_octetsLivres = 0;
    m_decalageMs = 0;
    notifier(EtatMoteur::connexion);
    connecter([this, fini](const std::optional<ErreurTranscription> &e) {
        if (e) {
            m_ferme = true;
            liberer();
            notifier(EtatMoteur::ferme);
        }
        if (fini)
            QMetaObject::invokeMethod(this, [fini, e] { fini(e); }, Qt::QueuedConnection);
    });
}

void FluxSoniox::connecter(RappelOuverture fini)
{
    QPointer<FluxSoniox> moi(this);
    m_fournisseur([moi, fini](const Resultat<CleSoniox> &r) {
        if (!moi)
            return;
        if (auto *e = std::get_if<ErreurTranscription>(&r)) {
            fini(*e);
            return;
        }
        moi->ouvrir(std::get<CleSoniox>(r), fini);
    });
}

void FluxSoniox::ouvrir(const CleSoniox &cle, RappelOuverture fini)
{
    if (m_ferme) {
        fini(ErreurTranscription::annulation());
        return;
    }
    if (!adresseAcceptable(cle.url)) {
        fini(ErreurTranscription::avecTexte(TexteTranscription::neDemarrePas()));
        return;
    }
    QNetworkRequest requete(cle.url);
    requete.setRawHeader("Authorization", QByteArray("Bearer ") + cle.cle.toUtf8());
    auto *tache = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_tache = tache;
    m_ouverte = false;
    m_mode = cle.mode;
    m_derniereErreur.reset();
    m_ouverture = std::move(fini);
    connect(tache, &QWebSocket::connected, this, [this, tache] { surOuverture(tache); });
    connect(tache, &QWebSocket::textMessageReceived, this,
            [this, tache](const QString &t) { traiterMessage(tache, t.toUtf8()); });
    connect(tache, &QWebSocket::binaryMessageReceived, this, [this, tache](const QByteArray &b) {
        QStringDecoder dec(QStringDecoder::Utf8);
        const QString t = dec(b);
        if (!dec.hasError())
            traiterMessage(tache, t.toUtf8());
    });
    connect(tache, &QWebSocket::disconnected, this, [this, tache] { finConnexion(tache, std::nullopt); });
    connect(tache, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, tache](QAbstractSocket::SocketError e) { finConnexion(tache, e); });
    connect(tache, &QWebSocket::bytesWritten, this, [this, tache] {
        if (tache == m_tache && m_ouverte && !m_attente.isEmpty())
            viderAttente();
    });
    delete m_minuteurOuverture;
    m_minuteurOuverture = new QTimer(this);
    m_minuteurOuverture->setSingleShot(true);
    connect(m_minuteurOuverture, &QTimer::timeout, this,
            [this, tache] { echecOuverture(tache, TexteTranscription::neRepondPas()); });
    m_minuteurOuverture->start(m_delais.ouvertureMs);
    tache->open(requete);
}

void FluxSoniox::surOuverture(QWebSocket *tache)
{
    if (tache != m_tache)
        return;
    m_decalageMs = qint64(std::round(double(m_octetsLivres) / 32.0));
    tache->sendTextMessage(messageConfigurationSoniox(m_langue, m_diarisation));
    m_ouverte = true;
    viderAttente();
    delete m_keepAlive;
    m_keepAlive = new QTimer(this);
    connect(m_keepAlive, &QTimer::timeout, this, &FluxSoniox::envoyerKeepAlive);
    m_keepAlive->start(m_delais.keepAliveMs);
    delete m_confirmation;
    m_confirmation = new QTimer(this);
    m_confirmation->setSingleShot(true);
    connect(m_confirmation, &QTimer::timeout, this, [this, tache] { confirmerOuverture(tache); });
    m_confirmation->start(m_delais.confirmationMs);
}

void FluxSoniox::confirmerOuverture(QWebSocket *tache)
{
    if (tache != m_tache || !m_ouverte || !m_ouverture)
        return;
    delete m_minuteurOuverture;
    m_minuteurOuverture = nullptr;
    notifier(EtatMoteur::ouvert);
    std::exchange(m_ouverture, nullptr)(std::nullopt);
}

void FluxSoniox::echecOuverture(QWebSocket *tache, const QString &message)
{
    if (tache != m_tache || !m_ouverture)
        return;
    auto o = std::exchange(m_ouverture, nullptr);
    m_tache = nullptr;
    m_ouverte = false;
    delete m_keepAlive;
    m_keepAlive = nullptr;
    delete m_confirmation;
    m_confirmation = nullptr;
    delete m_minuteurOuverture;
    m_minuteurOuverture = nullptr;
    tache->disconnect(this);
    tache->abort();
    tache->deleteLater();
    o(ErreurTranscription::avecTexte(message));
}

QString FluxSoniox::messageEchec(QWebSocket *tache, std::optional<QAbstractSocket::SocketError> erreur) const
{
    if (m_derniereErreur)
        return messageErreurSoniox(m_derniereErreur->code, m_mode);
    const int statut = statutPoigneeDeMain(tache->errorString());
    if (statut == 0 && (!erreur || erreurDeReseau(*erreur)))
        return TexteTranscription::sansReseau();
    return TexteTranscription::neDemarrePas();
}

void FluxSoniox::envoyer(const QByteArray &morceau)
{
    if (morceau.isEmpty())
        return;
    QMetaObject::invokeMethod(this, [this, morceau] { envoyerAudio(morceau); }, Qt::QueuedConnection);
}

void FluxSoniox::envoyerAudio(const QByteArray &morceau)
{
    if (m_ferme)
        return;
    if (m_tache && m_ouverte && m_attente.isEmpty() && m_tache->bytesToWrite() < 160000) {
        m_tache->sendBinaryMessage(morceau);
        m_octetsLivres += morceau.size();
        m_dernierEnvoi.restart();
        return;
    }
    m_attente.append(morceau);
    m_octetsEnAttente += morceau.size();
    while (m_octetsEnAttente > 160000 && !m_attente.isEmpty()) {
        const QByteArray vieux = m_attente.takeFirst();
        m_octetsEnAttente -= vieux.size();
        m_octetsLivres += vieux.size();
        m_octetsPerdus += vieux.size();
    }
}

void FluxSoniox::viderAttente()
{
    bool envoye = false;
    while (m_tache && m_ouverte && !m_attente.isEmpty() && m_tache->bytesToWrite() < 160000) {
        const QByteArray m = m_attente.takeFirst();
        m_octetsEnAttente -= m.size();
        m_tache->sendBinaryMessage(m);
        m_octetsLivres += m.size();
        envoye = true;
    }
    if (envoye)
        m_dernierEnvoi.restart();
}

void FluxSoniox::envoyerKeepAlive()
{
    if (m_tache && m_ouverte && m_dernierEnvoi.elapsed() >= m_delais.silenceMs) {
        m_tache->sendTextMessage(QStringLiteral("{\"type\":\"keepalive\"}"));
        m_dernierEnvoi.restart();
    }
}

void FluxSoniox::publier(const QList<SegmentLive> &segments)
{
    if (!m_rappelSegment || segments.isEmpty())
        return;
    QMetaObject::invokeMethod(this, [r = m_rappelSegment, segments] {
        for (const auto &s : segments)
            r(s);
    }, Qt::QueuedConnection);
}

void FluxSoniox::traiterMessage(QWebSocket *tache, const QByteArray &texte)
{
    if (tache != m_tache)
        return;
    const auto r = m_analyseur.analyser(texte, m_decalageMs);
    if (r.erreur) {
        m_derniereErreur = r.erreur;
        if (m_ouverture)
            echecOuverture(tache, messageErreurSoniox(r.erreur->code, m_mode));
        return;
    }
    if (r.estResultat)
        m_essais = 0;
    publier(r.segments);
    if (r.fini) {
        tache->close(QWebSocketProtocol::CloseCodeNormal);
        finConnexion(tache, std::nullopt);
    }
}

void FluxSoniox::finConnexion(QWebSocket *tache, std::optional<QAbstractSocket::SocketError> erreur)
{
    if (!tache || tache != m_tache)
        return;
    m_tache = nullptr;
    const bool etaitOuverte = std::exchange(m_ouverte, false);
    delete m_keepAlive;
    m_keepAlive = nullptr;
    delete m_confirmation;
    m_confirmation = nullptr;
    const QString echec = messageEchec(tache, erreur);
    tache->disconnect(this);
    tache->abort();
    tache->deleteLater();
    if (!m_analyseur.enAttente.isEmpty()) {
        publier(m_analyseur.segmentsFinals(m_analyseur.enAttente, m_decalageMs));
        m_analyseur.enAttente.clear();
    }
    if (m_ouverture) {
        qCWarning(lcSoniox) << "ouverture impossible" << (m_derniereErreur ? m_derniereErreur->code : 0)
                            << (erreur ? int(*erreur) : -1);
        delete m_minuteurOuverture;
        m_minuteurOuverture = nullptr;
        std::exchange(m_ouverture, nullptr)(ErreurTranscription::avecTexte(echec));
    } else if (m_ferme) {
        liberer();
        notifier(EtatMoteur::ferme);
    } else if (m_derniereErreur && estErreurDefinitive(m_derniereErreur->code, m_derniereErreur->type)) {
        m_ferme = true;
        m_attente.clear();
        m_octetsEnAttente = 0;
        liberer();
        notifier(EtatMoteur::coupee);
    } else if (etaitOuverte) {
        reconnecter();
    }
}

void FluxSoniox::reconnecter()
{
    if (m_reconnexionEnCours)
        return;
    m_reconnexionEnCours = true;
    essayer();
}

void FluxSoniox::essayer()
{
    if (m_essais >= 3 || m_ferme) {
        m_reconnexionEnCours = false;
        if (m_ferme)
            return;
        m_ferme = true;
        m_attente.clear();
        m_octetsEnAttente = 0;
        liberer();
        notifier(EtatMoteur::coupee);
        return;
    }
    const int n = ++m_essais;
    notifier(EtatMoteur::reconnexion);
    QTimer::singleShot(n * m_delais.essaiMs, this, [this] {
        if (m_ferme) {
            m_reconnexionEnCours = false;
            return;
        }
        connecter([this](const std::optional<ErreurTranscription> &e) {
            if (e && !m_ferme) {
                essayer();
                return;
            }
            m_reconnexionEnCours = false;
        });
    });
}

void FluxSoniox::terminer(std::function<void()> fini)
{
    QMetaObject::invokeMethod(this, [this, fini] { fermer(fini); }, Qt::QueuedConnection);
}

void FluxSoniox::fermer(std::function<void()> fini)
{
    auto rendre = [this, fini] {
        if (fini)
            QMetaObject::invokeMethod(this, fini, Qt::QueuedConnection);
    };
    if (m_ferme && !m_tache) {
        rendre();
        return;
    }
    m_ferme = true;
    delete m_keepAlive;
    m_keepAlive = nullptr;
    m_attente.clear();
    m_octetsEnAttente = 0;
    if (m_tache && m_ouverte) {
        m_attentesFermeture.append(rendre);
        // An empty text message tells the service the audio has ended.
        m_tache->sendTextMessage(QString());
        QPointer<QWebSocket> tache = m_tache;
        QTimer::singleShot(m_delais.fermetureMs, this, [this, tache] {
            if (tache && tache == m_tache) {
                tache->close(QWebSocketProtocol::CloseCodeNormal);
                finConnexion(tache, std::nullopt);
            }
        });
        return;
    }
    if (m_tache) {
        m_tache->disconnect(this);
        m_tache->abort();
        m_tache->deleteLater();
    }
    m_tache = nullptr;
    delete m_minuteurOuverture;
    m_minuteurOuverture = nullptr;
    delete m_confirmation;
    m_confirmation = nullptr;
    if (auto o = std::exchange(m_ouverture, nullptr))
        o(ErreurTranscription::annulation());
    liberer();
    rendre();
    notifier(EtatMoteur::ferme);
}

void FluxSoniox::liberer()
{
    delete m_minuteurOuverture;
    m_minuteurOuverture = nullptr;
    delete m_confirmation;
    m_confirmation = nullptr;
    delete m_keepAlive;
    m_keepAlive = nullptr;
    const auto attentes = std::exchange(m_attentesFermeture, {});
    for (const auto &a : attentes)
        a();
}
