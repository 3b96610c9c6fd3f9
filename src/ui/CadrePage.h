#pragma once

// The geometry of the page shell: its margins, and the width-limited content
// column centred in a wide window. A page embedded in another page starts
// higher; a page hosted by a container that scrolls and gives the margins adds
// nothing around its content; a scrolling page keeps room at its bottom for
// the floating help bubble.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CadrePage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal largeurMax MEMBER m_largeurMax NOTIFY change)
    Q_PROPERTY(bool defilement MEMBER m_defilement NOTIFY change)
    Q_PROPERTY(bool bulleAide MEMBER m_bulleAide NOTIFY change)
    Q_PROPERTY(bool integree MEMBER m_integree NOTIFY change)
    Q_PROPERTY(bool dansConteneur MEMBER m_dansConteneur NOTIFY change)
    /// Width of the hosting container; 0 or less when there is none.
    Q_PROPERTY(qreal conteneur MEMBER m_conteneur NOTIFY change)
    /// The width the page is given.
    Q_PROPERTY(qreal largeurDisponible MEMBER m_disponible NOTIFY change)

    Q_PROPERTY(bool defile READ defile NOTIFY change)
    Q_PROPERTY(qreal margeCote READ margeCote NOTIFY change)
    Q_PROPERTY(qreal margeHaut READ margeHaut NOTIFY change)
    Q_PROPERTY(qreal margeBas READ margeBas NOTIFY change)
    /// Left edge and width of the column, margins included.
    Q_PROPERTY(qreal xColonne READ xColonne NOTIFY change)
    Q_PROPERTY(qreal largeurColonne READ largeurColonne NOTIFY change)

public:
    using QObject::QObject;

    bool defile() const { return m_defilement && !m_dansConteneur; }
    qreal margeCote() const { return m_dansConteneur ? 0 : 32; }
    qreal margeHaut() const;
    qreal margeBas() const;
    qreal xColonne() const;
    qreal largeurColonne() const;

Q_SIGNALS:
    void change();

private:
    qreal largeurRegion() const;

    qreal m_largeurMax = 1180;
    bool m_defilement = true;
    bool m_bulleAide = false;
    bool m_integree = false;
    bool m_dansConteneur = false;
    qreal m_conteneur = 0;
    qreal m_disponible = 0;
};
