#pragma once

// A zone that takes files dragged from the desktop. It reads the dragged data
// as dropped items (each line of a URI list, or a plain text naming one file),
// answers through `accepterFichiersDeposes` and hands the page the file URLs.

#include "ui/composants/FichiersDeposes.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QMimeData;

class ZoneDepotFichiers : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The zone takes drops now.
    Q_PROPERTY(bool actif READ actif WRITE setActif NOTIFY actifChange)
    /// The page wants a single file: only the first one reaches it.
    Q_PROPERTY(bool unSeul READ unSeul WRITE setUnSeul NOTIFY unSeulChange)
    /// Files are being dragged over the zone (for its highlighted look).
    Q_PROPERTY(bool survol READ survol NOTIFY survolChange)

public:
    explicit ZoneDepotFichiers(QQuickItem *parent = nullptr);

    /// The dropped items that a drag's data holds, in order.
    static QList<ElementDepose> elements(const QMimeData *donnees);

    bool actif() const { return m_actif; }
    void setActif(bool a);
    bool unSeul() const { return m_unSeul; }
    void setUnSeul(bool u);
    bool survol() const { return m_survol; }

Q_SIGNALS:
    void actifChange();
    void unSeulChange();
    void survolChange();
    /// The file URLs of an accepted drop, in drop order.
    void deposes(const QList<QUrl> &urls);
    /// A drop the zone did not take (inactive zone or nothing dropped).
    void refuse();

protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dragLeaveEvent(QDragLeaveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void definirSurvol(bool s);

    bool m_actif = true;
    bool m_unSeul = false;
    bool m_survol = false;
};
