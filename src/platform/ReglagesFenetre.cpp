#include "platform/ReglagesFenetre.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

ReglagesFenetre::ReglagesFenetre(QObject *parent)
    : QObject(parent)
{
}

QString ReglagesFenetre::titre() const
{
    return tr("Korvalis");
}

void ReglagesFenetre::suivre(QWindow *fenetre)
{
    if (!fenetre || m_mesuree || m_fenetre == fenetre)
        return;
    if (m_fenetre)
        m_fenetre->removeEventFilter(this);
    m_fenetre = fenetre;
    fenetre->installEventFilter(this);
    mesurer();
}

bool ReglagesFenetre::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_fenetre && (evenement->type() == QEvent::Expose || evenement->type() == QEvent::Move))
        mesurer();
    return QObject::eventFilter(objet, evenement);
}

void ReglagesFenetre::mesurer()
{
    if (m_mesuree || !m_fenetre || !m_fenetre->isVisible())
        return;
    // The frame is known only once the window manager has decorated the
    // window; until then the margins are 0 and the measure waits.
    const int haut = m_fenetre->frameMargins().top();
    if (haut <= 0)
        return;
    m_mesuree = true;
    m_fenetre->removeEventFilter(this);
    const int hauteur = limiterBarreTitre(haut);
    if (hauteur != m_hauteurBarreTitre) {
        m_hauteurBarreTitre = hauteur;
        emit hauteurBarreTitreChanged();
    }
}

void ReglagesFenetre::amenerAuPremierPlan(QWindow *fenetre)
{
    if (!fenetre)
        return;
    if (fenetre->windowStates() & Qt::WindowMinimized)
        fenetre->setWindowStates(fenetre->windowStates() & ~Qt::WindowMinimized);
    fenetre->show();
    fenetre->raise();
    fenetre->requestActivate();
}

bool ReglagesFenetre::estVisible(const QWindow *fenetre)
{
    return fenetre && (fenetre->isVisible() || (fenetre->windowStates() & Qt::WindowMinimized));
}

int ReglagesFenetre::limiterBarreTitre(int hauteur)
{
    return std::clamp(hauteur, 0, 60);
}
