#include "app/shell/ModeleEntreesBarre.h"

void ModeleEntreesBarre::definir(const QList<Ligne> &lignes)
{
    if (lignes == m_lignes)
        return;
    const bool memesEntrees = lignes.size() == m_lignes.size()
        && std::equal(lignes.cbegin(), lignes.cend(), m_lignes.cbegin(),
                      [](const Ligne &a, const Ligne &b) { return a.entree == b.entree; });
    if (!memesEntrees) {
        remplacer(lignes);
        return;
    }
    // Only the highlight and the badges moved: the rows stay, so the sliding
    // highlight can animate from one to the other.
    m_lignes = lignes;
    emit dataChanged(index(0), index(int(m_lignes.size()) - 1), {RoleActif, RolePastille, RoleAide});
}

QVariant ModeleEntreesBarre::data(const QModelIndex &index, int role) const
{
    const Ligne *ligneLue = ligne(index);
    if (!ligneLue)
        return {};
    const Ligne &l = *ligneLue;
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
