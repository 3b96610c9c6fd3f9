#pragma once

// Keyboard shortcuts that work whichever application is in front, held while
// a call runs. A press is reported on the main thread, after the desktop's
// event has been answered, as the action number of the shortcut.

#include <QKeyCombination>
#include <QList>
#include <QObject>

struct RaccourciGlobal {
    QKeyCombination combinaison;
    quint32 action = 0;
    bool operator==(const RaccourciGlobal &) const = default;
};

class RaccourcisGlobaux : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The eight shortcuts of a call, in registration order: Ctrl+1 to Ctrl+3
    /// (actions 1 to 3), Ctrl+Alt+1 to Ctrl+Alt+3 (1 to 3), Ctrl+Alt+S (4) and
    /// Ctrl+Alt+M (5). Qt writes Ctrl for ⌘ and Alt for ⌥ on macOS.
    static QList<RaccourciGlobal> raccourcisAppel();
    /// Ctrl+Alt+N (6), during a prospecting session.
    static RaccourciGlobal raccourciProspection();

    /// False where the desktop gives no global shortcuts to applications.
    virtual bool disponible() const = 0;
    /// Holds each shortcut it can; a combination another application holds is
    /// left out. Answers the shortcuts held.
    virtual QList<RaccourciGlobal> enregistrer(const QList<RaccourciGlobal> &raccourcis) = 0;
    /// Releases every shortcut held.
    virtual void retirerTout() = 0;

signals:
    void raccourciPresse(quint32 action);
};
