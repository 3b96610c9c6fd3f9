#pragma once

// Tells the user when the workspace could not be saved: one error toast at the
// first failure after a success, taken down as soon as a save succeeds again.
// The store keeps the unsaved changes pending and retries at the next change.

#include <QObject>
#include <QUuid>

class Store;
class Toasts;

class AlerteSauvegarde : public QObject
{
    Q_OBJECT

public:
    AlerteSauvegarde(Store &store, Toasts &toasts, QObject *parent = nullptr);

    /// The toast on screen about the failure, null when none.
    QUuid toastAffiche() const { return m_toast; }

private:
    void echec(const QString &message);
    void erreurChangee();

    Store &m_store;
    Toasts &m_toasts;
    QUuid m_toast;
};
