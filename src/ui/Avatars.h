#pragma once

// What stands in for missing content: a person's avatar (initials on one of
// nine colour pairs chosen by a hash of the name, so one person keeps the same
// colours everywhere and across launches) and the skeleton lines of a text that
// is not there yet.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ModeleAvatar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nom MEMBER m_nom NOTIFY change)
    /// The name without spaces and tabs at either end (also the help text).
    Q_PROPERTY(QString nomPropre READ nomPropre NOTIFY change)
    Q_PROPERTY(QString initiales READ initiales NOTIFY change)
    Q_PROPERTY(int indexCouleur READ indexCouleur NOTIFY change)
    Q_PROPERTY(QColor couleurFond READ couleurFond NOTIFY change)
    Q_PROPERTY(QColor couleurEncre READ couleurEncre NOTIFY change)

public:
    using QObject::QObject;
    QString nomPropre() const;
    QString initiales() const;
    int indexCouleur() const;
    QColor couleurFond() const;
    QColor couleurEncre() const;

    /// How much shorter than the full width row `i` of `lignes` skeleton lines
    /// ends: 90 for the last, else 0 for even rows and 28 for odd ones.
    Q_INVOKABLE static qreal retraitSquelette(int i, int lignes);

Q_SIGNALS:
    void change();

private:
    QString m_nom;
};
