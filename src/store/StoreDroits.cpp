// Whether the signed-in user may change the data shared with the team.

#include "store/Store.h"

#include <QCoreApplication>

bool Store::droitsReglagesEquipe() const
{
    if (!m_voisins.compte)
        return true;
    const CompteStore c = m_voisins.compte();
    if (!c.client && !c.simulationCloud)
        return true;
    return !c.aUneSession || c.estResponsable;
}

bool Store::estMembreEquipe() const
{
    if (!m_voisins.compte)
        return false;
    const CompteStore c = m_voisins.compte();
    return (c.client || c.simulationCloud) && c.aUneSession && !c.estResponsable && c.aOrganisation;
}

QString Store::libellePartageOffre(bool modifiable)
{
    return modifiable ? QCoreApplication::translate("Store", "Partagé avec l'équipe")
                      : QCoreApplication::translate("Store", "Réglé par votre manager");
}
