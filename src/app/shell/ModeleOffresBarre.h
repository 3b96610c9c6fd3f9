#pragma once

// The list of the offer picker's popover: "Toutes les offres", then each live
// offer with its colour, the displayed one checked.

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>

class ModeleOffresBarre : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        RoleIdentifiant = Qt::UserRole + 1, ///< QString: the offer's id, "*" for all offers
        RoleLibelle,                        ///< QString
        RoleCouleur,                        ///< QColor: the offer's colour, invalid for all offers
        RoleCoche,                          ///< bool: the displayed choice
    };

    struct Ligne
    {
        QString identifiant;
        QString libelle;
        QColor couleur;
        bool coche = false;
        bool operator==(const Ligne &) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    const QList<Ligne> &lignes() const { return m_lignes; }
    void definir(const QList<Ligne> &lignes);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Ligne> m_lignes;
};
