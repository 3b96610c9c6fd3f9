#include "store/AlerteSauvegarde.h"

#include "store/Store.h"
#include "toasts/Toasts.h"

#include <QCoreApplication>

namespace {
// Long enough to be read and acted upon; it goes earlier once a save succeeds.
constexpr double dureeAlerte = 12;
} // namespace

AlerteSauvegarde::AlerteSauvegarde(Store &store, Toasts &toasts, QObject *parent)
    : QObject(parent), m_store(store), m_toasts(toasts)
{
    connect(&store, &Store::echecSauvegarde, this, &AlerteSauvegarde::echec);
    connect(&store, &Store::erreurSauvegardeChange, this, &AlerteSauvegarde::erreurChangee);
}

void AlerteSauvegarde::echec(const QString &message)
{
    if (!m_toast.isNull())
        m_toasts.retirerId(m_toast);
    m_toast = m_toasts.afficher(
        message + QCoreApplication::translate("AlerteSauvegarde", "\nVos modifications sont gardées et seront enregistrées à la prochaine occasion."),
        Toasts::Erreur, std::nullopt, std::nullopt, false, dureeAlerte);
}

void AlerteSauvegarde::erreurChangee()
{
    if (!m_store.erreurSauvegarde().isEmpty() || m_toast.isNull())
        return;
    m_toasts.retirerId(m_toast);
    m_toast = QUuid();
}
