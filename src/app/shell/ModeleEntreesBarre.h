#pragma once

// The rows of one group of sidebar entries, as the sidebar draws them: the
// entry, whether its section is the one of the page shown, its badge and its
// help text.

#include "app/shell/EntreeBarre.h"

#include "app/shell/ModeleLignes.h"

#include <QtQml/qqmlregistration.h>

struct LigneEntreeBarre
{
    EntreeBarre entree;
    bool actif = false;
    int pastille = 0;
    bool operator==(const LigneEntreeBarre &) const = default;
};

class ModeleEntreesBarre : public ModeleLignes<LigneEntreeBarre>
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        RoleSection = Qt::UserRole + 1, ///< int: the SectionNav of the entry
        RoleTitre,                      ///< QString
        RoleSymbole,                    ///< QString: symbol name
        RoleActif,                      ///< bool: the page shown is in this section
        RolePastille,                   ///< int: badge count, 0 for none
        RoleAide,                       ///< QString: help tooltip
    };

    using Ligne = LigneEntreeBarre;
    using ModeleLignes::ModeleLignes;

    /// Replaces the rows; nothing happens when they are the same.
    void definir(const QList<Ligne> &lignes);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
