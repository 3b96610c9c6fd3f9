#include "app/shell/ModeleOffresBarre.h"

QVariant ModeleOffresBarre::data(const QModelIndex &index, int role) const
{
    const Ligne *ligneLue = ligne(index);
    if (!ligneLue)
        return {};
    const Ligne &l = *ligneLue;
    switch (role) {
    case RoleIdentifiant:
        return l.identifiant;
    case RoleLibelle:
        return l.libelle;
    case RoleCouleur:
        return l.couleur;
    case RoleCoche:
        return l.coche;
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeleOffresBarre::roleNames() const
{
    return {{RoleIdentifiant, "identifiant"}, {RoleLibelle, "libelle"}, {RoleCouleur, "couleur"}, {RoleCoche, "coche"}};
}
