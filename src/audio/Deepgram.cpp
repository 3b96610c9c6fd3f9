#include "audio/Deepgram.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>
#include <QStringDecoder>
#include <QWebSocket>

#include <cmath>

Q_LOGGING_CATEGORY(lcDeepgram, "io.korvalis.deepgram")

int statutPoigneeDeMain(const QString &texteErreur)
{
    static const QRegularExpression motif(QStringLiteral("status code:?\\s*(\\d{3})"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = motif.match(texteErreur);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool erreurDeReseau(QAbstractSocket::SocketError e)
{
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
    case QAbstractSocket::TemporaryError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return true;
    default:
        return false;
    }
}

Deepgram::Deepgram(AccesTranscription acces, QObject *parent)
    : MoteurTranscription(parent), m_acces(std::move(acces)), m_base(adresseParDefaut())
{
}

Deepgram::~Deepgram()
{
    if (m_tache) {
        m_tache->disconnect(this);
        m_tache->abort();
        delete m_tache;
    }
}

QUrl Deepgram::adresseParDefaut()
{
    return QUrl(QStringLiteral("wss://api.eu.deepgram.com/v1/listen"));
}

QUrl Deepgram::adresseFlux(const QUrl &base, const QString &langue, int canaux)
{
    const int c = canauxNormalises(canaux);
    const bool connue = langue == QLatin1String("fr") || langue == QLatin1String("en") || langue == QLatin1String("multi");
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("mip_opt_out"), QStringLiteral("true"));
    q.addQueryItem(QStringLiteral("model"), QStringLiteral("nova-3"));
    q.addQueryItem(QStringLiteral("language"), connue ? langue : QStringLiteral("fr"));
    q.addQueryItem(QStringLiteral("punctuate"), QStringLiteral("true"));
    q.addQueryItem(QStringLiteral("smart_format"), QStringLiteral("true"));
    q.addQueryItem(QStringLiteral("interim_results"), QStringLiteral("true"));
    q.addQueryItem(QStringLiteral("endpointing"), QStringLiteral("300"));
    q.addQueryItem(QStringLiteral("utterance_end_ms"), QStringLiteral("1000"));
    q.addQueryItem(QStringLiteral("encoding"), QStringLiteral("linear16"));
    q.addQueryItem(QStringLiteral("sample_rate"), QStringLiteral("16000"));
    q.addQueryItem(QStringLiteral("channels"), QString::number(c));
    if (c == 2)
        q.addQueryItem(QStringLiteral("multichannel"), QStringLiteral("true"));
    q.addQueryItem(QStringLiteral("diarize"), QStringLiteral("true"));
    QUrl url = base;
    url.setQuery(q);
    return url;
}

void Deepgram::notifier(const QString &etat)
{
    // "ferme" once per run: a close asked during the opening also ends the
    // opening, and both paths end here.
    if (etat == EtatMoteur::ferme && std::exchange(m_fermeAnnonce, true))
        return;
    if (!m_rappelEtat)
        return;
    QMetaObject::invokeMethod(this, [r = m_rappelEtat, etat] { r(etat); }, Qt::QueuedConnection);
}

void Deepgram::demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                        RappelDemarrage fini)
{
    m_canaux = canauxNormalises(canaux);
    m_url = adresseFlux(m_base, langue, m_canaux);
    m_rappelSegment = std::move(surSegment);
    m_rappelEtat = std::move(surEtat);
    m_ferme = false;
    m_fermeAnnonce = false;
    m_essais = 0;
    m_octetsLivres = 0;
    m_decalageMs = 0;
    m_voix = {};
    notifier(EtatMoteur::connexion);
    auto echec = [this, fini](const ErreurTranscription &e) {
        m_ferme = true;
        liberer();
        notifier(EtatMoteur::ferme);
        if (fini)
            QMetaObject::invokeMethod(this, [fini, e] { fini(e); }, Qt::QueuedConnection);
    };
    obtenirAutorisation([this, fini, echec](const Resultat<Identifiant> &r) {
        if (auto *e = std::get_if<ErreurTranscription>(&r)) {
            echec(*e);
            return;
        }
        ouvrir(std::get<Identifiant>(r), [this, fini, echec](const std::optional<ErreurTranscription> &e) {
            if (e) {
                echec(*e);
                return;
            }
            if (fini)
                QMetaObject::invokeMethod(this, [fini] { fini(std::nullopt); }, Qt::QueuedConnection);
        });
    });
}

void Deepgram::obtenirAutorisation(std::function<void(const Resultat<Identifiant> &)> fini)
{
    if (fournisseurJeton) {
        QPointer<Deepgram> moi(this);
        fournisseurJeton([moi, fini](const Resultat<QString> &r) {
            if (!moi)
                return;
            if (auto *e = std::get_if<ErreurTranscription>(&r))
                fini(*e);
            else
                fini(Identifiant{std::get<QString>(r), SourceCle::Cloud});
        });
        return;
    }
    identifiantsDeepgram(m_acces, this, std::move(fini));
}

void Deepgram::ouvrir(const Identifiant &id, RappelOuverture fini)
{
    if (m_ferme || !m_url.isValid()) {
        fini(ErreurTranscription::annulation());
        return;
    }
    if (!adresseAcceptable(m_url)) {
        fini(ErreurTranscription::avecTexte(TexteTranscription::neDemarrePas()));
        return;
    }
    QNetworkRequest requete(m_url);
    requete.setRawHeader("Authorization", id.autorisation.toUtf8());
    auto *tache = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_tache = tache;
    m_ouverte = false;
    m_mode = id.source;
    m_ouverture = std::move(fini);
    connect(tache, &QWebSocket::connected, this, [this, tache] { surOuvert(tache); });
    connect(tache, &QWebSocket::textMessageReceived, this,
            [this, tache](const QString &t) { surMessage(tache, t.toUtf8()); });
    connect(tache, &QWebSocket::binaryMessageReceived, this, [this, tache](const QByteArray &b) {
        // Binary text that is not valid UTF-8 is ignored.
        QStringDecoder dec(QStringDecoder::Utf8);
        const QString t = dec(b);
        if (!dec.hasError())
            surMessage(tache, t.toUtf8());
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
    connect(m_minuteurOuverture, &QTimer::timeout, this, [this, tache] {
        if (m_tache != tache || m_ouverte)
            return;
        m_tache = nullptr;
        tache->disconnect(this);
        tache->abort();
        tache->deleteLater();
        if (auto o = std::exchange(m_ouverture, nullptr))
            o(ErreurTranscription::avecTexte(TexteTranscription::neRepondPas()));
    });
    m_minuteurOuverture->start(m_delais.ouvertureMs);
    tache->open(requete);
}

void Deepgram::surOuvert(QWebSocket *tache)
{
    if (tache != m_tache)
        return;
    m_ouverte = true;
    delete m_minuteurOuverture;
    m_minuteurOuverture = nullptr;
    m_decalageMs = qint64(std::round(double(m_octetsLivres) / double(m_canaux * 32)));
    viderAttente();
    delete m_keepAlive;
    m_keepAlive = new QTimer(this);
    connect(m_keepAlive, &QTimer::timeout, this, [this] {
        if (m_tache && m_ouverte)
            m_tache->sendTextMessage(QStringLiteral("{\"type\":\"KeepAlive\"}"));
    });
    m_keepAlive->start(m_delais.keepAliveMs);
    notifier(EtatMoteur::ouvert);
    if (auto o = std::exchange(m_ouverture, nullptr))
        o(std::nullopt);
}

void Deepgram::surMessage(QWebSocket *tache, const QByteArray &texte)
{
    if (tache != m_tache)
        return;
    const ResultatDeepgram r = analyserMessageDeepgram(texte, m_canaux, m_decalageMs, m_voix);
    if (r.estResultat)
        m_essais = 0;
    if (!r.segments.isEmpty() && m_rappelSegment) {
        QMetaObject::invokeMethod(this, [rs = m_rappelSegment, s = r.segments] {
            for (const auto &x : s)
                rs(x);
        }, Qt::QueuedConnection);
    }
}

QString Deepgram::texteEchec(QWebSocket *tache, std::optional<QAbstractSocket::SocketError> erreur) const
{
    const int statut = statutPoigneeDeMain(tache->errorString());
    // Without an HTTP answer the failure is the network's (refused, host not
    // found, TLS), never a refusal of the key.
    if (statut == 0 && (!erreur || erreurDeReseau(*erreur)))
        return TexteTranscription::sansReseau();
    if (m_mode == SourceCle::Cle && (statut == 401 || statut == 403))
        return TexteTranscription::cleRefusee();
    return TexteTranscription::neDemarrePas();
}

void Deepgram::finConnexion(QWebSocket *tache, std::optional<QAbstractSocket::SocketError> erreur)
{
    if (!tache || tache != m_tache)
        return;
    m_tache = nullptr;
    const bool etaitOuverte = std::exchange(m_ouverte, false);
    delete m_keepAlive;
    m_keepAlive = nullptr;
    const QString echec = texteEchec(tache, erreur);
    tache->disconnect(this);
    tache->abort();
    tache->deleteLater();
    if (m_ouverture) {
        // The address carries no secret; the key is only in the header.
        qCWarning(lcDeepgram) << "ouverture impossible" << statutPoigneeDeMain(tache->errorString())
                              << (erreur ? int(*erreur) : -1);
        delete m_minuteurOuverture;
        m_minuteurOuverture = nullptr;
        std::exchange(m_ouverture, nullptr)(ErreurTranscription::avecTexte(echec));
    } else if (m_ferme) {
        liberer();
        notifier(EtatMoteur::ferme);
    } else if (etaitOuverte) {
        qCInfo(lcDeepgram) << "flux coupé, reconnexion";
        reconnecter();
    }
}

void Deepgram::envoyer(const QByteArray &morceau)
{
    if (morceau.isEmpty())
        return;
    // Queued onto the engine's thread, in call order; dropped if the engine is gone.
    QMetaObject::invokeMethod(this, [this, morceau] { envoyerAudio(morceau); }, Qt::QueuedConnection);
}

void Deepgram::envoyerAudio(const QByteArray &morceau)
{
    if (m_ferme)
        return;
    const qint64 limite = qint64(m_canaux) * 32000 * 5;
    // A socket that cannot keep up queues in our bounded buffer, not in the
    // socket's unbounded one.
    if (m_tache && m_ouverte && m_attente.isEmpty() && m_tache->bytesToWrite() < limite) {
        m_tache->sendBinaryMessage(morceau);
        m_octetsLivres += morceau.size();
        return;
    }
    mettreEnAttente(morceau);
}

void Deepgram::mettreEnAttente(const QByteArray &morceau)
{
    m_attente.append(morceau);
    m_octetsEnAttente += morceau.size();
    const qint64 limite = qint64(m_canaux) * 32000 * 5;
    while (m_octetsEnAttente > limite && !m_attente.isEmpty()) {
        const QByteArray vieux = m_attente.takeFirst();
        m_octetsEnAttente -= vieux.size();
        // Dropped audio still moves the timeline forward.
        m_octetsLivres += vieux.size();
        m_octetsPerdus += vieux.size();
    }
}

void Deepgram::viderAttente()
{
    const qint64 limite = qint64(m_canaux) * 32000 * 5;
    while (m_tache && m_ouverte && !m_attente.isEmpty() && m_tache->bytesToWrite() < limite) {
        const QByteArray m = m_attente.takeFirst();
        m_octetsEnAttente -= m.size();
        m_tache->sendBinaryMessage(m);
        m_octetsLivres += m.size();
    }
}

void Deepgram::terminer(std::function<void()> fini)
{
    QMetaObject::invokeMethod(this, [this, fini] { fermer(fini); }, Qt::QueuedConnection);
}

void Deepgram::fermer(std::function<void()> fini)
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
        m_tache->sendTextMessage(QStringLiteral("{\"type\":\"CloseStream\"}"));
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
    if (auto o = std::exchange(m_ouverture, nullptr))
        o(ErreurTranscription::annulation());
    liberer();
    rendre();
    notifier(EtatMoteur::ferme);
}

void Deepgram::liberer()
{
    delete m_minuteurOuverture;
    m_minuteurOuverture = nullptr;
    delete m_keepAlive;
    m_keepAlive = nullptr;
    const auto attentes = std::exchange(m_attentesFermeture, {});
    for (const auto &a : attentes)
        a();
}

void Deepgram::reconnecter()
{
    if (m_reconnexionEnCours)
        return;
    m_reconnexionEnCours = true;
    essayer();
}

void Deepgram::essayer()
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
        obtenirAutorisation([this](const Resultat<Identifiant> &r) {
            if (m_ferme) {
                m_reconnexionEnCours = false;
                return;
            }
            if (std::holds_alternative<ErreurTranscription>(r)) {
                essayer();
                return;
            }
            ouvrir(std::get<Identifiant>(r), [this](const std::optional<ErreurTranscription> &e) {
                if (e && !m_ferme) {
                    essayer();
                    return;
                }
                m_reconnexionEnCours = false;
            });
        });
    });
}
