#include "ai/Horloge.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {
QElapsedTimer &origine()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
} // namespace

HorlogeSysteme::HorlogeSysteme() = default;

HorlogeSysteme::~HorlogeSysteme()
{
    for (const QPointer<QTimer> &t : std::as_const(m_attentes))
        delete t.data();
}

qint64 HorlogeSysteme::maintenantMs() const
{
    return origine().elapsed();
}

int HorlogeSysteme::programmer(qint64 delaiMs, QObject *contexte, std::function<void()> action)
{
    const int id = m_suivant++;
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QPointer<QObject> garde(contexte);
    const bool avecContexte = contexte != nullptr;
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, garde, avecContexte, action] {
        m_attentes.remove(id);
        timer->deleteLater();
        if (avecContexte && !garde)
            return;
        action();
    });
    m_attentes.insert(id, timer);
    timer->start(int(std::clamp<qint64>(delaiMs, 0, std::numeric_limits<int>::max())));
    return id;
}

void HorlogeSysteme::annuler(int id)
{
    if (QPointer<QTimer> t = m_attentes.take(id)) {
        t->stop();
        t->deleteLater();
    }
}

HorlogeSysteme &HorlogeSysteme::partagee()
{
    static HorlogeSysteme h;
    return h;
}
