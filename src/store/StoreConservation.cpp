// The retention purge and the deletion of calls. A recording is deleted only
// after the state that forgets its call is on disk: a failed write must never
// leave a state that still lists a call whose recording is gone.

#include "store/Store.h"

#include "store/FichiersEspace.h"
#include "store/OperationsEtat.h"

QList<Appel> Store::appelsAPurger(int mois, const QDateTime &maintenant) const
{
    return operationsEtat::appelsAPurger(m_etat, mois, maintenant);
}

int Store::appliquerConservation(const std::optional<qint64> &mois, const QDateTime &maintenant)
{
    if (!mois || *mois <= 0)
        return 0;
    QSet<QString> ids;
    for (const Appel &a : appelsAPurger(int(*mois), maintenant))
        ids.insert(a.id);
    if (ids.isEmpty())
        return 0;
    m_etat.appels.removeIf([&](const Appel &a) { return ids.contains(a.id); });
    marquerModifie();
    supprimerEnregistrementsApresEcriture(ids);
    return int(ids.size());
}

void Store::supprimerAppel(const QString &id)
{
    operationsEtat::supprimerAppels(m_etat, {id});
    marquerModifie();
    supprimerEnregistrementsApresEcriture({id});
}

void Store::supprimerEnregistrementsApresEcriture(const QSet<QString> &ids)
{
    m_enregistrementsEnAttente.unite(ids);
    m_numeroAvantSuppression = m_ecrivain->dernierNumero();
    sauvegarder(true);
}

void Store::supprimerEnregistrementsEnAttente()
{
    if (m_enregistrementsEnAttente.isEmpty())
        return;
    const QSet<QString> ids = std::exchange(m_enregistrementsEnAttente, {});
    fichiersEspace::supprimerEnregistrements(dossier(), ids);
}
