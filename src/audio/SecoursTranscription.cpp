#include "audio/SecoursTranscription.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

SecoursTranscription::SecoursTranscription(std::unique_ptr<MoteurTranscription> direct, QString cheminDiffere,
                                           QObject *parent)
    : MoteurTranscription(parent), m_direct(std::move(direct)), m_chemin(std::move(cheminDiffere))
{
}

SecoursTranscription::~SecoursTranscription() = default;

void SecoursTranscription::demarrer(const QString &langue, int canaux, RappelSegment surSegment, RappelEtat surEtat,
                                    RappelDemarrage fini)
{
    m_langue = langue;
    m_canaux = canauxNormalises(canaux);
    m_direct->demarrer(langue, canaux, std::move(surSegment), [this, surEtat](const QString &e) {
        {
            QMutexLocker l(&m_verrou);
            // A drop: what the engine still held (at most 5 s) may never reach
            // the service.
            if (e == EtatMoteur::reconnexion && !m_debutChute)
                m_debutChute = std::max<qint64>(0, m_total - qint64(m_canaux) * 32000 * 5);
            else if (e == EtatMoteur::ouvert)
                m_debutChute.reset();
        }
        if (e == EtatMoteur::coupee)
            basculer();
        if (surEtat)
            surEtat(e);
    }, std::move(fini));
}

void SecoursTranscription::basculer()
{
    QMutexLocker l(&m_verrou);
    if (m_ecrivain)
        return;
    const qint64 trame = 2 * m_canaux;
    qint64 debut = std::max(m_debutChute.value_or(m_total), m_total - m_octetsQueue);
    debut -= debut % trame;
    // The file holds the call's timeline from its start: what the live
    // engine transcribed stays a hole that takes no disk space.
    {
        QFile f(m_chemin);
        if (!QFileInfo(m_chemin).absoluteDir().mkpath(QStringLiteral(".")) || !f.open(QIODevice::WriteOnly)
            || !f.resize(debut)) {
            if (surErreur)
                surErreur(texteEcritureImpossible());
            return;
        }
    }
    auto e = std::make_unique<EcrivainAudioDiffere>(m_chemin);
    e->surErreur = surErreur;
    const QString erreur = e->ouvrir();
    if (!erreur.isEmpty()) {
        if (surErreur)
            surErreur(erreur);
        return;
    }
    // The kept audio from `debut` on, then everything that follows.
    qint64 position = m_total - m_octetsQueue;
    for (const auto &m : m_queue) {
        const qint64 fin = position + m.size();
        if (fin > debut)
            e->envoyer(position >= debut ? m : m.mid(debut - position));
        position = fin;
    }
    m_queue.clear();
    m_octetsQueue = 0;
    m_debutSecours = debut;
    m_ecrivain = std::move(e);
}

void SecoursTranscription::envoyer(const QByteArray &morceau)
{
    if (morceau.isEmpty())
        return;
    QMutexLocker l(&m_verrou);
    m_total += morceau.size();
    if (m_ecrivain) {
        m_ecrivain->envoyer(morceau);
        return;
    }
    m_queue.push_back(morceau);
    m_octetsQueue += morceau.size();
    const qint64 limite = qint64(m_canaux) * 32000 * secondesGardees;
    while (m_octetsQueue > limite && !m_queue.empty()) {
        m_octetsQueue -= m_queue.front().size();
        m_queue.pop_front();
    }
    l.unlock();
    m_direct->envoyer(morceau);
}

void SecoursTranscription::terminer(std::function<void()> fini)
{
    m_direct->terminer([this, fini] {
        {
            QMutexLocker l(&m_verrou);
            if (m_ecrivain)
                m_ecrivain->fermer();
        }
        if (fini)
            fini();
    });
}

std::optional<AudioDiffere> SecoursTranscription::audioDiffere() const
{
    QMutexLocker l(&m_verrou);
    if (!m_debutSecours)
        return std::nullopt;
    AudioDiffere a;
    a.fichier = QFileInfo(m_chemin).fileName();
    a.canaux = m_canaux;
    a.langue = m_langue;
    a.octetsTranscrits = *m_debutSecours;
    return a;
}
