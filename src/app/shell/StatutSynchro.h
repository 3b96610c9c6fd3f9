#pragma once

// The sync status the sidebar's account corner shows under the profile: up
// to date, syncing (with the first load's progress), offline with the time
// of the next try, refused changes or the failure's sentence; a click asks
// for a pass now. Everything is worded by the synchroniser itself.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class Synchro;

class StatutSynchro : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString texte READ texte NOTIFY change)
    Q_PROPERTY(bool visible READ visible NOTIFY change)
    Q_PROPERTY(bool alerte READ alerte NOTIFY change)

public:
    explicit StatutSynchro(Synchro &synchro, QObject *parent = nullptr);
    static StatutSynchro *create(QQmlEngine *, QJSEngine *);

    QString texte() const;
    bool visible() const;
    /// A failure or refused changes: drawn in the warning colour.
    bool alerte() const;
    Q_INVOKABLE void synchroniser();

Q_SIGNALS:
    void change();

private:
    Synchro &m_synchro;
};
