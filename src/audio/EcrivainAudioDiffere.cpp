#include "audio/EcrivainAudioDiffere.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <unistd.h>

QString texteEcritureImpossible()
{
    return QCoreApplication::translate("Enregistrement", "L'enregistrement n'a pas pu être écrit sur ce Mac. Vérifiez l'espace disque, puis réessayez.");
}

EcrivainAudioDiffere::EcrivainAudioDiffere(QString chemin, QObject *parent)
    : MoteurTranscription(parent), m_chemin(std::move(chemin)), m_fil(new QThread), m_contexteFil(new QObject)
{
    m_fil->setObjectName(QStringLiteral("io.korvalis.differe"));
    m_contexteFil->moveToThread(m_fil);
    m_fil->start();
}

EcrivainAudioDiffere::~EcrivainAudioDiffere()
{
    fermer();
    QMetaObject::invokeMethod(m_contexteFil, [c = m_contexteFil] { delete c; }, Qt::BlockingQueuedConnection);
    m_fil->quit();
    m_fil->wait();
    delete m_fil;
}

QString EcrivainAudioDiffere::ouvrir()
{
    const QFileInfo info(m_chemin);
    if (!QDir().mkpath(info.absolutePath()))
        return QCoreApplication::translate("Enregistrement", "Le dossier des enregistrements n'a pas pu être créé : %1")
            .arg(info.absolutePath());
    auto fichier = std::make_unique<QFile>(m_chemin);
    if (!fichier->open(QIODevice::WriteOnly | QIODevice::Append))
        return texteEcritureImpossible();
    const qint64 taille = fichier->size();
    fichier->moveToThread(m_fil);
    QMetaObject::invokeMethod(m_contexteFil, [this, f = fichier.release()] { m_poignee.reset(f); },
                              Qt::BlockingQueuedConnection);
    QMutexLocker l(&m_verrou);
    m_ecrits = taille;
    return {};
}

void EcrivainAudioDiffere::demarrer(const QString &, int, RappelSegment, RappelEtat surEtat, RappelDemarrage fini)
{
    m_rappelEtat = std::move(surEtat);
    const QString erreur = ouvrir();
    QMetaObject::invokeMethod(this, [this, erreur, fini] {
        if (erreur.isEmpty() && m_rappelEtat)
            m_rappelEtat(EtatMoteur::ouvert);
        if (fini)
            fini(erreur.isEmpty() ? std::nullopt : std::optional(ErreurTranscription::avecTexte(erreur)));
    }, Qt::QueuedConnection);
}

void EcrivainAudioDiffere::envoyer(const QByteArray &morceau)
{
    if (morceau.isEmpty())
        return;
    QMetaObject::invokeMethod(m_contexteFil, [this, morceau] { ecrire(morceau); }, Qt::QueuedConnection);
}

void EcrivainAudioDiffere::ecrire(const QByteArray &morceau)
{
    if (!m_poignee)
        return;
    if (m_poignee->write(morceau) == morceau.size() && m_poignee->flush()) {
        QMutexLocker l(&m_verrou);
        m_ecrits += morceau.size();
        return;
    }
    // Disk full or file gone: what is already in the file stays usable, and
    // the call is told instead of losing the rest without a word.
    m_poignee.reset();
    QMetaObject::invokeMethod(this, [this] {
        if (m_echecSignale)
            return;
        m_echecSignale = true;
        if (m_rappelEtat)
            m_rappelEtat(EtatMoteur::coupee);
        if (surErreur)
            surErreur(texteEcritureImpossible());
    }, Qt::QueuedConnection);
}

void EcrivainAudioDiffere::fermer()
{
    QMetaObject::invokeMethod(m_contexteFil, [this] { m_poignee.reset(); }, Qt::BlockingQueuedConnection);
}

void EcrivainAudioDiffere::terminer(std::function<void()> fini)
{
    fermer();
    if (fini)
        QMetaObject::invokeMethod(this, fini, Qt::QueuedConnection);
}

bool EcrivainAudioDiffere::synchroniser()
{
    bool ok = false;
    QMetaObject::invokeMethod(m_contexteFil, [this, &ok] {
        ok = m_poignee && m_poignee->flush() && ::fsync(m_poignee->handle()) == 0;
    }, Qt::BlockingQueuedConnection);
    return ok;
}

qint64 EcrivainAudioDiffere::ecrits() const
{
    QMutexLocker l(&m_verrou);
    return m_ecrits;
}
