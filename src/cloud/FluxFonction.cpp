#include "cloud/FluxFonction.h"

#include <cmath>

FluxFonction::FluxFonction(QNetworkReply *reponse, double delaiSilence, double delaiTotal, QObject *parent)
    : QObject(parent), m_reponse(reponse)
{
    reponse->setParent(this);
    m_silence.setSingleShot(true);
    m_silence.setInterval(int(std::lround(delaiSilence * 1000)));
    m_total.setSingleShot(true);
    m_total.setInterval(int(std::lround(delaiTotal * 1000)));
    const auto expirer = [this] {
        if (m_fini || !m_reponse)
            return;
        m_delaiDepasse = true;
        m_reponse->abort();
    };
    connect(&m_silence, &QTimer::timeout, this, expirer);
    connect(&m_total, &QTimer::timeout, this, expirer);
    const auto activite = [this] {
        if (!m_fini)
            m_silence.start();
    };
    connect(reponse, &QNetworkReply::uploadProgress, this, activite);
    connect(reponse, &QNetworkReply::metaDataChanged, this, [this, activite] {
        activite();
        if (statut() != 0)
            teteRecue();
    });
    connect(reponse, &QNetworkReply::readyRead, this, [this, activite] {
        activite();
        if (!m_reponse || !m_reponse->isOpen())
            return;
        m_tampon += m_reponse->readAll();
        if (statut() != 0)
            teteRecue();
        Q_EMIT donneesDisponibles();
    });
    connect(reponse, &QNetworkReply::finished, this, &FluxFonction::terminer);
    m_silence.start();
    m_total.start();
}

FluxFonction::~FluxFonction()
{
    if (m_reponse) {
        QObject::disconnect(m_reponse, nullptr, this, nullptr);
        if (!m_fini)
            m_reponse->abort();
    }
}

int FluxFonction::statut() const
{
    if (!m_reponse)
        return 0;
    const QVariant v = m_reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return v.isValid() ? v.toInt() : 0;
}

QByteArray FluxFonction::entete(const QByteArray &nom) const
{
    return m_reponse ? m_reponse->rawHeader(nom) : QByteArray();
}

bool FluxFonction::aEntete(const QByteArray &nom) const
{
    return m_reponse && m_reponse->hasRawHeader(nom);
}

QByteArray FluxFonction::lire()
{
    return std::exchange(m_tampon, {});
}

qint64 FluxFonction::octetsDisponibles() const
{
    return m_tampon.size();
}

void FluxFonction::annuler()
{
    if (m_fini)
        return;
    m_annule = true;
    if (m_reponse && m_reponse->isRunning())
        m_reponse->abort();
}

void FluxFonction::teteRecue()
{
    if (m_tete)
        return;
    m_tete = true;
    if (auto f = std::exchange(surTete, nullptr))
        f();
}

void FluxFonction::terminer()
{
    if (m_fini || !m_reponse)
        return;
    m_fini = true;
    m_silence.stop();
    m_total.stop();
    if (m_reponse->isOpen())
        m_tampon += m_reponse->readAll();
    const QNetworkReply::NetworkError e = m_reponse->error();
    const bool http = statut() != 0;
    if (m_annule && !m_delaiDepasse) {
        // The caller's cancel: not an error.
    } else if (m_delaiDepasse) {
        m_erreurReseau = QNetworkReply::TimeoutError;
        m_erreur = ErreurCloud::depuisErreurReseau(e, true);
    } else if (!http && (e == QNetworkReply::ProtocolFailure || e == QNetworkReply::ProtocolUnknownError)) {
        // Something answered, but not in HTTP.
        m_erreur = ErreurCloud::reponseIllisible(0);
    } else if (e != QNetworkReply::NoError && (!http || e < QNetworkReply::ContentAccessDenied)) {
        // A transport failure; HTTP error statuses are answers, not failures.
        m_erreurReseau = e;
        m_erreur = ErreurCloud::depuisErreurReseau(e, false);
    }
    teteRecue();
    if (auto f = std::exchange(surFin, nullptr))
        f();
    Q_EMIT termine();
}
