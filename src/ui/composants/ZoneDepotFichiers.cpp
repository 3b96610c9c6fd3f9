#include "ui/composants/ZoneDepotFichiers.h"

#include <QMimeData>
#include <QPointer>

ZoneDepotFichiers::ZoneDepotFichiers(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemAcceptsDrops, true);
}

QList<ElementDepose> ZoneDepotFichiers::elements(const QMimeData *donnees)
{
    QList<ElementDepose> liste;
    if (!donnees)
        return liste;
    const QString typeListe = QStringLiteral("text/uri-list");
    if (donnees->hasFormat(typeListe)) {
        // One item per line of the list; comment lines are not items. Only
        // the lines naming a local file carry a file URL.
        for (QByteArray ligne : donnees->data(typeListe).split('\n')) {
            ligne = ligne.trimmed();
            if (ligne.isEmpty() || ligne.startsWith('#'))
                continue;
            const bool fichier = ligne.toLower().startsWith("file:");
            liste.append(ElementDepose::immediat(fichier, ligne));
        }
        return liste;
    }
    if (donnees->hasText()) {
        const QString texte = donnees->text().trimmed();
        const bool fichier = texte.toLower().startsWith(QLatin1String("file:"));
        liste.append(ElementDepose::immediat(fichier, texte));
    }
    return liste;
}

void ZoneDepotFichiers::setActif(bool a)
{
    if (a == m_actif)
        return;
    m_actif = a;
    Q_EMIT actifChange();
}

void ZoneDepotFichiers::setUnSeul(bool u)
{
    if (u == m_unSeul)
        return;
    m_unSeul = u;
    Q_EMIT unSeulChange();
}

void ZoneDepotFichiers::definirSurvol(bool s)
{
    if (s == m_survol)
        return;
    m_survol = s;
    Q_EMIT survolChange();
}

void ZoneDepotFichiers::dragEnterEvent(QDragEnterEvent *e)
{
    // The drag is followed even over an inactive zone, so that the drop
    // reaches it and is answered no.
    e->acceptProposedAction();
    definirSurvol(m_actif);
}

void ZoneDepotFichiers::dragMoveEvent(QDragMoveEvent *e)
{
    e->acceptProposedAction();
}

void ZoneDepotFichiers::dragLeaveEvent(QDragLeaveEvent *)
{
    definirSurvol(false);
}

void ZoneDepotFichiers::dropEvent(QDropEvent *e)
{
    definirSurvol(false);
    QPointer<ZoneDepotFichiers> zone(this);
    const bool accepte = accepterFichiersDeposes(elements(e->mimeData()), m_actif, m_unSeul, [zone](QList<QUrl> urls) {
        if (zone)
            Q_EMIT zone->deposes(urls);
    });
    if (accepte) {
        e->acceptProposedAction();
    } else {
        e->ignore();
        Q_EMIT refuse();
    }
}
