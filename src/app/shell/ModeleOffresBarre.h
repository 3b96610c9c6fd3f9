#pragma once

// The list of the offer picker's popover: "Toutes les offres", then each live
// offer with its colour, the displayed one checked.

#include "app/shell/ModeleLignes.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

struct LigneOffreBarre
{
    QString identifiant;
    QString libelle;
    QColor couleur;
    bool coche = false;
    bool operator==(const LigneOffreBarre &) const = default;
};

class ModeleOffresBarre : public ModeleLignes<LigneOffreBarre>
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

    using Ligne = LigneOffreBarre;
    using ModeleLignes::ModeleLignes;

    void definir(const QList<Ligne> &lignes) { remplacer(lignes); }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
