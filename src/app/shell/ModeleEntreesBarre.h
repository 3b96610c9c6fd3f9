#pragma once

// The rows of one group of sidebar entries, as the sidebar draws them: the
// entry, whether its section is the one of the page shown, its badge and its
// help text.

#include "app/shell/EntreeBarre.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class ModeleEntreesBarre : public QAbstractListModel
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

    struct Ligne
    {
        EntreeBarre entree;
        bool actif = false;
        int pastille = 0;
        bool operator==(const Ligne &) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    const QList<Ligne> &lignes() const { return m_lignes; }
    /// Replaces the rows; nothing happens when they are the same.
    void definir(const QList<Ligne> &lignes);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Ligne> m_lignes;
};
