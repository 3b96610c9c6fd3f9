#include "app/ChargeurEtat.h"

#include "store/Store.h"

#include <QtConcurrent/QtConcurrentRun>

EtatLu EtatLu::lire(const QString &fichier)
{
    EtatLu lu;
    lu.fichier = fichier;
    lu.etat = Store::charger(fichier, &lu.ecritureBloquee, &lu.message);
    return lu;
}

ChargeurEtat::ChargeurEtat(const QString &fichier, QObject *parent)
    : QObject(parent)
    , m_fichier(fichier)
{
    connect(&m_veilleur, &QFutureWatcher<EtatLu>::finished, this, &ChargeurEtat::signalerLu);
    m_lecture = QtConcurrent::run(&EtatLu::lire, fichier);
    m_veilleur.setFuture(m_lecture);
}

ChargeurEtat::~ChargeurEtat()
{
    // A reading cannot be interrupted: the worker finishes it and the result
    // is dropped with the future.
    m_veilleur.disconnect(this);
}

EtatLu ChargeurEtat::prendre()
{
    m_lecture.waitForFinished();
    EtatLu lu = m_lecture.takeResult();
    // Those who wait for `lu` hear of it from the event loop, never from
    // inside this call.
    if (!m_signale)
        QMetaObject::invokeMethod(this, &ChargeurEtat::signalerLu, Qt::QueuedConnection);
    return lu;
}

void ChargeurEtat::signalerLu()
{
    if (m_signale)
        return;
    m_signale = true;
    emit lu();
}
