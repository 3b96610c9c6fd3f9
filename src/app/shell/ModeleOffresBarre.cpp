#include "app/shell/ModeleOffresBarre.h"

void ModeleOffresBarre::definir(const QList<Ligne> &lignes)
{
    if (lignes == m_lignes)
        return;
    beginResetModel();
    m_lignes = lignes;
    endResetModel();
}

int ModeleOffresBarre::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lignes.size());
}

QVariant ModeleOffresBarre::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lignes.size())
        return {};
    const Ligne &l = m_lignes.at(index.row());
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
