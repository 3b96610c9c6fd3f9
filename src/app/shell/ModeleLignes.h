#pragma once

// The part every list model of the shell shares: rows held as plain records,
// counted, read, and replaced whole (nothing happens when they are the same).
// Each model adds its roles.

#include <QAbstractListModel>
#include <QList>

template<typename Ligne>
class ModeleLignes : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Ligne> &lignes() const { return m_lignes; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_lignes.size());
    }

protected:
    /// The row of a valid index, or nullptr.
    const Ligne *ligne(const QModelIndex &index) const
    {
        return index.isValid() && index.row() < m_lignes.size() ? &m_lignes.at(index.row()) : nullptr;
    }
    void remplacer(const QList<Ligne> &lignes)
    {
        if (lignes == m_lignes)
            return;
        beginResetModel();
        m_lignes = lignes;
        endResetModel();
    }

    QList<Ligne> m_lignes;
};
