#include "app/shell/ModeleEntreesBarre.h"

void ModeleEntreesBarre::definir(const QList<Ligne> &lignes)
{
    if (lignes == m_lignes)
        return;
    const bool memesEntrees = lignes.size() == m_lignes.size()
        && std::equal(lignes.cbegin(), lignes.cend(), m_lignes.cbegin(),
                      [](const Ligne &a, const Ligne &b) { return a.entree == b.entree; });
    if (!memesEntrees) {
        beginResetModel();
        m_lignes = lignes;
        endResetModel();
        return;
    }
    // Only the highlight and the badges moved: the rows stay, so the sliding
    // highlight can animate from one to the other.
    m_lignes = lignes;
    emit dataChanged(index(0), index(int(m_lignes.size()) - 1), {RoleActif, RolePastille, RoleAide});
}

int ModeleEntreesBarre::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lignes.size());
}

QVariant ModeleEntreesBarre::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lignes.size())
        return {};
    const Ligne &l = m_lignes.at(index.row());
    switch (role) {
    case RoleSection:
        return int(l.entree.section);
    case RoleTitre:
        return l.entree.titre;
    case RoleSymbole:
        return l.entree.symbole;
    case RoleActif:
        return l.actif;
    case RolePastille:
        return l.pastille;
    case RoleAide:
        return l.entree.aideAffichee(l.pastille);
    default:
        return {};
    }
}

QHash<int, QByteArray> ModeleEntreesBarre::roleNames() const
{
    return {{RoleSection, "section"}, {RoleTitre, "titre"},     {RoleSymbole, "symbole"},
            {RoleActif, "actif"},     {RolePastille, "pastille"}, {RoleAide, "aide"}};
}
